#pragma once
// CFont: a font by height and weight. A negative height is the character height in pixels, a positive
// one the cell height, 0 the default; faces fall back to a CJK-capable sans-serif font.
#include <memory>
#include <string>

#include "platform/ui/WinTypes.h"

struct FontImpl;

class CFont {
public:
    CFont();
    ~CFont();
    CFont(const CFont& other);
    CFont& operator=(const CFont& other);

    BOOL CreateFont(int nHeight, int nWeight = FW_NORMAL, const std::string& face = std::string(),
                    bool italic = false);
    // The stock GUI font (the dialog font) with another height and weight.
    BOOL CreateGuiFont(int nHeight, int nWeight);
    void DeleteObject();

    bool IsNull() const;
    int GetHeight() const;  // as created
    int GetWeight() const;
    int GetPixelHeight() const;  // the font's line height in pixels
    std::string GetFaceName() const;

    // The same font drawn without smoothing (a non-antialiased quality), so every pixel of a text is the
    // text colour: small labels on strong colours keep their full contrast.
    CFont Crisp() const;

    // The dialog font every template uses (9 point at the reference resolution, 12 pixels).
    static const CFont& DialogFont();

private:
    friend class CDC;
    friend struct FontAccess;
    std::shared_ptr<FontImpl> m_p;
};

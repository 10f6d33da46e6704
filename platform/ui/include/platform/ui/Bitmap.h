#pragma once
// CBitmap: a 32-bit picture with alpha, in memory. Copies share the pixels until one is changed.
#include <memory>
#include <string>

#include "platform/ui/WinTypes.h"

namespace res {
struct Picture;
}

struct BitmapImpl;

class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap& other);
    CBitmap& operator=(const CBitmap& other);
    CBitmap(CBitmap&& other) noexcept;
    CBitmap& operator=(CBitmap&& other) noexcept;

    // A new picture filled with one opaque colour.
    BOOL Create(int cx, int cy, COLORREF fill = RGB(0, 0, 0));
    // A bitmap of the current resources (language pack first): button faces.
    BOOL LoadBitmap(UINT nIDResource);
    // A picture of the program's own resources, type "PNG" or "BITMAP", scaled to ceil(width * sx)
    // by ceil(height * sy) with smooth (bicubic-quality) interpolation.
    BOOL LoadImageResource(UINT nID, const std::string& type, double sx = 1.0, double sy = 1.0);
    BOOL LoadFile(const std::string& path);
    BOOL FromPicture(const res::Picture& picture);
    void DeleteObject();

    bool IsNull() const;
    int Width() const;
    int Height() const;
    CSize GetSize() const { return {Width(), Height()}; }
    COLORREF GetPixel(int x, int y) const;  // colour without alpha; 0 outside
    BYTE GetAlpha(int x, int y) const;
    void SetPixel(int x, int y, COLORREF colour, BYTE alpha = 255);
    CBitmap Scaled(int cx, int cy) const;
    // The picture composed on a solid background (a GDI-style copy without alpha).
    CBitmap OnBackground(COLORREF back) const;
    BOOL SaveToPng(const std::string& path) const;

private:
    friend class CDC;
    friend struct BitmapAccess;
    std::shared_ptr<BitmapImpl> m_p;
    void Detach();  // copy on write
};

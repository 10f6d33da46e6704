// A static that draws a PNG of the program's resources with its transparency, scaled with the
// parent dialog's font; transparent pixels show the control's normal background.
#pragma once

#include <memory>

#include "controls/MyStatic.h"
#include "platform/ui/Bitmap.h"

class CBmpTransStatic : public CMyStatic {
public:
    // Binds and takes the scale factors.
    BOOL Attach(CWnd* pParent, UINT nID) override;
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nPngId);
    // Loads the picture and makes the control owner-drawn; no repaint. FALSE without a window or
    // when the PNG does not load (no image then, the id unchanged).
    virtual BOOL SetPng(int nPngId);
    virtual int GetPngId() const { return m_nPngId; }

    bool HasImage() const { return m_pImage != nullptr; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

private:
    int m_nPngId = 0;
    std::unique_ptr<CBitmap> m_pImage;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
};

// A static that shows one bitmap of the program's resources, scaled with the parent dialog's font
// so it grows with the dialog.
#pragma once

#include "controls/MyStatic.h"

class CBmpStatic : public CMyStatic {
public:
    using CMyStatic::Attach;
    // Binds, makes it a bitmap static, takes the scale of the parent and shows the bitmap.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nBitmapId);
    // An id below 1 removes the picture (TRUE). FALSE without a window or when the bitmap does not
    // load; the id shown stays then.
    virtual BOOL SetBitmap(int nBitmapId);
    virtual int GetBitmapId() const { return m_nBitmapId; }

    double GetScaleX() const { return m_dScaleX; }
    double GetScaleY() const { return m_dScaleY; }
    // The factors for a parent whose 1000 x 1000 dialog units are px x py pixels: 1.0 at the
    // reference font (6 x 13 base units).
    static void ScaleFactors(int nPixelsX, int nPixelsY, double* pScaleX, double* pScaleY);

protected:
    // Binds, switches to a bitmap static and takes the scale factors.
    BOOL BindBitmapStatic(CWnd* pParent, UINT nID);

private:
    int m_nBitmapId = 0;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
};

/*
 * Shows a resource bitmap at a size that follows the parent dialog's font. Binding measures the
 * dialog units of the parent and stores two scale factors, which SetBitmap passes on whenever it
 * loads a picture.
 */
#include "controls/BmpStatic.h"

#include "core/ControlContext.h"

// With 6 x 13 base units, 1000 dialog units are 1500 x 1625 pixels: 1.5 * 2 / 3 = 1.0 and 1.625 *
// 8 / 13 = 1.0.
void CBmpStatic::ScaleFactors(int nPixelsX, int nPixelsY, double* pScaleX, double* pScaleY) {
    *pScaleX = nPixelsX / 1000.0 * 2.0 / 3.0;
    *pScaleY = nPixelsY / 1000.0 * 8.0 / 13.0;
}

BOOL CBmpStatic::BindBitmapStatic(CWnd* pParent, UINT nID) {
    if (!CMyStatic::Attach(pParent, nID)) return FALSE;
    ModifyStyle(0x7, SS_BITMAP);
    // A large rectangle keeps the rounding to whole pixels small in the factors.
    CRect units(0, 0, 1000, 1000);
    pParent->MapDialogRect(&units);
    ScaleFactors(units.Width(), units.Height(), &m_dScaleX, &m_dScaleY);
    return TRUE;
}

BOOL CBmpStatic::Attach(CWnd* pParent, UINT nID, int nBitmapId) {
    if (!BindBitmapStatic(pParent, nID)) return FALSE;
    return SetBitmap(nBitmapId);
}

BOOL CBmpStatic::SetBitmap(int nBitmapId) {
    if (!GetSafeHwnd()) return FALSE;
    if (nBitmapId < 1) {
        CStatic::SetBitmap(nullptr);
        m_nBitmapId = nBitmapId;
        return TRUE;
    }
    std::unique_ptr<CBitmap> picture = IControlContext::Current().LoadImage(static_cast<unsigned>(nBitmapId),
                                                                            L"BITMAP", m_dScaleX, m_dScaleY);
    if (!picture || picture->IsNull()) return FALSE;
    // The control keeps its own copy.
    CStatic::SetBitmap(picture.get());
    m_nBitmapId = nBitmapId;
    return TRUE;
}

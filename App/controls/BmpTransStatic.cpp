/*
 * Draws a PNG resource on an owner-drawn static. Attach takes scale factors from the parent's
 * dialog units, SetPng loads the picture with them and keeps it in m_pImage, and DrawItem draws it
 * at the item's top left corner.
 */
#include "controls/BmpTransStatic.h"

#include "controls/BmpStatic.h"
#include "core/ControlContext.h"
#include "platform/ui/DC.h"

BOOL CBmpTransStatic::Attach(CWnd* pParent, UINT nID) {
    if (!CMyStatic::Attach(pParent, nID)) return FALSE;
    CRect units(0, 0, 1000, 1000);
    pParent->MapDialogRect(&units);
    CBmpStatic::ScaleFactors(units.Width(), units.Height(), &m_dScaleX, &m_dScaleY);
    return TRUE;
}

BOOL CBmpTransStatic::Attach(CWnd* pParent, UINT nID, int nPngId) {
    if (!CBmpTransStatic::Attach(pParent, nID)) return FALSE;
    return SetPng(nPngId);
}

BOOL CBmpTransStatic::SetPng(int nPngId) {
    if (!GetSafeHwnd()) return FALSE;
    m_pImage.reset();
    if (nPngId < 1) return FALSE;
    m_pImage =
        IControlContext::Current().LoadImage(static_cast<unsigned>(nPngId), L"PNG", m_dScaleX, m_dScaleY);
    if (!m_pImage || m_pImage->IsNull()) {
        m_pImage.reset();
        return FALSE;
    }
    // The control becomes owner-drawn only once there is a picture for DrawItem to draw.
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    m_nPngId = nPngId;
    return TRUE;
}

void CBmpTransStatic::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    if (m_pImage) lpDIS->pDC->DrawBitmap(*m_pImage, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

/*
 * Paints a push button in layers: the face, then DrawContent, then the focus rectangle. Mouse
 * moves request hover and leave tracking, and those two messages flip m_bHover and invalidate, so
 * the next DrawItem shows the new look.
 */
#include "controls/OwnerDrawButton.h"

#include "controls/ButtonFace.h"
#include "platform/ui/DC.h"

BOOL COwnerDrawButton::Attach(CWnd* pParent, UINT nID) {
    if (!CMyButton::Attach(pParent, nID)) return FALSE;
    // Button types are values within the mask, not separate flags, so the old type is cleared
    // first.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return TRUE;
}

void COwnerDrawButton::DrawContent(LPDRAWITEMSTRUCT /*lpDIS*/) {}

void COwnerDrawButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    if (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        CRect face = lpDIS->rcItem;
        face.InflateRect(2, 2);
        DrawPushButtonFace(lpDIS->pDC, face, lpDIS->itemState, m_bHover);
        DrawContent(lpDIS);
    }
    if ((lpDIS->itemState & ODS_FOCUS) && !(lpDIS->itemState & ODS_DISABLED)) {
        CRect rcFocus = lpDIS->rcItem;
        rcFocus.DeflateRect(2, 2);
        lpDIS->pDC->DrawFocusRect(rcFocus);
    }
}

void COwnerDrawButton::OnMouseMove(UINT nFlags, CPoint point) {
    // Tracking ends once its message is delivered, so each move asks for it again.
    TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    CMyButton::OnMouseMove(nFlags, point);
}

void COwnerDrawButton::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/) {
    m_bHover = true;
    Invalidate(TRUE);
}

void COwnerDrawButton::OnMouseLeave() {
    m_bHover = false;
    Invalidate(TRUE);
}

/*
 * Runs a picture key that is painted by hand and tells its parent when it goes down and comes up.
 * SetBitmaps loads the two pictures and only then switches the button to owner drawing, after
 * which DrawItem paints face, picture and focus frame from the stored ids, bitmaps and hover flag.
 * The mouse tracking handlers keep that flag current. The button and Space handlers queue a key
 * message for the parent first and then pass the event on to the base class.
 */
#include "controls/ButtonBmpVirtualPanel.h"

#include "controls/ButtonFace.h"
#include "core/ControlContext.h"
#include "platform/ui/DC.h"

BOOL CButtonBmpVirtualPanel::Attach(CWnd* pParent, UINT nID, int nNormalId, int nDisabledId,
                                    int /*nUnused*/) {
    if (!CMyButton::Attach(pParent, nID)) return FALSE;
    SetBitmaps(nNormalId, nDisabledId);
    return TRUE;
}

BOOL CButtonBmpVirtualPanel::SetBitmaps(int nNormalId, int nDisabledId) {
    if (!GetSafeHwnd()) return FALSE;
    // Both pictures load into locals first, so a failure leaves the earlier pictures, ids and
    // button style in place.
    CBitmap normal;
    CBitmap disabled;
    if (nNormalId <= 0 || nDisabledId <= 0 || !normal.LoadBitmap(static_cast<UINT>(nNormalId)) ||
        !disabled.LoadBitmap(static_cast<UINT>(nDisabledId)))
        return FALSE;
    m_bmpNormal = normal;
    m_bmpDisabled = disabled;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    m_nNormalId = nNormalId;
    m_nDisabledId = nDisabledId;
    m_nBorderX = GetSystemMetrics(SM_CXBORDER);
    m_nBorderY = GetSystemMetrics(SM_CYBORDER);
    Invalidate(TRUE);
    return TRUE;
}

void CButtonBmpVirtualPanel::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* dc = lpDIS->pDC;
    const CRect rc = lpDIS->rcItem;
    const bool disabled = (lpDIS->itemState & ODS_DISABLED) != 0;
    if (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        CRect face = rc;
        face.InflateRect(1, 1);
        DrawPushButtonFace(dc, face, lpDIS->itemState, m_bHover);
        if (m_nNormalId > 0 && m_nDisabledId > 0) {
            const CBitmap& bmp = disabled ? m_bmpDisabled : m_bmpNormal;
            if (!bmp.IsNull()) {
                // Centred in the enlarged face, then moved one pixel right: for an item from 0 to
                // 40 the face runs from -1 to 41, so a picture 24 wide starts at -1 + (42 - 24) /
                // 2 + 1 = 9.
                const int x = face.left + (face.Width() - bmp.Width()) / 2 + 1;
                const int y = face.top + (face.Height() - bmp.Height()) / 2;
                dc->TransparentBlt(CRect(x, y, x + bmp.Width(), y + bmp.Height()), bmp,
                                   CRect(0, 0, bmp.Width(), bmp.Height()),
                                   static_cast<COLORREF>(IControlContext::Current().TransparentColor()));
            }
        }
    }
    if ((lpDIS->itemState & ODS_FOCUS) && !disabled) {
        CRect rcFocus = rc;
        // The frame sits inside the face by the system border plus 2 pixels: with a border of 1
        // that is 3 pixels from each edge of the item.
        rcFocus.DeflateRect(m_nBorderX, m_nBorderY);
        rcFocus.DeflateRect(2, 2);
        dc->DrawFocusRect(rcFocus);
    }
}

void CButtonBmpVirtualPanel::OnMouseMove(UINT nFlags, CPoint point) {
    // A tracking request is used up once its message has come, so every move asks again.
    TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    CMyButton::OnMouseMove(nFlags, point);
}

void CButtonBmpVirtualPanel::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/) {
    m_bHover = true;
    Invalidate(TRUE);
}

void CButtonBmpVirtualPanel::OnMouseLeave() {
    m_bHover = false;
    Invalidate(TRUE);
}

void CButtonBmpVirtualPanel::OnLButtonDown(UINT nFlags, CPoint point) {
    // Posted rather than sent, so the parent's handling does not run inside this mouse handler.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_VPANEL_KEYDOWN, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    CMyButton::OnLButtonDown(nFlags, point);
}

void CButtonBmpVirtualPanel::OnLButtonUp(UINT nFlags, CPoint point) {
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_VPANEL_KEYUP, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    CMyButton::OnLButtonUp(nFlags, point);
}

// Windows sends the double-click message in place of the second button-down; without this the
// second release would post a key up with no key down before it.
void CButtonBmpVirtualPanel::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

// Space presses the key as the mouse does (an assistive tool's press arrives as the mouse's); held
// down it stays one press.
void CButtonBmpVirtualPanel::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SPACE && !m_bSpaceDown) {
        m_bSpaceDown = true;
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_VPANEL_KEYDOWN, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    }
    CMyButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CButtonBmpVirtualPanel::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // A Space that went down on another control and comes up here posts nothing, because the flag
    // was never set.
    if (nChar == VK_SPACE && m_bSpaceDown) {
        m_bSpaceDown = false;
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_VPANEL_KEYUP, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    }
    CMyButton::OnKeyUp(nChar, nRepCnt, nFlags);
}

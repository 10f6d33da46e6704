#include "controls/ButtonVirtualPanel.h"

void CButtonVirtualPanel::OnLButtonDown(UINT nFlags, CPoint point) {
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_VPANEL_KEYDOWN, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    CMyButton::OnLButtonDown(nFlags, point);
}

void CButtonVirtualPanel::OnLButtonUp(UINT nFlags, CPoint point) {
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_VPANEL_KEYUP, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    CMyButton::OnLButtonUp(nFlags, point);
}

void CButtonVirtualPanel::OnLButtonDblClk(UINT nFlags, CPoint point) {
    // The second press of a double click is a press of the key like the first one.
    OnLButtonDown(nFlags, point);
}

// Space presses the key as the mouse does (an assistive tool's press arrives as the mouse's); held
// down it stays one press.
void CButtonVirtualPanel::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SPACE && !m_bSpaceDown) {
        m_bSpaceDown = true;
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_VPANEL_KEYDOWN, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    }
    CMyButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CButtonVirtualPanel::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SPACE && m_bSpaceDown) {
        m_bSpaceDown = false;
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_VPANEL_KEYUP, static_cast<WPARAM>(GetDlgCtrlID()), 0);
    }
    CMyButton::OnKeyUp(nChar, nRepCnt, nFlags);
}

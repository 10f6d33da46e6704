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

/*
 * Binds a template button once and guards its calls against a missing window.
 */
#include "controls/MyButton.h"

BOOL CMyButton::BindButton(CWnd* pParent, UINT nID) {
    if (!pParent || GetSafeHwnd()) return FALSE;
    if (!SubclassDlgItemOfClass(nID, pParent, "Button")) return FALSE;
    // The shape comes from a virtual method, so derived buttons change the cursor without a
    // binding of their own.
    SetCursorShape(CursorShape());
    return TRUE;
}

BOOL CMyButton::Attach(CWnd* pParent, UINT nID) { return BindButton(pParent, nID); }

BOOL CMyButton::EnableCtrl(BOOL bEnable) {
    if (!GetSafeHwnd()) return 0;
    return EnableWindow(bEnable);
}

void CMyButton::SetText(const std::string& strText) {
    if (!GetSafeHwnd()) return;
    SetWindowText(strText);
    Invalidate(TRUE);
}

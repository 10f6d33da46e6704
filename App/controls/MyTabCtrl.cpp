/*
 * Binds a tab control once, then keeps its painting off child windows.
 */
#include "controls/MyTabCtrl.h"

BOOL CMyTabCtrl::Attach(CWnd* pParent, UINT nID) {
    if (!pParent || GetSafeHwnd() || !SubclassDlgItemOfClass(nID, pParent, "SysTabControl32")) return FALSE;
    ModifyStyle(0, WS_CLIPCHILDREN);
    return TRUE;
}

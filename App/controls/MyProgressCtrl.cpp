/*
 * Binds a progress bar once, only to a control of that class.
 */
#include "controls/MyProgressCtrl.h"

BOOL CMyProgressCtrl::Attach(CWnd* pParent, UINT nID) {
    if (!pParent || GetSafeHwnd()) return FALSE;
    return SubclassDlgItemOfClass(nID, pParent, "msctls_progress32");
}

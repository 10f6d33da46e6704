/*
 * Links the parent before the dialog is built from its template.
 */
#include "view/DlgModeless.h"

BOOL CDlgModeless::Create(CWnd* pParent) {
    m_pParentWnd = pParent;
    return CDialog::Create(m_nIDTemplate, pParent);
}

// The self-owning modeless dialog: the parent given to Create is the one the window belongs to.
#include "dialogs/DlgModeless.h"

BOOL CDlgModeless::Create(CWnd* pParent) {
    m_pParentWnd = pParent;
    return CDialog::Create(static_cast<UINT>(m_nTemplateId), pParent);
}

// The notice shows the message chosen by its caller.
#include "dialogs/DlgNotAccept.h"

#include "platform/res/Resources.h"

CDlgNotAccept::CDlgNotAccept(CWnd* pParent) : CDialog(IDD_NOT_ACCEPT, pParent) {}

BOOL CDlgNotAccept::OnInitDialog() {
    CDialog::OnInitDialog();
    m_staticText.Attach(this, kText);
    m_staticText.SetWindowText(res::Resources::LoadString(m_nMessageId));
    return TRUE;
}

// The password prompt: the edit is bound to m_strPassword in both directions; Cancel leaves it as it was.
#include "dialogs/DlgPassword.h"

#include "core/PathText.h"
#include "res/named_ids.h"

BOOL CDlgPassword::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PASSWORD_EDIT, orvn::ToUtf8(m_strPassword));
    m_btnOK.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);
    return TRUE;
}

void CDlgPassword::OnOK() {
    m_strPassword = orvn::FromUtf8(GetDlgItemText(IDC_PASSWORD_EDIT));
    CDialog::OnOK();
}

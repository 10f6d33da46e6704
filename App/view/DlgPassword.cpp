#include "view/DlgPassword.h"

#include "core/PathText.h"

void CDlgPassword::OnOK() {
    m_strPassword = orvn::FromUtf8(GetDlgItemText(11051));
    CDialog::OnOK();
}

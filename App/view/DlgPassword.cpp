/*
 * Takes the typed text as UTF-8 into m_strPassword before closing.
 */
#include "view/DlgPassword.h"

#include "core/PathText.h"
#include "res/named_ids.h"

void CDlgPassword::OnOK() {
    m_strPassword = orvn::FromUtf8(GetDlgItemText(IDC_PASSWORD_EDIT));
    CDialog::OnOK();
}

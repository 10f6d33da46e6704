// The language list in its fixed order; English with Russian manuals is offered first.
#include "dialogs/DlgLanguageSettings.h"

#include <iterator>

namespace {

struct Choice {
    int nString;
    int nData;
};
constexpr Choice kChoices[] = {{11100, 0}, {11107, 7}, {11101, 1}, {11102, 2},  {11103, 3},
                               {11104, 4}, {11105, 5}, {11106, 6}, {11108, 100}};

}  // namespace

CDlgLanguageSettings::CDlgLanguageSettings() : CDialog(IDD_LANGUAGE_SETTINGS) {}

BOOL CDlgLanguageSettings::OnInitDialog() {
    CDialog::OnInitDialog();
    m_comboLanguage.Attach(this, kList);
    int select = 0;
    for (int i = 0; i < static_cast<int>(std::size(kChoices)); ++i) {
        m_comboLanguage.SetItemWithParam(static_cast<UINT>(kChoices[i].nString), kChoices[i].nData, -1, -1);
        if (kChoices[i].nData == 7) select = i;
    }
    m_comboLanguage.SetCurSel(select);
    m_btnOK.Attach(this, IDOK);
    return TRUE;
}

void CDlgLanguageSettings::OnOK() {
    const int sel = m_comboLanguage.GetCurSel();
    if (sel >= 0) m_nResult = static_cast<int>(m_comboLanguage.GetItemData(sel));
    CDialog::OnOK();
}

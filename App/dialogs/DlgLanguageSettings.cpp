// The language list in its fixed order; English with Russian manuals is offered first.
#include "dialogs/DlgLanguageSettings.h"

#include <iterator>

#include "res/named_ids.h"

namespace {

struct Choice {
    int nString;
    int nData;
};
constexpr Choice kChoices[] = {{IDS_ENGLISH, 0},
                               {IDS_ENGLISH_RUSSIAN_MANUALS, 7},
                               {IDS_JAPANESE, 1},
                               {IDS_FRENCH, 2},
                               {IDS_ITALIAN, 3},
                               {IDS_GERMAN, 4},
                               {IDS_SPANISH, 5},
                               {IDS_PORTUGUESE, 6},
                               {IDS_LINK_TO_PRINTER_SETTING, 100}};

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

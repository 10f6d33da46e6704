// The language list in its fixed order; English with Russian manuals is offered first.
#include "dialogs/DlgLanguageSettings.h"

#include "core/OrvnApp.h"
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
    // A language whose pack is not installed would end every later start: it is not offered.
    for (const Choice& c : kChoices) {
        if (c.nData != kFollowPrinter && !theApp.HasLanguagePack(c.nData)) continue;
        m_comboLanguage.SetItemWithParam(static_cast<UINT>(c.nString), c.nData, -1, -1);
    }
    // English with Russian manuals first, else plain English
    m_comboLanguage.SetCurSel(0);
    if (!m_comboLanguage.SelectByData(7)) m_comboLanguage.SelectByData(0);
    m_btnOK.Attach(this, IDOK);
    return TRUE;
}

void CDlgLanguageSettings::OnOK() {
    const int sel = m_comboLanguage.GetCurSel();
    if (sel >= 0) m_nResult = static_cast<int>(m_comboLanguage.GetItemData(sel));
    CDialog::OnOK();
}

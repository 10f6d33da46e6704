// The ionizer row exists only on printers with the extra ionizers.
#include "dialogs/DlgMainteHistory.h"

#include <utility>

#include "core/OrvnApp.h"
#include "core/PrinterKind.h"

namespace {

constexpr int kValue[CDlgMainteHistory::kTexts] = {
    IDC_HISTORY_JOB_START,    IDC_HISTORY_CLEANING,     IDC_HISTORY_SHEET_MOUNT, IDC_HISTORY_WIPER_BLADE,
    IDC_HISTORY_WIPER_LIQUID, IDC_HISTORY_WIPER_SPONGE, IDC_HISTORY_IONIZER};

}  // namespace

CDlgMainteHistory::CDlgMainteHistory(CWnd* pParent) : CDialog(IDD_MAINTE_HISTORY_ZW, pParent) {}

bool CDlgMainteHistory::SetHistoryTexts(std::array<std::string, kTexts> texts) {
    m_strText = std::move(texts);
    return true;
}

BOOL CDlgMainteHistory::OnInitDialog() {
    for (int i = 0; i < kTexts; ++i) {
        m_staticValue[i].Attach(this, static_cast<UINT>(kValue[i]));
        m_staticValue[i].SetWindowText(m_strText[i]);
    }
    // On ZW printers this capability bit marks the extra ionizers.
    if (!theApp.Kind().HasExtraIonizer()) {
        for (int id : {IDC_HISTORY_IONIZER_LABEL, IDC_HISTORY_IONIZER_COLON, IDC_HISTORY_IONIZER})
            if (CWnd* p = GetDlgItem(id)) p->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

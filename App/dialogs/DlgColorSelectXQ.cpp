// The XQ free choice: ALL ticks every box; a box unticked unticks ALL; OK waits for a choice.
#include "dialogs/DlgColorSelectXQ.h"

#include "res/named_ids.h"

namespace {
// Check box of each mask bit, bit 0 first.
constexpr UINT kBoxXQ[8] = {IDC_TP_BOX_K,  IDC_TP_BOX_C,  IDC_TP_BOX_M,  IDC_TP_BOX_Y,
                            IDC_TP_BOX_LC, IDC_TP_BOX_LM, IDC_TP_BOX_GY, IDC_TP_BOX_LG};
}  // namespace

CDlgColorSelectXQ::CDlgColorSelectXQ()
    : CDlgColorSelect(IDD_COLOR_SELECT_XQ, 8, IDS_HEAD_TUBE_SELECTION, IDS_SELECT_THE_HEADS_TUBES_TO) {
    MapCommand(colorsel::kAllBox, BN_CLICKED, [this] { OnBnClickedChkAll(); });
    for (UINT id : kBoxXQ)
        MapCommand(static_cast<int>(id), BN_CLICKED,
                   [this, id] { OnBnClickedChkColor(static_cast<int>(id)); });
}

BOOL CDlgColorSelectXQ::OnInitDialog() {
    CDlgColorSelect::OnInitDialog();
    SetupSwatchesXQ(m_swatch);
    if (m_chkAll.Attach(this, colorsel::kAllBox)) m_chkAll.SetCheck(BST_CHECKED);
    AttachTicked(m_chkColor, kBoxXQ);
    SetTexts(colorsel::kInstruction);
    UpdateOkButton();
    return TRUE;
}

void CDlgColorSelectXQ::UpdateOkButton() {
    // Nothing ticked would send a cleaning of no head: OK waits for a choice, as in the ZW dialogs.
    bool any = false;
    for (CMyCheck& box : m_chkColor) any = any || box.GetCheck() == BST_CHECKED;
    m_btnOK.EnableCtrl(any);
}

void CDlgColorSelectXQ::OnBnClickedChkAll() {
    // Unticking ALL leaves the colour boxes as they are.
    if (m_chkAll.GetCheck() != BST_CHECKED) return;
    for (CMyCheck& box : m_chkColor) box.SetCheck(BST_CHECKED);
    UpdateOkButton();
}

void CDlgColorSelectXQ::OnBnClickedChkColor(int nID) {
    if (IsDlgButtonChecked(nID) != BST_CHECKED) m_chkAll.SetCheck(BST_UNCHECKED);
    UpdateOkButton();
}

void CDlgColorSelectXQ::OnOK() {
    int mask = 0;
    for (size_t i = 0; i < m_chkColor.size(); ++i) {
        if (m_chkColor[i].GetCheck() == BST_CHECKED) mask |= 1 << i;
    }
    if (mask == 0) return;  // Enter with nothing ticked
    m_nSelectMask = mask;
    EndDialog(IDOK);
}

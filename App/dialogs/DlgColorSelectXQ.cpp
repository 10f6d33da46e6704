#include "dialogs/DlgColorSelectXQ.h"

namespace {
// Check box of each mask bit, bit 0 first.
constexpr UINT kBoxXQ[8] = {11155, 11153, 11154, 11152, 11156, 11157, 11158, 11159};
}  // namespace

CDlgColorSelectXQ::CDlgColorSelectXQ() : CDlgColorSelect(11150, 8, 16150, 16151) {
    MapCommand(colorsel::kAllBox, BN_CLICKED, [this] { OnBnClickedChkAll(); });
    for (UINT id : kBoxXQ)
        MapCommand(static_cast<int>(id), BN_CLICKED,
                   [this, id] { OnBnClickedChkColor(static_cast<int>(id)); });
}

BOOL CDlgColorSelectXQ::OnInitDialog() {
    CDlgColorSelect::OnInitDialog();
    SetupSwatchesXQ(m_swatch);
    if (m_chkAll.SubclassDlgItem(colorsel::kAllBox, this)) m_chkAll.SetCheck(BST_CHECKED);
    for (size_t i = 0; i < m_chkColor.size(); ++i) {
        if (m_chkColor[i].SubclassDlgItem(kBoxXQ[i], this)) m_chkColor[i].SetCheck(BST_CHECKED);
    }
    SetTexts(colorsel::kInstruction);
    return TRUE;
}

void CDlgColorSelectXQ::OnBnClickedChkAll() {
    // Unticking ALL leaves the colour boxes as they are.
    if (m_chkAll.GetCheck() != BST_CHECKED) return;
    for (CButton& box : m_chkColor) box.SetCheck(BST_CHECKED);
}

void CDlgColorSelectXQ::OnBnClickedChkColor(int nID) {
    if (IsDlgButtonChecked(nID) != BST_CHECKED) m_chkAll.SetCheck(BST_UNCHECKED);
}

void CDlgColorSelectXQ::OnOK() {
    int mask = 0;
    for (size_t i = 0; i < m_chkColor.size(); ++i) {
        if (m_chkColor[i].GetCheck() == BST_CHECKED) mask |= 1 << i;
    }
    m_nSelectMask = mask;
    EndDialog(IDOK);
}

// The ZW group choice: ALL and three head groups; OK answers the heads of the ticked groups.
#include "dialogs/DlgColorSelectGrpZW.h"

#include "res/named_ids.h"

namespace {
// Lets the operator choose heads by group. The click handlers keep ALL and the three group boxes
// in step and enable OK only while a group is ticked. OnOK passes the box states in kGroupBoxes
// order to GroupMaskZW, which the confirmation of all groups shares.
constexpr size_t kGyIndex = 6;
}  // namespace

int colorsel::GroupMaskZW(bool bLight, bool bCYK, bool bM, int nColorCount) {
    int mask = 0;
    if (bLight) mask |= Lc | Lm;
    if (bCYK) mask |= C | Y | K;
    // The M group alone gives 0x44 with seven inks and 0x04 with any other count.
    if (bM) mask |= nColorCount == 7 ? (M | Gy) : M;
    return mask;
}

CDlgColorSelectGrpZW::CDlgColorSelectGrpZW()
    : CDlgColorSelect(IDD_COLOR_SELECT_GRP_ZW, 7, IDS_HEAD_TUBE_SELECTION, IDS_SELECT_THE_HEADS_TUBES_TO) {
    MapCommand(colorsel::kAllBox, BN_CLICKED, [this] { OnBnClickedChkAll(); });
    for (UINT id : colorsel::kGroupBoxes)
        MapCommand(static_cast<int>(id), BN_CLICKED, [this] { OnBnClickedChkGroup(); });
}

BOOL CDlgColorSelectGrpZW::OnInitDialog() {
    CDlgColorSelect::OnInitDialog();
    SetupSwatchesZW(m_swatch);
    if (m_nColorCount == 6) m_swatch[kGyIndex].ShowWindow(SW_HIDE);
    if (m_chkAll.Attach(this, colorsel::kAllBox)) m_chkAll.SetCheck(BST_CHECKED);
    AttachTicked(m_chkGroup, colorsel::kGroupBoxes);
    SetTexts(colorsel::kInstruction);
    return TRUE;
}

void CDlgColorSelectGrpZW::OnBnClickedChkAll() {
    const bool all = m_chkAll.GetCheck() == BST_CHECKED;
    for (CMyCheck& box : m_chkGroup) box.SetCheck(all ? BST_CHECKED : BST_UNCHECKED);
    // The groups were just set alike, so the ALL state itself tells whether anything is ticked.
    m_btnOK.EnableCtrl(all);
}

void CDlgColorSelectGrpZW::OnBnClickedChkGroup() {
    int ticked = 0;
    for (CMyCheck& box : m_chkGroup) ticked += box.GetCheck() == BST_CHECKED ? 1 : 0;
    // Two of three groups clear ALL but leave OK enabled.
    m_chkAll.SetCheck(ticked == 3 ? BST_CHECKED : BST_UNCHECKED);
    m_btnOK.EnableCtrl(ticked > 0);
}

void CDlgColorSelectGrpZW::OnOK() {
    m_nSelectMask = colorsel::GroupMaskZW(m_chkGroup[0].GetCheck() == BST_CHECKED,
                                          m_chkGroup[1].GetCheck() == BST_CHECKED,
                                          m_chkGroup[2].GetCheck() == BST_CHECKED, m_nColorCount);
    EndDialog(IDOK);
}

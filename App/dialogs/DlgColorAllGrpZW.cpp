#include "dialogs/DlgColorAllGrpZW.h"

#include "dialogs/DlgColorSelectGrpZW.h"
#include "res/named_ids.h"

CDlgColorAllGrpZW::CDlgColorAllGrpZW()
    : CDlgColorSelect(IDD_COLOR_ALL_GRP_ZW, 7, IDS_HEAD_SELECTION, IDS_SELECT_ALL_HEADS_ONCE_A) {}

BOOL CDlgColorAllGrpZW::OnInitDialog() {
    CDlgColorSelect::OnInitDialog();
    SetupSwatchesZW(m_swatch);
    if (m_nColorCount == 6) m_swatch[6].ShowWindow(SW_HIDE);
    const int groups[3] = {colorsel::kGroupLight, colorsel::kGroupCYK, colorsel::kGroupM};
    for (size_t i = 0; i < m_chkGroup.size(); ++i) {
        if (m_chkGroup[i].SubclassDlgItem(static_cast<UINT>(groups[i]), this))
            m_chkGroup[i].SetCheck(BST_CHECKED);
    }
    SetTexts(colorsel::kFixedInstruction);
    return TRUE;
}

void CDlgColorAllGrpZW::OnOK() {
    m_nSelectMask = colorsel::GroupMaskZW(true, true, true, m_nColorCount);
    EndDialog(IDOK);
}

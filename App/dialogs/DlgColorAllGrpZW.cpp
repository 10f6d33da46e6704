// The ZW all-groups confirmation: the three group boxes ticked, OK answers every head.
#include "dialogs/DlgColorAllGrpZW.h"

#include "dialogs/DlgColorSelectGrpZW.h"
#include "res/named_ids.h"

// Shows the three group boxes ticked as a confirmation. OK does not read them back: it asks
// GroupMaskZW, which the group choice uses too, for the mask of all three groups.
CDlgColorAllGrpZW::CDlgColorAllGrpZW()
    : CDlgColorSelect(IDD_COLOR_ALL_GRP_ZW, 7, IDS_HEAD_SELECTION, IDS_SELECT_ALL_HEADS_ONCE_A) {}

BOOL CDlgColorAllGrpZW::OnInitDialog() {
    CDlgColorSelect::OnInitDialog();
    SetupSwatchesZW(m_swatch);
    if (m_nColorCount == 6) m_swatch[6].ShowWindow(SW_HIDE);
    AttachTicked(m_chkGroup, colorsel::kGroupBoxes);
    SetTexts(colorsel::kFixedInstruction);
    return TRUE;
}

void CDlgColorAllGrpZW::OnOK() {
    // Seven inks give 0x7F and six give 0x3F, as Gy (0x40) is added at a count of 7 alone.
    m_nSelectMask = colorsel::GroupMaskZW(true, true, true, m_nColorCount);
    EndDialog(IDOK);
}

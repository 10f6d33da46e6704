// The XQ all-heads confirmation: every box ticked and locked, OK answers every head.
#include "dialogs/DlgColorAllXQ.h"

#include "res/named_ids.h"

namespace {
constexpr UINT kBoxXQ[8] = {IDC_TP_BOX_K,  IDC_TP_BOX_C,  IDC_TP_BOX_M,  IDC_TP_BOX_Y,
                            IDC_TP_BOX_LC, IDC_TP_BOX_LM, IDC_TP_BOX_GY, IDC_TP_BOX_LG};
}  // namespace

CDlgColorAllXQ::CDlgColorAllXQ()
    : CDlgColorSelect(IDD_COLOR_ALL_XQ, 8, IDS_HEAD_TUBE_SELECTION, IDS_SELECT_THE_HEADS_TUBES_TO) {}

BOOL CDlgColorAllXQ::OnInitDialog() {
    CDlgColorSelect::OnInitDialog();
    SetupSwatchesXQ(m_swatch);
    AttachTicked(m_chkColor, kBoxXQ, true);
    // The template's own explanation stays; only the caption is set.
    SetTexts(0);
    return TRUE;
}

void CDlgColorAllXQ::OnOK() {
    m_nSelectMask = 0xFF;
    EndDialog(IDOK);
}

// The XQ all-heads confirmation: every box ticked and locked, OK answers every head.
#include "dialogs/DlgColorAllXQ.h"

#include "res/named_ids.h"

namespace {
constexpr UINT kBoxXQ[8] = {11155, 11153, 11154, 11152, 11156, 11157, 11158, 11159};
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

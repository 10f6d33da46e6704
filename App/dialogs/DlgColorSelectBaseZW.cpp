// The ZW free choice and its five variants: the shared flow here, each variant's rule beside it.
#include "dialogs/DlgColorSelectBaseZW.h"

#include <algorithm>

#include "core/OrvnApp.h"
#include "res/named_ids.h"

namespace {

// Runs the free choice of ZW heads. A click on ALL or on a colour box ends in
// UpdateSelectionState, which derives the ALL tick and the OK button from the colour boxes and
// asks the variant's IsSelectionValid. OnOK turns the ticks into a mask through kHeadsZW, whose
// order the boxes and swatches share. Hiding and the ALL tick go by m_nColorCount, the mask by
// theApp.m_nInkColors.
struct HeadBox {
    UINT nID;
    int nBit;
};

// ZW head order.
constexpr HeadBox kHeadsZW[7] = {{IDC_TP_BOX_LC, colorsel::Lc}, {IDC_TP_BOX_LM, colorsel::Lm},
                                 {IDC_TP_BOX_C, colorsel::C},   {IDC_TP_BOX_Y, colorsel::Y},
                                 {IDC_TP_BOX_K, colorsel::K},   {IDC_TP_BOX_M, colorsel::M},
                                 {IDC_TP_BOX_GY, colorsel::Gy}};
// Being last in head order, Gy drops out when just the first six boxes are counted.
constexpr int kGyIndex = 6;
constexpr UINT kAllLabel = IDC_ALL_LABEL;

}  // namespace

CDlgColorSelectBaseZW::CDlgColorSelectBaseZW()
    : CDlgColorSelect(IDD_COLOR_SELECT_ZW, 7, IDS_HEAD_TUBE_SELECTION, IDS_SELECT_THE_HEADS_TUBES_TO) {
    MapCommand(colorsel::kAllBox, BN_CLICKED, [this] { OnBnClickedChkAll(); });
    for (const HeadBox& h : kHeadsZW)
        MapCommand(static_cast<int>(h.nID), BN_CLICKED, [this] { OnBnClickedChkColor(); });
}

BOOL CDlgColorSelectBaseZW::OnInitDialog() {
    CDlgColorSelect::OnInitDialog();
    SetupSwatchesZW(m_swatch);
    m_staticAll.Attach(this, kAllLabel);
    if (m_chkAll.Attach(this, colorsel::kAllBox)) m_chkAll.SetCheck(BST_CHECKED);
    for (size_t i = 0; i < m_chkColor.size(); ++i) {
        if (m_chkColor[i].Attach(this, kHeadsZW[i].nID)) m_chkColor[i].SetCheck(BST_CHECKED);
    }
    if (m_nColorCount == 6) {
        m_swatch[kGyIndex].ShowWindow(SW_HIDE);
        m_chkColor[kGyIndex].ShowWindow(SW_HIDE);
    }
    // OK needs no update here: with everything ticked the selection is valid in the variants that
    // keep this start, and the one that opens empty runs the update itself.
    SetTexts(colorsel::kInstruction);
    return TRUE;
}

int CDlgColorSelectBaseZW::CountTicked(int n) const {
    int count = 0;
    // The limit of 7 keeps a larger n inside the array; zero or a negative n counts nothing.
    for (int i = 0; i < std::min(n, 7); ++i) {
        if (m_chkColor[static_cast<size_t>(i)].GetCheck() == BST_CHECKED) ++count;
    }
    return count;
}

bool CDlgColorSelectBaseZW::IsTicked(int nBit) const {
    for (size_t i = 0; i < m_chkColor.size(); ++i) {
        if (kHeadsZW[i].nBit == nBit) return m_chkColor[i].GetCheck() == BST_CHECKED;
    }
    return false;
}

void CDlgColorSelectBaseZW::OnBnClickedChkAll() {
    const int state = m_chkAll.GetCheck() == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
    for (CMyCheck& box : m_chkColor) box.SetCheck(state);
    UpdateSelectionState();
}

void CDlgColorSelectBaseZW::OnBnClickedChkColor() { UpdateSelectionState(); }

void CDlgColorSelectBaseZW::UpdateSelectionState() {
    // A hidden Gy box does not count on a six-ink printer.
    const int count = CountTicked(m_nColorCount == 6 ? 6 : 7);
    // Six ticks out of seven clear ALL but can leave OK enabled. A colour count other than 6 or 7
    // never ticks ALL.
    const bool all = (m_nColorCount == 6 || m_nColorCount == 7) && count == m_nColorCount;
    m_chkAll.SetCheck(all ? BST_CHECKED : BST_UNCHECKED);
    m_btnOK.EnableCtrl(count != 0 && IsSelectionValid());
}

void CDlgColorSelectBaseZW::OnOK() {
    int mask = 0;
    // Six inks read boxes 0 to 5, so the hidden Gy box stays out of the mask although it keeps its
    // tick; the clamp holds larger counts to the seven boxes.
    const int n = std::clamp(theApp.m_nInkColors, 0, 7);
    for (int i = 0; i < n; ++i) {
        if (m_chkColor[static_cast<size_t>(i)].GetCheck() == BST_CHECKED) mask |= kHeadsZW[i].nBit;
    }
    m_nSelectMask = mask;
    EndDialog(IDOK);
}

bool CDlgColorSelectInkOpeZW::IsSelectionValid() {
    const int cyk =
        (IsTicked(colorsel::C) ? 1 : 0) + (IsTicked(colorsel::Y) ? 1 : 0) + (IsTicked(colorsel::K) ? 1 : 0);
    // C and Y without K add up to 2 and are refused; none, one or all three pass, whatever the
    // other heads are.
    return cyk != 2;
}

bool CDlgColorSelectHeadWipePosAdjZW::IsSelectionValid() {
    if (theApp.m_nInkColors <= 0) return false;
    return CountTicked(theApp.m_nInkColors) == 1;
}

BOOL CDlgColorSelectHeadWipePosAdjZW::OnInitDialog() {
    CDlgColorSelectBaseZW::OnInitDialog();
    m_staticAll.ShowWindow(SW_HIDE);
    m_chkAll.ShowWindow(SW_HIDE);
    // The base has ticked everything. Clearing ALL and running its click handler unticks the seven
    // boxes and disables OK until a single head is chosen.
    m_chkAll.SetCheck(BST_UNCHECKED);
    OnBnClickedChkAll();
    return TRUE;
}

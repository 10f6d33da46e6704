/*
 * Edits seven pairs of values in display units while keeping the printer's own numbers beside
 * them. SetValues stores both forms, OnInitDialog loads the display form into the controls, OK
 * reads them back, and GetValues converts to printer units. SetValues must come before the dialog
 * is shown and GetValues after it, because OnInitDialog also decides whether the Gy row is hidden.
 */
#include "dialogs/DlgAdjValZW.h"

#include "core/OrvnApp.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

// Each row's slot equals its position here, so row 6 and value index 6 both mean Gy.
constexpr AdjValRow kRowsZW[CDlgAdjValZW::kRows] = {
    {0, IDC_DLG_ADJ_VAL_EDITTEXT, IDC_DLG_ADJ_VAL_EDITTEXT_7, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_5},
    {1, IDC_DLG_ADJ_VAL_EDITTEXT_2, IDC_DLG_ADJ_VAL_EDITTEXT_8, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_2,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_6},
    {2, IDC_DLG_ADJ_VAL_EDITTEXT_4, IDC_DLG_ADJ_VAL_EDITTEXT_10, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_9,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_8},
    {3, IDC_DLG_ADJ_VAL_EDITTEXT_6, IDC_DLG_ADJ_VAL_EDITTEXT_12, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_4,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_12},
    {4, IDC_DLG_ADJ_VAL_EDITTEXT_3, IDC_DLG_ADJ_VAL_EDITTEXT_9, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_3,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_7},
    {5, IDC_DLG_ADJ_VAL_EDITTEXT_5, IDC_DLG_ADJ_VAL_EDITTEXT_11, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_10,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_11},
    {6, IDC_DLG_ADJ_VAL_EDITTEXT_15, IDC_DLG_ADJ_VAL_EDITTEXT_16, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_15,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_16}};

constexpr AdjValSwatch kSwatchZW[CDlgAdjValZW::kRows] = {
    {IDC_TP_LBL_LC, IDS_LC, 0x000000, 0xFFFF00}, {IDC_TP_LBL_LM, IDS_LM, 0x000000, 0xFF00FF},
    {IDC_TP_LBL_C, IDS_C_2, 0xFFFFFF, 0xFF0000}, {IDC_TP_LBL_Y, IDS_Y, 0x000000, 0x00FFFF},
    {IDC_TP_LBL_K, IDS_K, 0xFFFFFF, 0x000000},   {IDC_TP_LBL_M, IDS_M_2, 0x000000, 0x0000FF},
    {IDC_TP_LBL_GY, IDS_GY, 0x000000, 0x5F5F5F}};

}  // namespace

CDlgAdjValZW::CDlgAdjValZW(int nCaptionId) : CDlgAdjustValue(IDD_ADJVAL_ZW), m_nCaptionId(nCaptionId) {}

// Both pointers must reach kRows elements, also when the Gy row will be hidden.
void CDlgAdjValZW::SetValues(const int16_t* pL, const int16_t* pR) {
    for (int i = 0; i < kRows; ++i) {
        m_nRawL[i] = pL[i];
        m_nRawR[i] = pR[i];
        m_nValueL[i] = ToDisplayValue(pL[i]);
        m_nValueR[i] = ToDisplayValue(pR[i]);
    }
}

void CDlgAdjValZW::GetValues(int16_t* pL, int16_t* pR) const {
    for (int i = 0; i < kRows; ++i) {
        // The last row is Gy. With six inks a raw Gy value of 13 comes back as 13, with no trip
        // through display units.
        const bool hidden = m_bGrayHidden && i == kRows - 1;
        pL[i] = hidden ? m_nRawL[i] : ToPrinterValue(m_nValueL[i]);
        pR[i] = hidden ? m_nRawR[i] : ToPrinterValue(m_nValueR[i]);
    }
}

void CDlgAdjValZW::GetPatternCaption(std::string& strCaption) {
    strCaption = res::Resources::LoadString(m_nCaptionId);
}

BOOL CDlgAdjValZW::OnInitDialog() {
    CDialog::OnInitDialog();
    SetupRows(kRowsZW, kSwatchZW, m_nValueL, m_nValueR);
    // Six inks: the Gy column is hidden; its values pass through as the printer has them.
    m_bGrayHidden = theApp.m_nInkColors == 6;
    // Hiding has to follow SetupRows, which binds the windows it acts on.
    if (m_bGrayHidden) HideRow(6);
    return TRUE;
}

void CDlgAdjValZW::OnBnClickedOk() {
    // A hidden Gy row is read too, but GetValues ignores that result.
    ReadRows(kRowsZW, m_nValueL, m_nValueR);
    EndDialog(IDOK);
}

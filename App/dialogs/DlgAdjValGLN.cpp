/*
 * Drives the six-colour dialog from constant tables: OnInitDialog binds the controls and loads
 * m_nValueL and m_nValueR into them, and OnBnClickedOk writes the edited numbers back to the same
 * arrays. The arrays must therefore be filled before the dialog starts. The app's colour variant
 * changes the labels and their colours, not the handling of the values.
 */
#include "dialogs/DlgAdjValGLN.h"

#include "core/OrvnApp.h"
#include "res/named_ids.h"

namespace {

// The first number is the slot in the value arrays. The last two rows hold slots 5 and 4, so a
// row's position cannot stand in for its slot.
constexpr AdjValRow kRowsGLN[CDlgAdjValGLN::kRows] = {
    {0, IDC_DLG_ADJ_VAL_EDITTEXT_6, IDC_DLG_ADJ_VAL_EDITTEXT_12, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_4,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_12},
    {1, IDC_DLG_ADJ_VAL_EDITTEXT_5, IDC_DLG_ADJ_VAL_EDITTEXT_11, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_10,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_11},
    {2, IDC_DLG_ADJ_VAL_EDITTEXT_4, IDC_DLG_ADJ_VAL_EDITTEXT_10, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_9,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_8},
    {3, IDC_DLG_ADJ_VAL_EDITTEXT_3, IDC_DLG_ADJ_VAL_EDITTEXT_9, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_3,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_7},
    {5, IDC_DLG_ADJ_VAL_EDITTEXT, IDC_DLG_ADJ_VAL_EDITTEXT_7, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_5},
    {4, IDC_DLG_ADJ_VAL_EDITTEXT_2, IDC_DLG_ADJ_VAL_EDITTEXT_8, IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_2,
     IDC_DLG_ADJ_VAL_MSCTLS_UPDOWN32_6}};

// The colours are COLORREF values with blue in the high byte: 0x00FFFF is yellow and 0x0000FF red.
constexpr AdjValSwatch kSwatchGLN[CDlgAdjValGLN::kRows] = {
    {IDC_TP_LBL_Y, IDS_Y, 0x000000, 0x00FFFF},   {IDC_TP_LBL_M, IDS_M_2, 0x000000, 0x0000FF},
    {IDC_TP_LBL_C, IDS_C_2, 0xFFFFFF, 0xFF0000}, {IDC_TP_LBL_K, IDS_K, 0xFFFFFF, 0x000000},
    {IDC_TP_LBL_LM, IDS_LM, 0x000000, 0xFF00FF}, {IDC_TP_LBL_LC, IDS_LC, 0x000000, 0xFFFF00}};

// Colour variant 2 has two other inks in the light-colour columns.
constexpr AdjValSwatch kSwatchGLN2[CDlgAdjValGLN::kRows] = {
    {IDC_TP_LBL_Y, IDS_Y, 0x000000, 0x00FFFF},   {IDC_TP_LBL_M, IDS_M_2, 0x000000, 0x0000FF},
    {IDC_TP_LBL_C, IDS_C_2, 0xFFFFFF, 0xFF0000}, {IDC_TP_LBL_K, IDS_K, 0xFFFFFF, 0x000000},
    {IDC_TP_LBL_LM, IDS_NP, 0xFFFFFF, 0xFF32FF}, {IDC_TP_LBL_LC, IDS_NY, 0x000000, 0x00FFFF}};

}  // namespace

CDlgAdjValGLN::CDlgAdjValGLN() : CDlgAdjValRows(IDD_ADJVAL_GLN) {}

BOOL CDlgAdjValGLN::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool variant2 = theApp.m_nColorVariant == 2;
    SetupRows(kRowsGLN, variant2 ? kSwatchGLN2 : kSwatchGLN, m_nValueL, m_nValueR);
    for (size_t i = 0; i < kRows; ++i) {
        const int label = (variant2 ? kSwatchGLN2 : kSwatchGLN)[i].nLabel;
        // The label string picks the framed swatches, so only the two other inks of variant 2 get
        // the white frame.
        if (label == IDS_NP || label == IDS_NY) m_swatch[i].SetFrame(0xFFFFFF, 1);
    }
    return TRUE;
}

void CDlgAdjValGLN::OnBnClickedOk() {
    ReadRows(kRowsGLN, m_nValueL, m_nValueR);
    EndDialog(IDOK);
}

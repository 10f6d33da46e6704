#include "dialogs/DlgAdjValGLN.h"

#include "core/OrvnApp.h"
#include "res/named_ids.h"

namespace {

constexpr AdjValRow kRowsGLN[CDlgAdjValGLN::kRows] = {
    {0, 14206, 14212, 14216, 14224}, {1, 14205, 14211, 14222, 14223}, {2, 14204, 14210, 14221, 14220},
    {3, 14203, 14209, 14215, 14219}, {5, 14201, 14207, 14213, 14217}, {4, 14202, 14208, 14214, 14218}};

constexpr AdjValSwatch kSwatchGLN[CDlgAdjValGLN::kRows] = {
    {11110, 16100, 0x000000, 0x00FFFF}, {11111, 16101, 0x000000, 0x0000FF},
    {11112, 16102, 0xFFFFFF, 0xFF0000}, {11113, 16103, 0xFFFFFF, 0x000000},
    {11114, 16105, 0x000000, 0xFF00FF}, {11115, 16104, 0x000000, 0xFFFF00}};

// Colour variant 2 has two other inks in the light-colour columns.
constexpr AdjValSwatch kSwatchGLN2[CDlgAdjValGLN::kRows] = {
    {11110, 16100, 0x000000, 0x00FFFF}, {11111, 16101, 0x000000, 0x0000FF},
    {11112, 16102, 0xFFFFFF, 0xFF0000}, {11113, 16103, 0xFFFFFF, 0x000000},
    {11114, 16108, 0xFFFFFF, 0xFF32FF}, {11115, 16109, 0x000000, 0x00FFFF}};

}  // namespace

CDlgAdjValGLN::CDlgAdjValGLN() : CDlgAdjValRows(IDD_ADJVAL_GLN) {}

BOOL CDlgAdjValGLN::OnInitDialog() {
    CDialog::OnInitDialog();
    const bool variant2 = theApp.m_nColorVariant == 2;
    SetupRows(kRowsGLN, variant2 ? kSwatchGLN2 : kSwatchGLN, m_nValueL, m_nValueR);
    for (size_t i = 0; i < kRows; ++i) {
        const int label = (variant2 ? kSwatchGLN2 : kSwatchGLN)[i].nLabel;
        if (label == 16108 || label == 16109) m_swatch[i].SetFrame(0xFFFFFF, 1);
    }
    return TRUE;
}

void CDlgAdjValGLN::OnBnClickedOk() {
    ReadRows(kRowsGLN, m_nValueL, m_nValueR);
    EndDialog(IDOK);
}

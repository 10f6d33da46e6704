/*
 * Runs the eight-channel dialog: OnInitDialog loads the value arrays into the rows, and OK reads
 * the edits back into the same slots. With four inks the eight rows and their slots stay the same
 * and only the labels and colours differ.
 */
#include "dialogs/DlgAdjValXQ.h"

#include "core/OrvnApp.h"
#include "res/named_ids.h"

namespace {

// Slot n holds head channel n + 1: the second row edits slot 6, which is channel 7.
constexpr AdjValRow kRowsXQ[CDlgAdjValXQ::kRows] = {
    {0, 14206, 14212, 14216, 14224}, {6, 14205, 14211, 14222, 14223}, {2, 14204, 14210, 14221, 14220},
    {4, 14203, 14209, 14215, 14219}, {5, 14201, 14207, 14213, 14217}, {1, 14202, 14208, 14214, 14218},
    {3, 14234, 14236, 14235, 14237}, {7, 14230, 14231, 14232, 14233}};

constexpr AdjValSwatch kSwatchXQ[CDlgAdjValXQ::kRows] = {
    {11110, 16100, 0x000000, 0x00FFFF}, {11111, 16101, 0x000000, 0x0000FF},
    {11112, 16102, 0xFFFFFF, 0xFF0000}, {11113, 16103, 0xFFFFFF, 0x000000},
    {11114, 16105, 0x000000, 0xFF00FF}, {11115, 16104, 0x000000, 0xFFFF00},
    {11116, 16106, 0x000000, 0x5F5F5F}, {11117, 16107, 0x000000, 0xB4B4B4}};

// Four inks: two heads per colour, labelled by channel.
constexpr AdjValSwatch kSwatchXQ4[CDlgAdjValXQ::kRows] = {
    {11110, 16110, 0x000000, 0x00FFFF}, {11111, 16116, 0x000000, 0x0000FF},
    {11112, 16112, 0xFFFFFF, 0xFF0000}, {11113, 16114, 0xFFFFFF, 0x000000},
    {11114, 16111, 0x000000, 0x0000FF}, {11115, 16115, 0xFFFFFF, 0xFF0000},
    {11116, 16113, 0xFFFFFF, 0x000000}, {11117, 16117, 0x000000, 0x00FFFF}};

}  // namespace

CDlgAdjValXQ::CDlgAdjValXQ() : CDlgAdjValRows(IDD_ADJVAL_XQ) {}

BOOL CDlgAdjValXQ::OnInitDialog() {
    CDialog::OnInitDialog();
    const AdjValSwatch* swatches = theApp.m_nInkColors == 4 ? kSwatchXQ4 : kSwatchXQ;
    // The span needs an explicit length because the conditional has already reduced the tables to
    // bare pointers.
    SetupRows(kRowsXQ, std::span<const AdjValSwatch>(swatches, kRows), m_nValueL, m_nValueR);
    for (size_t i = 0; i < kRows; ++i) {
        // Only the last entry of kSwatchXQ has this back colour, so the four-ink set gets no
        // frame.
        if (swatches[i].clrBack == 0xB4B4B4) m_swatch[i].SetFrame(0x000000, 1);
    }
    return TRUE;
}

void CDlgAdjValXQ::OnBnClickedOk() {
    ReadRows(kRowsXQ, m_nValueL, m_nValueR);
    EndDialog(IDOK);
}

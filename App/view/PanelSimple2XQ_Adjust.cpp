// The feed and bidirectional adjustment group of the XQ-family simple panel: feed prints, pattern
// prints, the correction values held in the pattern dialogs until Set, and the media-adjustment
// record they are stored in.
#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "records/PrintPatternCodes.h"
#include "res/named_ids.h"
#include "view/PanelSimple2XQ.h"
#include "view/PanelSimpleXQ.h"

using simple::SelectedText;

namespace {

// Rows of the media-adjustment image: automatic, then patterns 1 to 4 (left, right).
constexpr int kRowOffset[5][2] = {{8, 24}, {40, 56}, {72, 88}, {104, 120}, {136, 152}};
// The mode word and the feed word lie ahead of the row blocks, which begin at byte 8.
constexpr int kModeOffset = 4, kFeedOffset = 6;

}  // namespace

std::wstring CPanelSimple2XQ::PatternText() const { return SelectedText(m_comboPattern); }

// Index 0 is the automatic dialog and 1 to 4 are the patterns, the same order as kRowOffset. An
// index outside 0 to 4 gives nullptr; the loops in this group stay in range and so use the result
// unchecked.
CDlgAdjValXQ* CPanelSimple2XQ::GetPatternDialog(int nIndex) {
    CDlgAdjValXQ* dialogs[5] = {&m_dlgAuto, &m_dlg1, &m_dlg2, &m_dlg3, &m_dlg4};
    return nIndex >= 0 && nIndex < 5 ? dialogs[nIndex] : nullptr;
}

// Overwrites just the feed word, the mode word and the correction rows. The other bytes of the
// image keep what they held, so the caller has to pass a record that already carries them.
void CPanelSimple2XQ::ReadAdjustControls(CInfoMediaAdjXQ& image) {
    // The cast through int16_t keeps negative feeds as two's complement: a raw position of -150 is
    // stored as 0xFF6A and comes back through GetInt16 as -150, shown as -1.50.
    image.SetUInt16(kFeedOffset, static_cast<uint16_t>(static_cast<int16_t>(m_spinFeed.GetRawPos())));
    for (int d = 0; d < 5; ++d) {
        int16_t l[CDlgAdjValXQ::kRows] = {}, r[CDlgAdjValXQ::kRows] = {};
        GetPatternDialog(d)->GetValues(l, r);
        for (int i = 0; i < CDlgAdjValXQ::kRows; ++i) {
            // Rows are 16-bit words, so row i lies 2 * i bytes past the start of its side: row 3
            // of pattern 2, left, is at 72 + 6 = 78. Sides start 16 bytes apart, so more than
            // eight rows would run into the next side.
            image.SetUInt16(kRowOffset[d][0] + 2 * i, static_cast<uint16_t>(l[i]));
            image.SetUInt16(kRowOffset[d][1] + 2 * i, static_cast<uint16_t>(r[i]));
        }
    }
    const std::string text = orvn::ToUtf8(PatternText());
    image.SetUInt16(kModeOffset, text == m_strBlank ? 1 : text == m_strAuto ? 3 : 61);
}

// Overwrites whatever was typed into the five dialogs with the values of record A. It therefore
// serves both to fill them after a read and to drop unsaved entries.
void CPanelSimple2XQ::LoadDialogsFromRecordA() {
    for (int d = 0; d < 5; ++d) {
        CDlgAdjValXQ* dlg = GetPatternDialog(d);
        for (int i = 0; i < CDlgAdjValXQ::kRows; ++i) {
            dlg->m_nValueL[i] = CDlgAdjustValue::ToDisplayValue(m_adjA.GetInt16(kRowOffset[d][0] + 2 * i));
            dlg->m_nValueR[i] = CDlgAdjustValue::ToDisplayValue(m_adjA.GetInt16(kRowOffset[d][1] + 2 * i));
        }
    }
}

// Returns -1 when the read is given up, and then leaves the feed spin and the dialogs as they
// were. Another non-zero code can still come back after the values were shown, so callers test for
// -1 and not for zero.
int CPanelSimple2XQ::GetMediaAdjustValue() {
    m_adjA.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetMediaRegAdjParameter(m_adjA);
    if (r != 0 && ReportReadError(r, "CPanelSimple2XQ::GetMediaAdjustValue",
                                  IDS_THE_CORRECTION_PARAMETERS_OF_THE) == -1)
        return -1;
    // The record keeps the feed in hundredths: 125 is shown as 1.25.
    m_spinFeed.SetValue(static_cast<float>(m_adjA.GetInt16(kFeedOffset)) / 100.0f, 2, true);
    LoadDialogsFromRecordA();
    return r;
}

void CPanelSimple2XQ::LoadAdjustment() {
    m_bAdjustRead = GetMediaAdjustValue() != -1;
    // B starts as a copy of A, so bytes that no control writes stay equal in the later comparison.
    m_adjB = m_adjA;
    m_comboPattern.SetCurSel(0);
    m_btnPatternPrint.EnableWindow(FALSE);
    m_btnValueEntry.EnableWindow(FALSE);
    m_nPatternIndex = 0;
}

bool CPanelSimple2XQ::IsAdjustModified() {
    ReadAdjustControls(m_adjB);
    // The mode word depends on the entry chosen in the combo. Taking it from A keeps a mere change
    // of selection from counting as an unsaved value.
    m_adjB.SetUInt16(kModeOffset, m_adjA.GetUInt16(kModeOffset));
    return std::memcmp(m_adjA.GetData(), m_adjB.GetData(), CInfoMediaAdjXQ::kSize) != 0;
}

bool CPanelSimple2XQ::SaveAdjustment() {
    const CInfoMediaAdjXQ previousB = m_adjB;
    ReadAdjustControls(m_adjA);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.SetMediaRegAdjParameter(m_adjA)) {
        theApp.m_TraceLog.Add("CPanelSimple2XQ::OnBnClickedBtnSet", -1, 0);
        m_adjB = previousB;
        ShowError(IDS_THE_FEED_BIDIRECTIONAL_CORRECTION_VALUES);
        return false;
    }
    // With automatic selected, the record is fetched again after sending, so the feed and the
    // dialogs take the printer's own values before A is copied to B.
    if (orvn::ToUtf8(PatternText()) == m_strAuto) GetMediaAdjustValue();
    m_adjB = m_adjA;
    return true;
}

bool CPanelSimple2XQ::SendOfflinePrint(uint16_t wKind, const std::wstring& strMode, int nLevel,
                                       const char* pszTrace) {
    // The record is a member shared by the three feed prints, so it is emptied before each use.
    m_offlinePrint.Clear();
    m_offlinePrint.SetUInt16(0, wKind);
    m_offlinePrint.SetUInt32(2, static_cast<uint32_t>(m_offlinePrint.PrintModeFromText(strMode)));
    m_offlinePrint.SetUInt16(6, 0x01FF);
    m_offlinePrint.SetUInt8(8, 0);
    m_offlinePrint.SetUInt8(9, static_cast<uint8_t>(nLevel));
    m_offlinePrint.SetUInt32(10, 0x100);
    m_offlinePrint.SetUInt16(14, 1);
    CUsbIf usb(theApp.m_nCurDevice);
    // True means the print was handed over; otherwise the error shown is the one for this kind of
    // print.
    if (HandOverToPrinter(usb.ExecOfflinePrint(m_offlinePrint), pszTrace)) return true;
    ShowPrintError(wKind);
    return false;
}

void CPanelSimple2XQ::OnBnClickedBtnPrtSndSimple() {
    SendOfflinePrint(25, SelectedText(m_comboPrintMode), PatternFromModeText(SelectedText(m_comboQuality)),
                     "CPanelSimple2XQ::OnBnClickedBtnPrtSndSimple");
}

void CPanelSimple2XQ::OnBnClickedBtnPrtSndSingle() {
    SendOfflinePrint(20, SelectedText(m_comboPrintMode),
                     m_offlinePrint.LevelFromText(SelectedText(m_comboSmartPass)),
                     "CPanelSimple2XQ::OnBnClickedBtnPrtSndSingle");
}

void CPanelSimple2XQ::OnBnClickedBtnAutoFeedAdj() {
    const std::wstring mode = SelectedText(m_comboAutoFeed);
    // The same combo text supplies both the print mode and the level.
    SendOfflinePrint(28, mode, m_offlinePrint.LevelFromText(mode),
                     "CPanelSimple2XQ::OnBnClickedBtnAutoFeedAdj");
}

// Automatic uses print kind 4 and the other entries use 13; the pattern number comes from the
// combo text in both cases.
void CPanelSimple2XQ::OnBnClickedBtnRndAdj() {
    const std::wstring text = PatternText();
    const uint16_t kind = orvn::ToUtf8(text) == m_strAuto ? 4 : 13;
    SendSpecialPrint(kind, static_cast<uint8_t>(PatternFromBiDirTextXQ(text)),
                     "CPanelSimple2XQ::OnBnClickedBtnRndAdj");
}

void CPanelSimple2XQ::OnBnClickedBtnAutoBiDirAdj() {
    SendSpecialPrint(static_cast<uint16_t>(AutoBiDirModeFromTextXQ(SelectedText(m_comboAutoBiDir))), 0,
                     "CPanelSimple2XQ::OnBnClickedBtnAutoBiDirAdj");
}

void CPanelSimple2XQ::OnBnClickedBtnAdjVal() {
    // Entries: blank, pattern 1 to 4, then (XQ2) automatic.
    const int sel = m_comboPattern.GetCurSel();
    // Entries 1 to 4 equal the dialog index, but automatic is entry 5 while its dialog has index
    // 0. Blank (0) and no selection (-1) open nothing.
    CDlgAdjValXQ* dlg = sel >= 1 && sel <= 4 ? GetPatternDialog(sel) : sel == 5 ? &m_dlgAuto : nullptr;
    if (dlg) dlg->DoModal();
}

void CPanelSimple2XQ::OnSelChangePattern() {
    const bool blank = orvn::ToUtf8(PatternText()) == m_strBlank;
    m_btnPatternPrint.EnableWindow(!blank && m_nEnabled == 1);
    m_btnValueEntry.EnableWindow(!blank && m_nEnabled == 1);
    // The first callback tells whether the dialogs or the feed differ from record A, and the
    // second puts the dialogs back to that record.
    ChangePattern(
        m_comboPattern, m_nPatternIndex, [this] { return IsAdjustModified(); },
        [this] { LoadDialogsFromRecordA(); });
}

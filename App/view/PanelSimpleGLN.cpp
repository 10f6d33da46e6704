#include "view/PanelSimpleGLN.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidBmp.h"
#include "logs/LogStringPlotterGLN.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "records/PrintPatternCodes.h"
#include "res/named_ids.h"
#include "view/PanelSimpleXQ.h"

using simple::SelectedText;

namespace {

constexpr UINT kGuideIds[5] = {11406, 11407, 11408, 11414, 11419};
constexpr int kGuidePages[5][2] = {
    {21011, 21011}, {21021, 21023}, {21031, 21032}, {21041, 21047}, {21051, 21053}};
constexpr UINT kPictureIds[5] = {11430, 11431, 11432, 11433, 11437};
constexpr int kPictureBmp[5] = {17001, 17018, 17019, 17012, 17007};
// Rows of the media-adjustment image: automatic, then patterns 1 to 3 (left, right).
constexpr int kRowOffset[4][2] = {{8, 20}, {32, 44}, {56, 68}, {80, 92}};
constexpr int kModeOffset = 4, kFeedOffset = 6;

void ReadRow(const CInfoMediaAdjGLN& rec, int nOffset, int* pOut) {
    for (int i = 0; i < CDlgAdjValGLN::kRows; ++i)
        pOut[i] = CDlgAdjustValue::ToDisplayValue(rec.GetInt16(nOffset + 2 * i));
}

void WriteRow(CInfoMediaAdjGLN& rec, int nOffset, const int16_t* pIn) {
    for (int i = 0; i < CDlgAdjValGLN::kRows; ++i)
        rec.SetUInt16(nOffset + 2 * i, static_cast<uint16_t>(pIn[i]));
}

}  // namespace

CPanelSimpleGLN::CPanelSimpleGLN(UINT nIDTemplate) : CPanelSimple(nIDTemplate) {
    m_strBlank = res::Resources::LoadString(IDS_BLANK_2);
    m_strAuto = res::Resources::LoadString(IDS_AUTOMATIC_BIDIRECTIONAL_ADJUSTMENT_2);
    for (int i = 0; i < 5; ++i)
        MapCommand(static_cast<int>(kGuideIds[i]), BN_CLICKED, [i] {
            CDlgGidBmp dlg(kGuidePages[i][0], kGuidePages[i][1]);
            dlg.DoModal();
        });
    MapCommand(IDC_BTN_CAP_CLEAN, BN_CLICKED, [this] { OnBnClickedBtnClnCapUnt(); });
    MapCommand(IDC_BTN_CLEAN, BN_CLICKED, [this] { OnBnClickedBtnPrtHedCln(); });
    MapCommand(IDC_BTN_EXC_NOZ_PRT, BN_CLICKED, [this] { OnBnClickedBtnExcNozPrt(); });
    MapCommand(IDC_BTN_USR_GUD, BN_CLICKED, [this] { OnBnClickedBtnUsrGud(); });
    for (int h = 0; h < 3; ++h)
        MapCommand(static_cast<int>(simple::kHeaterCheck[h]), BN_CLICKED, [this, h] { OnHeaterCheck(h); });
    MapCommand(IDC_BTN_SET, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    MapCommand(IDC_BTN_PRT_SND_SINGLE, BN_CLICKED, [this] { OnBnClickedBtnPrtSndSingle(); });
    MapCommand(IDC_BTN_PATTERN_PRINT, BN_CLICKED, [this] { OnBnClickedBtnRndAdj(); });
    MapCommand(IDC_BTN_ADJ_VAL, BN_CLICKED, [this] { OnBnClickedBtnAdjVal(); });
    MapCommand(IDC_COMBO_PATTERN, CBN_SELCHANGE, [this] { OnSelChangePattern(); });
}

BOOL CPanelSimpleGLN::CreateContents() {
    const bool celsius = theApp.m_nTempUnit != 0;
    for (int h = 0; h < 3; ++h) {
        m_chkHeater[h].Attach(this, simple::kHeaterCheck[h]);
        m_editHeater[h].Attach(this, simple::kHeaterEdit[h], 0);
        m_spinHeater[h].Attach(this, simple::kHeaterSpin[h], celsius ? 15 : 59, celsius ? 55 : 131,
                               celsius ? 15 : 59, TRUE);
        m_staticUnit[h].Attach(this, simple::kUnitStatic[h]);
    }
    for (int i = 0; i < 5; ++i) simple::AttachPngPicture(*this, m_picture[i], kPictureIds[i], kPictureBmp[i]);
    for (int i = 0; i < 5; ++i) m_btnGuide[i].Attach(this, kGuideIds[i], IDB_BTN_GUIDE, 0, 4);
    if (m_btnHidden.Attach(this, IDC_BTN_HIDDEN, IDB_BTN_GUIDE, 0, 4)) m_btnHidden.ShowWindow(SW_HIDE);
    m_staticCapClean.Attach(this, IDC_DUE_CAP_CLEAN, RGB(0, 0, 0), simple::kNoticeStart);
    m_btnCapClean.Attach(this, IDC_BTN_CAP_CLEAN, IDB_BTN_CLEANING, 0, 4);
    m_btnClean.Attach(this, IDC_BTN_CLEAN, IDB_BTN_CLEANING, 0, 4);
    m_btnNozzle.Attach(this, IDC_BTN_EXC_NOZ_PRT, IDB_BTN_PRINT, 0, 4);
    m_btnManual.Attach(this, IDC_BTN_USR_GUD, IDB_BTN_USER_GUIDE, 0, 4);
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability))
        m_btnManual.EnableWindow(FALSE);
    m_btnLog.Attach(this, IDC_BTN_LOG, IDB_BTN_LOG_SAVE, 0, 4);
    m_btnSet.Attach(this, IDC_BTN_SET, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);

    m_btnFeedPrint.Attach(this, IDC_BTN_PRT_SND_SINGLE, IDB_BTN_PRINT, 0, 4);
    m_spinFeed.Attach(this, IDC_SPIN_FEED, 2, 97.0, 103.0, 100.0);
    m_editFeed.Attach(this, IDC_EDIT_FEED, 2, 100.0f);
    m_comboPrintMode.Attach(this, IDC_COMBO_PRINT_MODE, IDS_FAST, 4, 1);
    if (theApp.Kind().HasModelVariant())
        m_comboSmartPass.Attach(this, IDC_COMBO_SMART_PASS, IDS_MEDIUM, 2, 0);
    else
        m_comboSmartPass.Attach(this, IDC_COMBO_SMART_PASS, IDS_LOW, 3, 1);
    m_btnPatternPrint.Attach(this, IDC_BTN_PATTERN_PRINT, IDB_BTN_PRINT, 0, 4);
    m_btnValueEntry.Attach(this, IDC_BTN_ADJ_VAL);
    m_btnPatternPrint.EnableWindow(FALSE);
    m_btnValueEntry.EnableWindow(FALSE);
    m_comboPattern.Attach(this, IDC_COMBO_PATTERN, IDS_BLANK_2, 5, 0);
    return TRUE;
}

void CPanelSimpleGLN::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPanelSimple::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    ShowPageState();

    m_heaterBase.Clear();
    m_heaterScratch = m_heaterBase;
    m_bHeaterRead = OutputHeaterData() != -1;
    if (!m_bHeaterRead) {
        m_heaterBase.Clear();
        m_heaterScratch.Clear();
    }
    std::memcpy(m_heaterScratch.GetData(), m_heaterBase.GetData(), 23);
    m_heaterRows.ShowUnits(theApp.m_nTempUnit != 0, false);

    m_bAdjustRead = GetMediaAdjustValue() != -1;
    m_adjB = m_adjA;
    m_comboPattern.SetCurSel(0);
    m_btnPatternPrint.EnableWindow(FALSE);
    m_btnValueEntry.EnableWindow(FALSE);
    m_nPatternIndex = 0;
}

void CPanelSimpleGLN::OnChangeStateToUpdate(int bReady) {
    if (bReady == 1 && CanRefreshPage()) DisplayLimitCapCleaning();
}

void CPanelSimpleGLN::EnablePage(int bEnable) {
    for (CWnd* p : {static_cast<CWnd*>(&m_btnFeedPrint), static_cast<CWnd*>(&m_btnCapClean),
                    static_cast<CWnd*>(&m_btnClean), static_cast<CWnd*>(&m_btnNozzle),
                    static_cast<CWnd*>(&m_btnLog), static_cast<CWnd*>(&m_btnSet)})
        p->EnableWindow(bEnable);
    if (m_comboPattern.GetCurSel() > 0) {
        m_btnPatternPrint.EnableWindow(bEnable);
        m_btnValueEntry.EnableWindow(bEnable);
    }
    m_nEnabled = bEnable;
}

int CPanelSimpleGLN::OutputHeaterData() {
    m_current.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetCurrentInfo(m_current);
    if (r != 0 &&
        ReportReadError(r, "CPanelSimpleGLN::OutputHeaterData", IDS_THE_CURRENT_INFORMATION_COULD_NOT) == -1)
        return -1;
    m_heaterRows.Fill(m_current, simple::kStatusSetPointGLN, theApp.m_nTempUnit != 0, true);
    uint16_t bits = 0;
    for (int h = 0; h < 3; ++h) {
        const int v = m_current.GetUInt16(simple::kStatusSetPointGLN[h]);
        if (v != 0) bits |= simple::kHeaterBit[h];
        m_heaterBase.SetUInt32(simple::kHeaterOffset[h], static_cast<uint32_t>(v));
    }
    m_heaterBase.SetUInt16(0, bits);
    // The baseline holds what the controls would send.
    for (int h = 0; h < 3; ++h) {
        if (m_chkHeater[h].GetCheck() == BST_CHECKED)
            m_heaterBase.SetUInt32(simple::kHeaterOffset[h], static_cast<uint32_t>(ToPrinterTemperature(
                                                                 usb, m_editHeater[h].GetInt())));
    }
    return r;
}

void CPanelSimpleGLN::ReadHeaterControls(CInfoHeater& image) {
    m_heaterRows.Read(image, *this, CUsbIf(theApp.m_nCurDevice), false);
    for (int off = 19; off <= 21; ++off) image.SetUInt8(off, 0);
}

std::wstring CPanelSimpleGLN::PatternText() const { return SelectedText(m_comboPattern); }

void CPanelSimpleGLN::ReadAdjustControls(CInfoMediaAdjGLN& image) {
    image.SetUInt16(kFeedOffset, static_cast<uint16_t>(static_cast<int16_t>(m_spinFeed.GetRawPos())));
    CDlgAdjValGLN* dialogs[4] = {&m_dlgAuto, &m_dlg1, &m_dlg2, &m_dlg3};
    for (int d = 0; d < 4; ++d) {
        int16_t l[CDlgAdjValGLN::kRows] = {}, r[CDlgAdjValGLN::kRows] = {};
        dialogs[d]->GetValues(l, r);
        WriteRow(image, kRowOffset[d][0], l);
        WriteRow(image, kRowOffset[d][1], r);
    }
    const std::string text = orvn::ToUtf8(PatternText());
    image.SetUInt16(kModeOffset, text == m_strBlank ? 1 : text == m_strAuto ? 3 : 29);
}

void CPanelSimpleGLN::LoadDialogsFromRecordA() {
    CDlgAdjValGLN* dialogs[4] = {&m_dlgAuto, &m_dlg1, &m_dlg2, &m_dlg3};
    for (int d = 0; d < 4; ++d) {
        ReadRow(m_adjA, kRowOffset[d][0], dialogs[d]->m_nValueL);
        ReadRow(m_adjA, kRowOffset[d][1], dialogs[d]->m_nValueR);
    }
}

int CPanelSimpleGLN::GetMediaAdjustValue() {
    m_adjA.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetMediaRegAdjParameter(m_adjA);
    if (r != 0 && ReportReadError(r, "CPanelSimpleGLN::GetMediaAdjustValue",
                                  IDS_THE_CORRECTION_PARAMETERS_OF_THE) == -1)
        return -1;
    m_spinFeed.SetValue(static_cast<float>(m_adjA.GetInt16(kFeedOffset)) / 100.0f, 2, true);
    LoadDialogsFromRecordA();
    return r;
}

bool CPanelSimpleGLN::IsAdjustModified() {
    ReadAdjustControls(m_adjB);
    m_adjB.SetUInt16(kModeOffset, m_adjA.GetUInt16(kModeOffset));
    m_adjB.SetUInt16(kFeedOffset, m_adjA.GetUInt16(kFeedOffset));
    return std::memcmp(m_adjA.GetData(), m_adjB.GetData(), CInfoMediaAdjGLN::kSize) != 0;
}

bool CPanelSimpleGLN::IsModified() {
    m_heaterScratch.Clear();
    ReadHeaterControls(m_heaterScratch);
    if (simple::HeaterRows::Differs(m_heaterScratch, m_heaterBase, false)) return true;
    ReadAdjustControls(m_adjB);
    m_adjB.SetUInt16(kModeOffset, m_adjA.GetUInt16(kModeOffset));
    return std::memcmp(m_adjA.GetData(), m_adjB.GetData(), CInfoMediaAdjGLN::kSize) != 0;
}

void CPanelSimpleGLN::UpdateSetButton() { UpdateSetFace(m_btnSet, m_nSetFace); }

void CPanelSimpleGLN::FocusDefaultButton() {
    if (CWnd* p = GetDlgItem(IDC_SIMPLE_CHECK_THE_WASTE_INK)) p->SetFocus();
}

int CPanelSimpleGLN::DisplayLimitCapCleaning() {
    m_adjust.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(m_adjust);
    if (r != 0) {
        theApp.m_TraceLog.Add("CPanelSimpleGLN::DisplayLimitCapCleaning", -1, r);
        m_staticCapClean.SetWindowText(res::Resources::LoadString(IDS_NOT_OBTAINED));
        ShowReadError(r == -1 ? IDS_THE_NEXT_DUE_DATE_COULD : IDS_SOME_OF_THE_VALUES_RECEIVED);
        return r;
    }
    const simple::CapCleaningNotice n = simple::CapCleaningNoticeGLN(m_adjust.GetUInt32(596));
    m_staticCapClean.SetWindowText(n.text);
    m_staticCapClean.SetColors(RGB(0, 0, 0), n.clrBack);
    m_staticCapClean.Invalidate();
    return 0;
}

void CPanelSimpleGLN::OnBnClickedBtnClnCapUnt() {
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecMaintenance(0), "CPanelSimpleGLN::OnBnClickedBtnClnCapUnt"))
        ShowMainteError(0);
}

void CPanelSimpleGLN::OnBnClickedBtnPrtHedCln() {
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecMaintenance(20), "CPanelSimpleGLN::OnBnClickedBtnPrtHedCln"))
        ShowMainteError(20);
}

void CPanelSimpleGLN::OnBnClickedBtnExcNozPrt() {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, 7);
    m_specialPrint.SetUInt8(2, 2);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecSpecialPrint(m_specialPrint), "CPanelSimpleGLN::OnBnClickedBtnExcNozPrt"))
        ShowSpecialPrintError(7);
}

void CPanelSimpleGLN::OnBnClickedBtnUsrGud() {
    const int id = theApp.Kind().HasModelVariant() && theApp.m_nLaguage != 1 ? 16063 : 16038;
    ShowManual(id, "CPanelSimpleGLN::OnBnClickedBtnUsrGud");
}

void CPanelSimpleGLN::OnHeaterCheck(int nHeater) { m_heaterRows.OnCheck(nHeater); }

void CPanelSimpleGLN::OnBnClickedBtnSet() {
    CWaitCursor wait;
    if (!CanSetValues(m_bHeaterRead && m_bAdjustRead, "CPanelSimpleGLN::OnBnClickedBtnSet")) return;
    m_heaterBase.Clear();
    ReadHeaterControls(m_heaterBase);
    if (!SendHeaterRecord(m_heaterBase, m_heaterScratch, 0x0E, "CPanelSimpleGLN::OnBnClickedBtnSet")) return;

    const CInfoMediaAdjGLN previousB = m_adjB;
    m_adjB.Clear();
    ReadAdjustControls(m_adjA);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.SetMediaRegAdjParameter(m_adjA)) {
        theApp.m_TraceLog.Add("CPanelSimpleGLN::OnBnClickedBtnSet", -1, 0);
        m_adjB = previousB;
        ShowError(IDS_THE_FEED_BIDIRECTIONAL_CORRECTION_VALUES);
        return;
    }
    if (orvn::ToUtf8(PatternText()) == m_strAuto) GetMediaAdjustValue();
    m_adjB = m_adjA;
}

void CPanelSimpleGLN::OnBnClickedBtnPrtSndSingle() {
    m_offlinePrint.Clear();
    m_offlinePrint.SetUInt16(0, 20);
    m_offlinePrint.SetUInt32(
        2, static_cast<uint32_t>(m_offlinePrint.PrintModeFromText(SelectedText(m_comboPrintMode))));
    m_offlinePrint.SetUInt16(6, 0x013F);
    m_offlinePrint.SetUInt8(8, 0);
    m_offlinePrint.SetUInt8(
        9, static_cast<uint8_t>(m_offlinePrint.LevelFromText(SelectedText(m_comboSmartPass))));
    m_offlinePrint.SetUInt32(10, 0x100);
    m_offlinePrint.SetUInt16(14, 1);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecOfflinePrint(m_offlinePrint),
                           "CPanelSimpleGLN::OnBnClickedBtnPrtSndSingle"))
        ShowPrintError(20);
}

void CPanelSimpleGLN::OnBnClickedBtnRndAdj() {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, 13);
    m_specialPrint.SetUInt8(2, static_cast<uint8_t>(PatternFromBiDirTextGLN(PatternText())));
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecSpecialPrint(m_specialPrint), "CPanelSimpleGLN::OnBnClickedBtnRndAdj"))
        ShowSpecialPrintError(13);
}

CDlgAdjValGLN* CPanelSimpleGLN::GetPatternDialog(int nIndex) {
    switch (nIndex) {
        case 0:
            return &m_dlgAuto;
        case 1:
            return &m_dlg1;
        case 2:
            return &m_dlg2;
        case 3:
            return &m_dlg3;
        default:
            return nullptr;
    }
}

void CPanelSimpleGLN::OnBnClickedBtnAdjVal() {
    // Entries: blank, pattern 1 to 3, automatic.
    const int sel = m_comboPattern.GetCurSel();
    CDlgAdjValGLN* dlg = sel >= 1 && sel <= 3 ? GetPatternDialog(sel) : sel == 4 ? &m_dlgAuto : nullptr;
    if (dlg) dlg->DoModal();
}

void CPanelSimpleGLN::OnSelChangePattern() {
    const bool blank = orvn::ToUtf8(PatternText()) == m_strBlank;
    m_btnPatternPrint.EnableWindow(!blank && m_nEnabled == 1);
    m_btnValueEntry.EnableWindow(!blank && m_nEnabled == 1);
    ChangePattern(
        m_comboPattern, m_nPatternIndex, [this] { return IsAdjustModified(); },
        [this] { LoadDialogsFromRecordA(); });
}

int CPanelSimpleGLN::SaveLogs(CLogStringPlotter* pPlotter) {
    return SaveAllLogs(vkeys::Family::GLN, pPlotter);
}

void CPanelSimpleGLN::MakeLogPlotter(CLogStringPlotter*& pPlotter) { pPlotter = new CLogStringPlotterGLN; }

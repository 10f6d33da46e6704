/*
 * Runs the simple panel of a ZW printer: button clicks become printer requests, and status and
 * adjustment records come back as notices, a face with a score and heater rows. The constructor
 * maps the commands and CreateContents binds the controls they act on. Heater editing uses two
 * images built from the same controls: a baseline, taken when the panel is shown and again on Set,
 * and a scratch image that IsModified compares with it. Set is gated by the result of the baseline
 * read. The feature level decides whether the nozzle map is offered and how logs are saved.
 */
#include "view/PanelSimpleZW.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UnitStatusSnapshotZW.h"
#include "core/UsbIf.h"
#include "core/ViewHost.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "dialogs/HeadChoice.h"
#include "logs/DlgLogSave.h"
#include "logs/LogStringPlotterZW.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "res/named_ids.h"
#include "view/PanelInfo.h"
#include "view/PanelSimpleXQ.h"

namespace {

constexpr COLORREF kNormalBack = 0xFFFFFF;
// A COLORREF holds its bytes as blue, green, red, so 0x00FFFF is yellow and not cyan.
constexpr COLORREF kRecommendedBack = 0x00FFFF;
constexpr UINT kLabelIdsZW[5] = {IDC_PAGES_A_LOW_SCORE_ASKS, IDC_SIMPLE_MAINTENANCE_DIAGNOSIS,
                                 IDC_PAGES_SCORE, IDC_SIMPLE_SCORE, IDC_MAINTE_SCORE};
using Snapshot = UnitStatusSnapshotZW;

}  // namespace

CPanelSimpleZW::CPanelSimpleZW(UINT nIDTemplate) : CPanelSimple2XQ(nIDTemplate, true) {
    // The ZW panel has its own handlers on the shared ids.
    MapCommand(IDC_BTN_JOB_START, BN_CLICKED, [this] { OnBnClickedBtnJobStart(); });
    // Despite its name this id carries the guidance button, which opens a PDF and sends nothing to
    // the printer.
    MapCommand(IDC_BTN_JOB_START_XQ, BN_CLICKED, [this] { OnBnClickedBtnGuidance(); });
    MapCommand(IDC_BTN_USAGE_BMP, BN_CLICKED, [] {
        CDlgPrinterManualZW dlg;
        dlg.DoModal();
    });
    MapCommand(IDC_BTN_CLEAN, BN_CLICKED, [this] { OnBnClickedBtnPrtHedCln(); });
    MapCommand(IDC_BTN_EXC_NOZ_PRT, BN_CLICKED, [this] { OnBnClickedBtnExcNozPrt(); });
    MapCommand(IDC_BTN_AUTO_NOZZLE_MAP, BN_CLICKED, [this] { OnBnClickedBtnAutoNozzleMap(); });
    MapCommand(IDC_BTN_USR_GUD, BN_CLICKED, [this] { OnBnClickedBtnUsrGud(); });
    MapCommand(IDC_BTN_USAGE_LOG, BN_CLICKED, [this] { OnBnClickedBtnUsageLog(); });
    // h is captured by value, so each check box keeps its own row: 0 after, 1 print, 2 pre.
    for (int h = 0; h < 3; ++h)
        MapCommand(static_cast<int>(simple::kHeaterCheck[h]), BN_CLICKED, [this, h] { OnHeaterCheckZW(h); });
    MapCommand(IDC_ALL_CHECK, BN_CLICKED, [this] { OnAllCheck(); });
    // Both radios share one handler because it reads the state of m_radioAlways and needs no hint
    // which one was clicked.
    MapCommand(IDC_MODE_RADIO, BN_CLICKED, [this] { OnModeRadio(); });
    MapCommand(IDC_MODE_RADIO_ZW, BN_CLICKED, [this] { OnModeRadio(); });
    MapCommand(IDC_BTN_SET, BN_CLICKED, [this] { OnBnClickedBtnSet(); });
    MapCommand(IDC_CHK_TRAFFIC_SIGN, BN_CLICKED, [this] { OnTrafficSignCheck(); });
}

int CPanelSimpleZW::CapabilityLevel() const { return static_cast<int>(theApp.Kind().FeatureLevel()); }

BOOL CPanelSimpleZW::CreateContents() {
    m_pictureFace.Attach(this, IDC_PICTURE_FACE, IDB_FACE_GOOD);
    for (int i = 0; i < 5; ++i) m_labelsZW[i].Attach(this, kLabelIdsZW[i], RGB(0, 0, 0), RGB(255, 255, 255));
    // Both notices start hidden; OnChangeStateToUpdate decides later, from the adjustment record
    // and the status, whether they show.
    for (CBlinkStatic* p : {&m_staticJobStartZW, &m_staticCleaningZW}) {
        const UINT id = p == &m_staticJobStartZW ? IDC_DUE_JOB_START : IDC_DUE_CLEANING;
        if (p->Attach(this, id, 1000, RGB(0, 0, 0), kNormalBack, RGB(0, 0, 0), simple::kNoticeDue)) {
            p->SetWindowText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
            p->SetBlinkState(2);
            p->ShowWindow(SW_HIDE);
        }
    }
    m_btnJobStartZW.Attach(this, IDC_BTN_JOB_START, IDB_BTN_CLEANING, 0, 4);
    simple::AttachPngPicture(*this, m_pictureDaily, IDC_PICTURE_DAILY, IDP_DAILY_MAINTE);
    m_btnGuidanceZW.Attach(this, IDC_BTN_JOB_START_XQ, IDB_BTN_GUIDANCE, 0, 1);
    m_btnClean.Attach(this, IDC_BTN_CLEAN, IDB_BTN_CLEANING2, 0, 4);
    m_btnNozzle.Attach(this, IDC_BTN_EXC_NOZ_PRT, IDB_BTN_PRINT, 0, 4);
    // The nozzle map is bound at every level but shown from level 4 up, so EnablePage can treat
    // the button alike on all printers.
    if (m_btnNozzleMap.Attach(this, IDC_BTN_AUTO_NOZZLE_MAP, IDB_BTN_PRINT, 0, 4) && CapabilityLevel() < 4)
        m_btnNozzleMap.ShowWindow(SW_HIDE);
    simple::AttachPngPicture(*this, m_pictureUsage, IDC_PICTURE_USAGE, IDP_PRINTER_USAGE);
    m_btnUsageBmp.Attach(this, IDC_BTN_USAGE_BMP, IDB_BTN_CLICK, 0, 1);
    simple::AttachPngPicture(*this, m_pictureIcon, IDC_PICTURE_ICON, IDP_VIEW_MODE);
    m_btnManualZW.Attach(this, IDC_BTN_USR_GUD, IDB_BTN_USER_GUIDE, 0, 4);
    m_btnLog.Attach(this, IDC_BTN_LOG, IDB_BTN_LOG_SAVE, 0, 4);
    m_btnUsageLog.Attach(this, IDC_BTN_USAGE_LOG, IDB_BTN_USAGE_LOG, 0, 4);

    m_pAutoAdjust->Attach(*this);

    simple::AttachPngPicture(*this, m_pictureHeater, IDC_PICTURE_HEATER, IDP_HEATER_ZW);
    if (simple::AttachPngPicture(*this, m_picturePreheat, IDC_PICTURE, IDP_PREHEAT))
        m_picturePreheat.ShowWindow(SW_HIDE);
    m_radioAlways.Attach(this, IDC_MODE_RADIO);
    m_radioPrinting.Attach(this, IDC_MODE_RADIO_ZW);
    // Provisional state until OutputHeaterData reads the real mode from the printer.
    m_radioAlways.SetCheck(BST_CHECKED);
    m_radioPrinting.SetCheck(BST_UNCHECKED);
    // A nonzero m_nTempUnit means Celsius; it sets both the edit width and the spin range below.
    const bool celsius = theApp.m_nTempUnit != 0;
    for (int h = 0; h < 3; ++h) {
        m_chkHeater[h].Attach(this, simple::kHeaterCheck[h]);
        m_editHeater[h].Attach(this, simple::kHeaterEdit[h], celsius ? 2 : 3, 0);
        // All three heaters share 15 to 55 degrees Celsius, which is 59 to 131 Fahrenheit (55 * 9
        // / 5 + 32 = 131). The rows are bound here and not through AttachHeaterControls, which
        // lets the after heater go to 70.
        m_spinHeater[h].Attach(this, simple::kHeaterSpin[h], celsius ? 15 : 59, celsius ? 55 : 131,
                               celsius ? 15 : 59, FALSE);
        m_editHeater[h].EnableWindow(FALSE);
        m_staticUnit[h].Attach(this, simple::kUnitStatic[h]);
    }
    m_chkAll.Attach(this, IDC_ALL_CHECK);
    m_btnSet.Attach(this, IDC_BTN_SET, IDB_BTN_SET, IDB_BTN_SET_PRESSED, 4);
    // The traffic-sign controls stay hidden until OnTrafficSignModeUnlocked shows them.
    if (CWnd* p = GetDlgItem(IDC_SIMPLE_TRAFFIC_SIGN_MODE)) p->ShowWindow(SW_HIDE);
    if (m_chkTrafficSign.Attach(this, IDC_CHK_TRAFFIC_SIGN)) m_chkTrafficSign.ShowWindow(SW_HIDE);
    // These three buttons open guides and manuals and are disabled without the add-in. EnablePage
    // leaves them out of its list, so it does not enable them again.
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        m_btnGuidanceZW.EnableWindow(FALSE);
        m_btnManualZW.EnableWindow(FALSE);
        m_btnUsageBmp.EnableWindow(FALSE);
    }
    return TRUE;
}

void CPanelSimpleZW::OnShowWindow(BOOL bShow, UINT nStatus) {
    // Calls CPanelSimple directly, so the handler of the intermediate class CPanelSimple2XQ does
    // not run here.
    CPanelSimple::OnShowWindow(bShow, nStatus);
    if (!bShow) return;
    m_heaterRows.ShowUnits(theApp.m_nTempUnit != 0, true);
    ShowPageState();
    // The callback builds the baseline from the controls. The result is kept because
    // OnBnClickedBtnSet hands it to CanSetValues before anything is sent.
    m_bHeaterRead = ReadHeaterBaseline(m_heaterBaseZW, m_heaterScratchZW,
                                       [this] { BuildHeaterRecordZW(m_heaterBaseZW); });
    m_btnUsageLog.ShowWindow(SW_SHOW);
}

void CPanelSimpleZW::OnTrafficSignModeUnlocked() {
    if (CWnd* p = GetDlgItem(IDC_SIMPLE_TRAFFIC_SIGN_MODE)) p->ShowWindow(SW_SHOW);
    m_chkTrafficSign.ShowWindow(SW_SHOW);
}

void CPanelSimpleZW::OnTrafficSignModeChanged() {
    m_chkTrafficSign.SetCheck(theApp.TrafficSignModeOn ? BST_CHECKED : BST_UNCHECKED);
}

void CPanelSimpleZW::OnTrafficSignCheck() {
    const int on = m_chkTrafficSign.GetCheck() == BST_CHECKED ? 1 : 0;
    // Stops when the box already agrees with the shared flag, so no notification goes out without
    // a change.
    if (on == (theApp.TrafficSignModeOn ? 1 : 0)) return;
    // The flag is stored before the view is notified, because OnTrafficSignModeChanged sets the
    // check box from it. While the printer is busy the flag changes without a notification.
    theApp.TrafficSignModeOn = on;
    if (!theApp.m_bPrinterBusy && theApp.m_pView) theApp.m_pView->NotifyTrafficSignModeChanged();
}

// Refreshes the two maintenance notices. A failed read is traced and reported, then the method
// goes on so that both notices are hidden instead of keeping an outdated state.
void CPanelSimpleZW::OnChangeStateToUpdate(int bReady) {
    if (bReady != 1 || !CanRefreshPage()) return;
    m_adjustZW.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(m_adjustZW);
    if (r != 0) {
        theApp.m_TraceLog.Add("CPanelSimpleZW::OnChangeStateToUpdate", -1, r);
        ShowReadError(r == -1 ? IDS_THE_CORRECTION_AND_ADJUSTMENT_PARAMETERS
                              : IDS_SOME_OF_THE_VALUES_RECEIVED);
    }
    const Snapshot snap;
    m_bCleaningRecommended = (snap.Int32(Snapshot::kFlags) & 0x8000) != 0 ? 1 : 0;
    // The limit is exclusive: 72000 still hides the job-start notice, 72001 shows it. The test of
    // r comes first so that a failed read is not judged by its contents.
    if (r == 0 && m_adjustZW.GetInt32(384) > 72000) {
        m_staticJobStartZW.SetWindowText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
        m_staticJobStartZW.SetBlinkColors(RGB(0, 0, 0), kNormalBack, RGB(0, 0, 0), simple::kNoticeDue);
        m_staticJobStartZW.SetBlinkState(2);
        m_staticJobStartZW.ShowWindow(SW_SHOW);
    } else {
        m_staticJobStartZW.SetBlinkState(0);
        m_staticJobStartZW.ShowWindow(SW_HIDE);
    }
    // The cases are ordered by priority: a failed read hides the notice, a recommended cleaning
    // comes next, and the due notice shows only when neither applies. With both flags set the text
    // is therefore the recommendation.
    if (r != 0) {
        m_staticCleaningZW.SetBlinkState(0);
        m_staticCleaningZW.ShowWindow(SW_HIDE);
    } else if (m_bCleaningRecommended) {
        m_staticCleaningZW.SetWindowText(res::Resources::LoadString(IDS_RECOMMENDED));
        m_staticCleaningZW.SetBlinkColors(RGB(0, 0, 0), kNormalBack, RGB(0, 0, 0), kRecommendedBack);
        m_staticCleaningZW.SetBlinkState(2);
        m_staticCleaningZW.ShowWindow(SW_SHOW);
    } else if (theApp.m_bDemo || (theApp.Kind().IsZW() && (usb.m_Status.WARNING & 0x1000) != 0)) {
        m_staticCleaningZW.SetWindowText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
        m_staticCleaningZW.SetBlinkColors(RGB(0, 0, 0), kNormalBack, RGB(0, 0, 0), simple::kNoticeDue);
        m_staticCleaningZW.SetBlinkState(2);
        m_staticCleaningZW.ShowWindow(SW_SHOW);
    } else {
        m_staticCleaningZW.SetBlinkState(0);
        m_staticCleaningZW.ShowWindow(SW_HIDE);
    }
}

bool CPanelSimpleZW::RefreshTabAttention() {
    // Passing 1 meets the ready test, but CanRefreshPage can still stop the refresh; the result is
    // true either way.
    OnChangeStateToUpdate(1);
    return true;
}

void CPanelSimpleZW::EnablePage(int bEnable) {
    {
        const Snapshot snap;
        // Kept for OnBnClickedBtnPrtHedCln, so cleaning uses the head state of the latest
        // EnablePage call.
        m_bAllHeads = snap.b[Snapshot::kAllHeads];
    }
    for (CWnd* p : {static_cast<CWnd*>(&m_btnJobStartZW), static_cast<CWnd*>(&m_btnClean),
                    static_cast<CWnd*>(&m_btnNozzle), static_cast<CWnd*>(&m_btnNozzleMap),
                    static_cast<CWnd*>(&m_btnUsageLog), static_cast<CWnd*>(&m_btnSet)})
        p->EnableWindow(bEnable);
    m_pAutoAdjust->Enable(bEnable);
    // Below level 3 the log button follows the page. From level 3 on OnBusyStateChanged controls
    // it by the busy byte alone, so the two methods never both set it at one level.
    if (CapabilityLevel() < 3) m_btnLog.EnableWindow(bEnable);
}

void CPanelSimpleZW::OnBusyStateChanged() {
    if (CapabilityLevel() >= 3) {
        const Snapshot snap;
        m_btnLog.EnableWindow(snap.b[Snapshot::kBusy] == 0);
    }
}

void CPanelSimpleZW::FocusDefaultButton() {
    if (CWnd* p = GetDlgItem(IDC_BTN_JOB_START)) p->SetFocus();
}

void CPanelSimpleZW::OnStatusChangeA() {
    const Snapshot snap;
    const int32_t r = snap.Int32(Snapshot::kRate);
    // A rate of -1 gets the good face and a score of 100. Otherwise the first limit reached wins:
    // 85 misses 90 but reaches 80, so it shows the fair face and the score 85.
    const int face = (r >= 90 || r == -1) ? IDB_FACE_GOOD
                     : r >= 80            ? IDB_FACE_FAIR
                     : r >= 60            ? IDB_FACE_POOR
                                          : IDB_FACE_BAD;
    m_pictureFace.SetBitmap(face);
    SetDlgItemText(IDC_MAINTE_SCORE,
                   std::to_string(r == -1 ? 100 : static_cast<int>(static_cast<int8_t>(r & 0xFF))));
}

int CPanelSimpleZW::OutputHeaterData() {
    const int r = ReadSetPoints(m_currentZW, m_heaterRows, simple::kStatusSetPointXQ, false,
                                "CPanelSimpleZW::OutputHeaterData");
    // After -1 the mode byte is not used, so the radios and the picture keep their last state.
    if (r == -1) return -1;
    // The read covers the heater rows, so the all box is derived from them again.
    UpdateAllCheck();
    // Byte 45 selects the mode: 1 is the "always" radio with its picture, any other value the
    // printing radio.
    const bool always = m_currentZW.GetUInt8(45) == 1;
    m_radioAlways.SetCheck(always ? BST_CHECKED : BST_UNCHECKED);
    m_radioPrinting.SetCheck(always ? BST_UNCHECKED : BST_CHECKED);
    m_picturePreheat.ShowWindow(always ? SW_SHOW : SW_HIDE);
    return r;
}

void CPanelSimpleZW::BuildHeaterRecordZW(CInfoHeaterZW& image) {
    m_heaterRows.ReadWithMode(image, *this, m_radioAlways.GetCheck() == BST_CHECKED);
}

bool CPanelSimpleZW::IsModified() {
    // The scratch image is rebuilt from the controls on each call, so the baseline stays untouched
    // by the comparison.
    BuildHeaterRecordZW(m_heaterScratchZW);
    return simple::HeaterRows::Differs(m_heaterScratchZW, m_heaterBaseZW, true);
}

void CPanelSimpleZW::UpdateAllCheck() {
    const bool all = m_chkHeater[0].GetCheck() == BST_CHECKED && m_chkHeater[1].GetCheck() == BST_CHECKED &&
                     m_chkHeater[2].GetCheck() == BST_CHECKED;
    m_chkAll.SetCheck(all ? BST_CHECKED : BST_UNCHECKED);
}

void CPanelSimpleZW::OnHeaterCheckZW(int nHeater) {
    // The inherited handler deals with the row first; the all box is then worked out from the
    // three checks.
    OnHeaterCheck(nHeater);
    UpdateAllCheck();
}

void CPanelSimpleZW::OnAllCheck() {
    // The state is read once before the loop, because OnHeaterCheckZW rewrites the all box on each
    // pass. With no row checked, a click on it sets row 0, the update clears the all box again,
    // and only after row 2 is it checked once more. Reading it inside the loop would uncheck the
    // later rows.
    const int state = m_chkAll.GetCheck() == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
    for (int h = 0; h < 3; ++h) {
        m_chkHeater[h].SetCheck(state);
        OnHeaterCheckZW(h);
    }
}

void CPanelSimpleZW::OnModeRadio() {
    m_picturePreheat.ShowWindow(m_radioAlways.GetCheck() == BST_CHECKED ? SW_SHOW : SW_HIDE);
}

void CPanelSimpleZW::OnBnClickedBtnSet() {
    CWaitCursor wait;
    if (!CanSetValues(m_bHeaterRead, "CPanelSimpleZW::OnBnClickedBtnSet")) return;
    // The baseline takes over the values on screen before they are sent, so IsModified then
    // compares against what was set.
    BuildHeaterRecordZW(m_heaterBaseZW);
    // 0x0E joins the three heater bits 0x02, 0x04 and 0x08. If word 0 holds just 0x04, the value
    // passed is still 0x0E, covering all three heaters.
    SendHeaterRecord(m_heaterBaseZW, m_heaterScratchZW, m_heaterBaseZW.GetUInt16(0) | 0x0E,
                     "CPanelSimpleZW::OnBnClickedBtnSet");
}

void CPanelSimpleZW::OnBnClickedBtnJobStart() {
    CUsbIf usb(theApp.m_nCurDevice);
    // The error display gets the same number, 90, as the request, so the two must be changed
    // together.
    if (!HandOverToPrinter(usb.ExecMaintenanceZW(90, 0), "CPanelSimpleZW::OnBnClickedBtnJobStart"))
        ShowMainteError(90);
}

void CPanelSimpleZW::OnBnClickedBtnGuidance() {
    theApp.ShowPdf(this, orvn::FromUtf8(GetMessageCaption()), IDS_KT_2200_M1_J_07REV);
}

void CPanelSimpleZW::OnBnClickedBtnPrtHedCln() {
    RunCleaning(heads::kCleaningZW, m_bAllHeads != 0, "CPanelSimpleZW::OnBnClickedBtnPrtHedCln");
}

void CPanelSimpleZW::OnBnClickedBtnExcNozPrt() {
    m_specialPrintZW.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecSpecialPrint(m_specialPrintZW), "CPanelSimpleZW::OnBnClickedBtnExcNozPrt"))
        ShowSpecialPrintError(0);
}

void CPanelSimpleZW::OnBnClickedBtnAutoNozzleMap() {
    int mask = 0;
    // A declined head choice ends here, before anything is sent to the printer.
    if (!AskHeadChoice(heads::kAutoNozzleMapZW, mask)) return;
    m_offlinePrintZW.SetAutoNozzleMap(static_cast<uint8_t>(mask));
    CUsbIf usb(theApp.m_nCurDevice);
    if (!HandOverToPrinter(usb.ExecOfflinePrintZW(m_offlinePrintZW),
                           "CPanelSimpleZW::OnBnClickedBtnAutoNozzleMap"))
        ShowPrintError(CInfoOfflinePrintZW::kAutoNozzleMap);
}

void CPanelSimpleZW::OnBnClickedBtnUsrGud() {
    ShowManual(IDS_KT_2200_UG_JP_10, "CPanelSimpleZW::OnBnClickedBtnUsrGud");
}

void CPanelSimpleZW::OnBnClickedBtnUsageLog() {
    CWaitCursor wait;
    auto fail = [this] { ShowError(IDS_SAVING_THE_LOG_FILES_FAILED); };
    CInfoLargeLogListZW list;
    list.SetRequest();
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.GetLargeLogList(list)) return fail();
    // Both bits must be set: 0x6000 passes, while 0x4000 or 0x2000 alone ends with the failure
    // message.
    if ((list.GetWord() & 0x6000) != 0x6000) return fail();
    const std::wstring folder = theApp.BrowseForFolder(this);
    // An empty folder ends the save without an error message; the log list has been read by then,
    // but nothing is written.
    if (folder.empty()) return;
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    // Only a result of 1 counts as failure here; other results go on to the click-charge logs.
    if (CPanelInfo::s_pfnSaveAllLogs(vkeys::Family::ZW, true, prefix) == 1) return fail();
    if (!usb.GetClickChargeTotalLog(m_totalLog) || !usb.GetClickChargeJobLog(m_jobLog)) return fail();
    if (!theApp.SaveClickChargeLog(folder, m_jobLog.GetData(), static_cast<size_t>(m_jobLog.GetSize()),
                                   m_totalLog.GetData(), static_cast<size_t>(m_totalLog.GetSize())))
        return fail();
    PanelMessageBox(
        res::Resources::LoadString(IDS_THE_LOG_FILES_WERE_SAVED) + "\n\r\n\r" + orvn::ToUtf8(folder),
        MB_OK | MB_ICONINFORMATION);
    theApp.OpenFolder(folder);
}

int CPanelSimpleZW::SaveLogs(CLogStringPlotter* pPlotter) {
    // Results of the dialog path below: 2 cancelled, 0 when the last percentage is 100, 1 for any
    // other end.
    if (theApp.Kind().FeatureLevel() < 3) return SaveAllLogs(vkeys::Family::ZW, pPlotter);
    // The printer offers its menu documents and trace: the log-save dialog runs the whole job.
    CDlgLogSaveZK dlg(pPlotter, this);
    dlg.DoModal();
    if (dlg.IsCancelled()) return 2;
    return dlg.GetLastPercent() == 100 ? 0 : 1;
}

// The new plotter is handed out through the reference and this class keeps no pointer to it, so
// its lifetime is up to the caller.
void CPanelSimpleZW::MakeLogPlotter(CLogStringPlotter*& pPlotter) { pPlotter = new CLogStringPlotterZW; }

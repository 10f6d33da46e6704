// The ZW maintenance page.
#include "pages/PageMainteZW.h"

#include <cstdio>
#include <cstring>

#include "controls/BlinkStatic.h"
#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/BmpTransStatic.h"
#include "controls/ColorStatic.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UnitStatusSnapshotZW.h"
#include "core/UsbIf.h"
#include "dialogs/DlgMainteHistory.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "dialogs/HeadChoice.h"
#include "pages/PageText.h"
#include "platform/res/Resources.h"
#include "platform/sys/Time.h"
#include "records/InfoAdjustZW.h"
#include "records/InfoPrinterZW.h"
#include "res/named_ids.h"

namespace {

using G = CPageMainte::Guard;
// Runs the ZW maintenance page, where most due marks are worked out on the PC from the seconds
// passed since each task. OnShowWindow has to fetch the date order and the interval byte before it
// refreshes, because UpdatePage uses both. UpdatePage reads the adjust record, writes the history
// texts, sets the six marks and collects in m_bAttention whether something is due; RefreshPage
// then notifies the panel. EnableControls takes the lock flags from a status snapshot and also
// passes the enabled state to the member dialogs, and AskHeads uses the lock it stored.
const std::vector<CPageMainte::Command> kCommands = {
    {IDC_BTN_JOB_START, "CPageMainteZW::OnBnClickedBtnJobStart", G::None, 90, 0},
    {IDC_PAGES_HEAD_CLEANING_NORMAL, "CPageMainteZW::OnBnClickedBtnPrtHedCln", G::CleanHeads, 20, 0},
    {IDC_PAGES_HEAD_CLEANING_STRONG, "CPageMainteZW::OnBnClickedBtnPrtHedClnHrd", G::CleanHeads, 21, 0},
    {IDC_PAGES_NOZZLE_PRINT, "CPageMainteZW::OnBnClickedBtnExcNozPrt", G::SpecialPrint, 0, 0},
    {IDC_PAGES_SHEET_MOUNT_CLEANING_2, "CPageMainteZW::OnBnClickedBtnSheetMountCleaning", G::None, 6, 0},
    {IDC_PAGES_IONIZER_CLEANING, "CPageMainteZW::OnBnClickedBtnCleaningExtraIonizer", G::None, 7, 0},
    {IDC_PAGES_REPLACE_WIPER_BLADE, "CPageMainteZW::OnBnClickedBtnChgWipBld", G::None, 60, 0},
    {IDC_PAGES_REPLACE_WIPE_LIQUID, "CPageMainteZW::OnBnClickedBtnChgWipLqd", G::None, 61, 0},
    {IDC_PAGES_REPLACE_WIPER_SPONGE, "CPageMainteZW::OnBnClickedBtnChgWipSpo", G::None, 62, 0},
};

// The guidance buttons open manual chapters.
constexpr UINT kPdfGuidance[9][2] = {{IDC_PAGES_JOB_START_MAINTENANCE, IDS_KT_2200_M1_J_07REV},
                                     {IDC_PAGE_MAINTE_PUSHBUTTON_5, IDS_KT_2200_M2_E_01},
                                     {IDC_PAGE_MAINTE_PUSHBUTTON_6, IDS_KT_2200_M3_E_01},
                                     {IDC_BTN_AUTO_NOZZLE_MAP_ZW, IDS_KT_2200_M8_E_01},
                                     {IDC_PAGE_MAINTE_PUSHBUTTON_15, IDS_KT_2200_M7_E_01},
                                     {IDC_BTN_EXTRA_IONIZER_CLEANING, IDS_KT_2200_M9_E_01},
                                     {IDC_PAGE_MAINTE_PUSHBUTTON_9, IDS_KT_2200_M4_E_01},
                                     {IDC_PAGE_MAINTE_PUSHBUTTON_10, IDS_KT_2200_M5_E_01},
                                     {IDC_PAGE_MAINTE_PUSHBUTTON_11, IDS_KT_2200_M6_E_01}};

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
// the due notices stand on the page until a date colours them
constexpr COLORREF kKey = CColorStatic::kParentBack;
// Green backs a countdown that still has time left, yellow a recommendation, and kDue work that
// should be done now.
constexpr COLORREF kDue = RGB(255, 99, 71), kYellow = RGB(255, 255, 0), kGreen = RGB(144, 238, 144);
// The methods that set these marks look them up as CBlinkStatic, so a mark missing from this list
// would silently stay unchanged.
constexpr UINT kMarks[6] = {IDC_DUE_JOB_START,   IDC_DUE_CLEANING,     IDC_DUE_SHEET_MOUNT_CLEANING,
                            IDC_DUE_WIPE_LIQUID, IDC_DUE_WIPER_SPONGE, IDC_DUE_WIPER_BLADE};

using Snapshot = UnitStatusSnapshotZW;

uint32_t Level() { return theApp.Kind().FeatureLevel(); }

}  // namespace

// UpdatePage addresses these rows by position, both for the countdowns and for the history texts,
// so their order is fixed. The two intervals are in seconds: 604800 is 7 days, 2678400 is 31 days
// and 16070400 is 186 days. Rows with 0 have no countdown; their marks, where they have one, are
// decided by other means.
const CPageMainteZW::Task CPageMainteZW::kTasks[7] = {
    {CInfoAdjustZW::SinceJobStartMaintenance, 0, 0},
    {CInfoAdjustZW::SinceCleaning, 0, 0},
    {CInfoAdjustZW::SinceSheetMountCleaning, 2678400, 2678400},
    {CInfoAdjustZW::SinceWiperBlade, 0, 0},
    {CInfoAdjustZW::SinceWiperLiquid, 604800, 2678400},
    {CInfoAdjustZW::SinceWiperSponge, 2678400, 16070400},
    {CInfoAdjustZW::SinceIonizerCleaning, 0, 0},
};

// The guidance table is empty because the guidance buttons here open manual chapters and are
// mapped one by one below. The four ids added by hand are commands that do more than send a fixed
// code, so they have no table row.
CPageMainteZW::CPageMainteZW() {
    UseTables(kCommands, {});
    for (UINT id :
         {IDC_BTN_AUTO_NOZZLE_MAP, IDC_PAGES_OTHER_MAINTENANCE, IDC_BTN_HEAD_MAINTE, IDC_BTN_MAINTE_HISTORY})
        m_vCommandIds.push_back(id);
    MapCommand(IDC_BTN_AUTO_NOZZLE_MAP, BN_CLICKED, [this] { OnBnClickedBtnAutoNozzleMap(); });
    MapCommand(IDC_BTN_HEAD_MAINTE, BN_CLICKED, [this] { OnBnClickedBtnHeadMainte(); });
    for (const auto& g : kPdfGuidance) {
        const int nId = static_cast<int>(g[1]);
        // The chapter id is copied into the handler, but the caption is read through the page at
        // the click, since LoadCaption runs only later, in OnInitDialog.
        MapCommand(static_cast<int>(g[0]), BN_CLICKED,
                   [this, nId] { theApp.ShowPdf(this, orvn::FromUtf8(m_strCaption), nId); });
    }
    MapCommand(IDC_BTN_USAGE_BMP, BN_CLICKED, [] {
        CDlgPrinterManualZW dlg;
        dlg.DoModal();
    });
    MapCommand(IDC_BTN_MAINTE_HISTORY, BN_CLICKED, [this] { OnBnClickedBtnMainteHistory(); });
    // The dialog is a member so that the enabled state EnableControls gives it is kept between
    // openings.
    MapCommand(IDC_PAGES_OTHER_MAINTENANCE, BN_CLICKED, [this] { m_dlgMainte.DoModal(); });
}

// Shows the times as the last UpdatePage left them, without reading the printer again. The texts
// are converted from wide to UTF-8 in the order of kTasks, and must be set before DoModal.
void CPageMainteZW::OnBnClickedBtnMainteHistory() {
    std::array<std::string, CDlgMainteHistory::kTexts> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = orvn::ToUtf8(m_aHistory[i]);
    CDlgMainteHistory dlg(this);
    dlg.SetHistoryTexts(texts);
    dlg.DoModal();
}

BOOL CPageMainteZW::OnInitDialog() {
    CPage::OnInitDialog();
    m_pAdjust = std::make_unique<CInfoAdjustZW>();
    for (UINT id : {IDC_PAGES_A_LOW_SCORE_ASKS, IDC_PAGES_PTS, IDC_PAGES_OPENS_THE_USAGE_MANUAL,
                    IDC_PAGES_PTS_2, IDC_MAINTE_SCORE, IDC_PAGES_THIS_MONTH, IDC_MAINTE_SCORE_MONTH})
        AttachControl<CColorStatic>(id, kBlack, kWhite);
    AttachControl<CColorStatic>(IDC_LAST_CLEANING_DATE, kBlack, RGB(0, 176, 240));
    for (UINT id : kMarks) {
        auto* mark = AttachControl<CBlinkStatic>(id, 1000u, kBlack, kWhite, kBlack, kDue);
        // The sheet mount mark gets no starting text; Counter writes it at the first update.
        if (mark && id != IDC_DUE_SHEET_MOUNT_CLEANING) {
            mark->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
            mark->SetBlinkState(2);
        }
    }
    AttachControl<CBmpStatic>(IDC_PAGE_MAINTE_STATIC_10, IDB_FACE_GOOD);
    AttachControl<CBmpTransStatic>(IDC_PICTURE_JOB_START, IDP_DAILY_MAINTE);
    AttachControl<CBmpTransStatic>(IDC_PICTURE_USAGE, IDP_USAGE_ZW);
    AttachControl<CBmpButton>(IDC_BTN_JOB_START, IDB_BTN_CLEANING, 0, 4);
    for (const auto& g : kPdfGuidance) AttachControl<CBmpButton>(g[0], IDB_BTN_GUIDANCE, 0, 1);
    for (UINT id : {IDC_BTN_MAINTE_HISTORY, IDC_PAGES_OTHER_MAINTENANCE, IDC_BTN_HEAD_MAINTE})
        AttachControl<CBmpButton>(id, IDB_BTN_SEE_MORE, 0, 1);
    AttachControl<CBmpButton>(IDC_BTN_USAGE_BMP, IDB_BTN_CLICK, 0, 1);
    AttachControl<CBmpButton>(IDC_PAGES_HEAD_CLEANING_NORMAL, IDB_BTN_CLEANING2, 0, 0);
    AttachControl<CBmpButton>(IDC_PAGES_HEAD_CLEANING_STRONG, IDB_BTN_CLEANING2, 0, 0);
    AttachControl<CBmpButton>(IDC_PAGES_NOZZLE_PRINT, IDB_BTN_PRINT, 0, 0);
    AttachControl<CBmpButton>(IDC_BTN_AUTO_NOZZLE_MAP, IDB_BTN_PRINT, 0, 0);
    for (UINT id :
         {IDC_PAGES_SHEET_MOUNT_CLEANING_2, IDC_PAGES_IONIZER_CLEANING, IDC_PAGES_REPLACE_WIPER_BLADE,
          IDC_PAGES_REPLACE_WIPE_LIQUID, IDC_PAGES_REPLACE_WIPER_SPONGE})
        AttachControl<CBmpButton>(id, IDB_BTN_CLEANING, 0, 0);
    // The ionizer button and its guidance button are hidden together, so that no manual chapter is
    // offered for equipment the model does not have.
    if (!theApp.Kind().HasExtraIonizer()) {
        ShowDlgItem(IDC_PAGES_IONIZER_CLEANING, false);
        ShowDlgItem(IDC_BTN_EXTRA_IONIZER_CLEANING, false);
    }
    if (Level() < 4) {
        ShowDlgItem(IDC_BTN_AUTO_NOZZLE_MAP, false);
        ShowDlgItem(IDC_BTN_AUTO_NOZZLE_MAP_ZW, false);
    }
    // The guidance and usage buttons lead to the manuals, so they are disabled without the add-in.
    // EnableControls does not list them, which is why they stay disabled afterwards.
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        for (const auto& g : kPdfGuidance)
            if (CWnd* p = GetDlgItem(static_cast<int>(g[0]))) p->EnableWindow(FALSE);
        if (CWnd* p = GetDlgItem(IDC_BTN_USAGE_BMP)) p->EnableWindow(FALSE);
    }
    for (UINT id : {IDC_DUE_JOB_START, IDC_DUE_CLEANING, IDC_DUE_WIPER_BLADE}) ShowDlgItem(id, false);
    // These two must be made visible here, because Counter changes text and colours but not
    // visibility. The marks hidden above are shown by DueMark when needed.
    ShowDlgItem(IDC_DUE_WIPE_LIQUID, true);
    ShowDlgItem(IDC_DUE_WIPER_SPONGE, true);
    // Stays hidden below level 2 for the same reason: Counter still updates this mark but does not
    // show it.
    if (Level() < 2) ShowDlgItem(IDC_DUE_SHEET_MOUNT_CLEANING, false);
    LoadCaption(IDS_MAINTENANCE);
    return TRUE;
}

// Order matters: the date order and the interval byte are stored first, since the RefreshPage at
// the end formats dates and picks intervals with them.
void CPageMainteZW::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    m_nDateOrder = theApp.GetDateFormat();
    CInfoPrinterZW printer;
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetPrinterInfo(printer);
    ReportRead(r, "CPageMainteZW::OnShowWindow", IDS_FAILED_TO_OBTAIN_THE_PRINTER);
    // After a complete failure the record is cleared, so that leftovers of the read can't decide
    // the interval length below.
    if (r == -1) printer.Clear();
    // UpdatePage tests bit 0x10 of this byte to choose between the two intervals of a task.
    m_nIntervalByte = printer.GetUInt8(57);
    ShowPageState();
    RefreshPage();
}

bool CPageMainteZW::SendMainte(uint16_t wCode, uint16_t wParameter) {
    return SendMainteRequest(MainteRequest::ZW, wCode, wParameter);
}

bool CPageMainteZW::SendSpecialPrint(uint16_t wCode, uint8_t /*nParameter*/) {
    // Only the print code is the printer's; the parameter byte stays as cleared.
    m_specialPrintZW.Clear();
    m_specialPrintZW.SetUInt16(0, wCode);
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecSpecialPrint(m_specialPrintZW);
}

// The ink flag is ignored because no row of this page's table uses the ink guard. The lock is the
// one EnableControls last stored.
bool CPageMainteZW::AskHeads(bool /*bInk*/, int& nParameter) {
    return AskHeadChoice(m_bAllHeadsLock ? heads::kCleanAllGroupZW : heads::kCleanGroupZW, nParameter);
}

// Returns without a request when the head question is not confirmed. The mask must fit in eight
// bits, as it is narrowed before it goes into the record. The code reported afterwards is read
// back from the record, so the report names what was really sent.
void CPageMainteZW::OnBnClickedBtnAutoNozzleMap() {
    int mask = 0;
    if (!AskHeadChoice(heads::kAutoNozzleMapZW, mask)) return;
    m_offlinePrintZW.SetAutoNozzleMap(static_cast<uint8_t>(mask));
    CUsbIf usb(theApp.m_nCurDevice);
    ReportRequest(usb.ExecOfflinePrintZW(m_offlinePrintZW), "CPageMainteZW::OnBnClickedBtnAutoNozzleMap",
                  Request::Print, m_offlinePrintZW.GetUInt16(0));
}

// The snapshot is taken first because the lock flags are needed for the normal cleaning button
// further down and later for AskHeads.
void CPageMainteZW::EnableControls(BOOL bEnable) {
    Snapshot snap;
    m_bCleanLock = snap.b[Snapshot::kCleanLock] != 0;
    m_bAllHeadsLock = snap.b[Snapshot::kAllHeads] != 0;
    for (UINT id :
         {IDC_BTN_JOB_START, IDC_PAGES_HEAD_CLEANING_STRONG, IDC_PAGES_NOZZLE_PRINT, IDC_BTN_AUTO_NOZZLE_MAP,
          IDC_PAGES_OTHER_MAINTENANCE, IDC_BTN_HEAD_MAINTE, IDC_PAGES_SHEET_MOUNT_CLEANING_2,
          IDC_PAGES_REPLACE_WIPER_BLADE, IDC_PAGES_REPLACE_WIPE_LIQUID, IDC_PAGES_REPLACE_WIPER_SPONGE,
          IDC_BTN_MAINTE_HISTORY, IDC_PAGES_IONIZER_CLEANING})
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(bEnable);
    // Kept out of the loop so that a locked button is not enabled even for a moment: it needs both
    // the page enabled and no lock.
    if (CWnd* p = GetDlgItem(IDC_PAGES_HEAD_CLEANING_NORMAL)) p->EnableWindow(bEnable && !m_bCleanLock);
    m_dlgMainte.EnableCommandButtons(bEnable);
    m_dlgService.EnableCommandButtons(bEnable != FALSE);
    m_dlgServiceMainte.EnableCommandButtons(bEnable != FALSE);
}

void CPageMainteZW::OnBnClickedBtnHeadMainte() {
    // The user-level window in the detail view, the service-level one in the maintenance view.
    if (theApp.m_nViewMode == 1)
        m_dlgService.DoModal();
    else if (theApp.m_nViewMode == 2)
        m_dlgServiceMainte.DoModal();
}

// The attention flag is raised before the control is looked up, so a due task counts even if its
// mark is missing from the page.
void CPageMainteZW::DueMark(UINT nStatic, UINT nTextId, COLORREF clrBack) {
    m_bAttention = true;
    auto* mark = Control<CBlinkStatic>(nStatic);
    if (!mark) return;
    mark->SetText(res::Resources::LoadString(static_cast<int>(nTextId)));
    mark->SetBlinkColors(kBlack, kWhite, kBlack, clrBack);
    mark->SetBlinkState(2);
    mark->ShowWindow(SW_SHOW);
}

// Leaves m_bAttention alone, since another mark may have raised it; UpdatePage is the place that
// resets it.
void CPageMainteZW::HideMark(UINT nStatic) {
    auto* mark = Control<CBlinkStatic>(nStatic);
    if (!mark) return;
    mark->SetBlinkState(1);
    mark->ShowWindow(SW_HIDE);
}

// Shows a countdown from the seconds remaining. Only a negative value is overdue: with an interval
// of 2678400, an elapsed time of 2678400 leaves 0 and still shows days, while 2678401 leaves -1
// and asks for the work. A failed read shows the not-obtained text and does not raise the
// attention flag.
void CPageMainteZW::Counter(int r, UINT nStatic, const char* pszTrace, int nRemaining) {
    auto* s = Control<CBlinkStatic>(nStatic);
    if (r != 0) {
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
        if (!s) return;
        s->SetText(res::Resources::LoadString(IDS_NOT_OBTAINED_2));
        // Both colour pairs are the same, so the mark looks steady whichever of them is being
        // shown.
        s->SetBlinkColors(kBlack, kKey, kBlack, kKey);
        s->SetBlinkState(1);
        return;
    }
    if (nRemaining < 0) {
        m_bAttention = true;
        if (!s) return;
        s->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
        s->SetBlinkColors(kBlack, kWhite, kBlack, kDue);
        s->SetBlinkState(2);
        return;
    }
    if (!s) return;
    s->SetText(pagetext::FormatInt(IDS_IN_D_DAYS_2, DaysLeft(nRemaining)));
    s->SetBlinkColors(kBlack, kGreen, kBlack, kGreen);
    s->SetBlinkState(1);
    s->Invalidate();
}

// Returns false before OnInitDialog has made the record, and otherwise tells whether the read gave
// at least part of the values. The record is cleared first so that old values don't outlive a
// failed read.
bool CPageMainteZW::UpdatePage() {
    if (!m_pAdjust) return false;
    m_pAdjust->Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(*m_pAdjust);
    ReportRead(r, "CPageMainteZW::UpdatePage", IDS_MECHA_READ_FAILED);
    // Reset only after a complete read, so that a failed one keeps the last known attention state.
    // The marks below raise it again where work is due, which is why this must come before them.
    if (r == 0) m_bAttention = false;
    Snapshot snap;
    const bool recommended = (snap.Int32(Snapshot::kFlags) & 0x8000) != 0;
    int elapsed[7];
    for (int i = 0; i < 7; ++i) elapsed[i] = GetField(*m_pAdjust, kTasks[i].field);
    const uint32_t now = static_cast<uint32_t>(GetUnixTime());
    for (int i = 0; i < 7; ++i) {
        // A partial read, with r above 0, still formats times; only a negative result gives the
        // placeholder, whose layout follows the date order. The printer reports seconds passed, so
        // the moment is now minus that: 86400 means this time yesterday.
        if (r < 0)
            m_aHistory[i] = m_nDateOrder != 0 ? L"--/--/---- --:--" : L"----/--/-- --:--";
        else
            theApp.FormatLocalDateTime(m_nDateOrder, now - static_cast<uint32_t>(elapsed[i]), m_aHistory[i]);
    }
    // Index 1 is the cleaning row of kTasks.
    SetDlgItemText(IDC_LAST_CLEANING_DATE, orvn::ToUtf8(m_aHistory[1]));
    const bool warnings = theApp.m_bDemo != 0 || theApp.m_strCurDevice == L"VRQKT-2200";
    // Recommended is tested first here, so it is the yellow text that shows when the warning bit
    // is set as well. Without a complete read the mark is hidden, not left as it was.
    if (r == 0 && recommended)
        DueMark(IDC_DUE_CLEANING, IDS_RECOMMENDED, kYellow);
    else if (r == 0 && warnings && (theApp.m_bDemo || (usb.m_Status.WARNING & 0x1000) != 0))
        DueMark(IDC_DUE_CLEANING, IDS_PLEASE_CARRY_IT_OUT_2, kDue);
    else
        HideMark(IDC_DUE_CLEANING);
    const bool shortInterval = (m_nIntervalByte & 0x10) != 0;
    auto remaining = [&](int task) {
        const Task& t = kTasks[task];
        // For the wiper liquid the two intervals are 7 and 31 days. With 8 days elapsed, 691200
        // seconds, the first gives -86400 and is overdue, the second gives 1987200, or 23 days
        // left. A task whose intervals are 0 must not be passed here, as it would be overdue after
        // one second.
        return (shortInterval ? t.nIntervalShort : t.nInterval) - elapsed[task];
    };
    Counter(r, IDC_DUE_SHEET_MOUNT_CLEANING, "CPageMainteZW::DisplayLimitSheetMount", remaining(2));
    Counter(r, IDC_DUE_WIPE_LIQUID, "CPageMainteZW::DisplayLimitWipeCleaningLiquid", remaining(4));
    Counter(r, IDC_DUE_WIPER_SPONGE, "CPageMainteZW::DisplayLimitWipeSponge", remaining(5));
    // The blade has no interval in kTasks; its mark follows the printer's warning bit, or demo
    // mode.
    if (r == 0 && (theApp.m_bDemo || (usb.m_Status.WARNING & 0x40) != 0))
        DueMark(IDC_DUE_WIPER_BLADE, IDS_PLEASE_CARRY_IT_OUT_2, kDue);
    else
        HideMark(IDC_DUE_WIPER_BLADE);
    // 72000 seconds are 20 hours, so a job start maintenance done at 9:00 is due again just after
    // 5:00 the next morning.
    if (r == 0 && elapsed[0] > 72000)
        DueMark(IDC_DUE_JOB_START, IDS_PLEASE_CARRY_IT_OUT_2, kDue);
    else
        HideMark(IDC_DUE_JOB_START);
    return r >= 0;
}

// The panel is notified only when the update got values, so a failed read does not pass on a stale
// state.
void CPageMainteZW::RefreshPage() {
    if (UpdatePage()) NotifyPanel();
}

// Does the same update but leaves the notification out and hands the result to the caller.
bool CPageMainteZW::RefreshState() { return UpdatePage(); }

void CPageMainteZW::DisplayDiagnosisScore() {
    Snapshot snap;
    const int rate = snap.Int32(Snapshot::kRate);
    // The face uses the whole 32-bit rate, with everything above 89 brought down to 90.
    if (auto* face = Control<CBmpStatic>(IDC_PAGE_MAINTE_STATIC_10))
        face->SetBitmap(ScoreFace(rate > 89 ? 90 : rate));
    // The number uses only the low byte, taken as signed: a rate of 85 shows 85, while a low byte
    // of 0xFF becomes -1 and shows 100.
    const int shown = static_cast<int8_t>(rate);
    SetDlgItemText(IDC_MAINTE_SCORE, std::to_string(shown == -1 ? 100 : shown));
}

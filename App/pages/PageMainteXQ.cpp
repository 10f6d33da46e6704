// The XQ-family maintenance page.
#include "pages/PageMainteXQ.h"

#include <cstring>

#include "controls/BlinkStatic.h"
#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/BmpTransStatic.h"
#include "controls/ColorStatic.h"
#include "controls/MyCombo.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgGidWmpPhase.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "dialogs/HeadChoice.h"
#include "platform/res/Resources.h"
#include "records/InfoAdjustXQ.h"
#include "res/named_ids.h"

namespace {

using G = CPageMainte::Guard;
// Drives the XQ maintenance page from tables: each row ties a button to a trace name, a guard, a
// request code and a parameter, and the constructor hands the rows to the base page. The overrides
// of SendMainte, SendSpecialPrint and AskHeads supply what is particular to the XQ family.
// OnInitDialog has to attach the controls first, because the display methods look them up by id
// and class. EnableControls copies the lock flags from the cached printer info, and AskHeads
// relies on them later. RefreshPage reads the adjust record from the printer and turns it, the
// warning bits and the cache into due marks.
const std::vector<CPageMainte::Command> kCommands = {
    {IDC_PAGES_CAP_CLEANING, "CPageMainteXQ::OnBnClickedBtnClnCapUnt", G::None, 0, 0},
    {IDC_PAGES_HEAD_CLEANING_NORMAL, "CPageMainteXQ::OnBnClickedBtnPrtHedCln", G::CleanHeads, 20, 0},
    {IDC_PAGES_HEAD_CLEANING_STRONG, "CPageMainteXQ::OnBnClickedBtnPrtHedClnHrd", G::CleanHeads, 21, 0},
    {IDC_PAGES_NOZZLE_PRINT, "CPageMainteXQ::OnBnClickedBtnExcNozPrt", G::SpecialPrint, 7, 4},
    {IDC_SVC_NOZZLE_CHECK, "CPageMainteXQ::OnBnClickedBtnChkNoz", G::SpecialPrint, 0, 4},
    {IDC_SVC_CLEANING, "CPageMainteXQ::OnBnClickedBtnSvcCln", G::Confirm, 1, 0},
    {IDC_SVC_HEAD_WASH, "CPageMainteXQ::OnBnClickedBtnHedWsh", G::Confirm, 2, 0},
    {IDC_SVC_INK_FILL, "CPageMainteXQ::OnBnClickedBtnFilInk", G::Confirm, 40, 0},
    {IDC_PAGES_INK_CHARGE_FROM_THE, "CPageMainteXQ::OnBnClickedBtnChargePack", G::InkHeads, 41, 0},
    {IDC_SVC_REMOVE_INK_IND, "CPageMainteXQ::OnBnClickedBtnRmvInk", G::InkHeads, 42, 0},
    {IDC_SVC_FILL_CAP, "CPageMainteXQ::OnBnClickedBtnFilCap", G::None, 3, 0},
    {IDC_SVC_HEAD_CHECK, "CPageMainteXQ::OnBnClickedBtnChkHed", G::None, 5, 0},
    {IDC_PAGES_CAP_CLEANING_LIQUID_FILL, "CPageMainteXQ::OnBnClickedBtnCapCL", G::Confirm, 4, 0},
    {IDC_PAGES_HEAD_CLEANING_FOR_SERVICE, "CPageMainteXQ::OnBnClickedBtnHeadClnSvc", G::Confirm, 6, 0},
    {IDC_PAGES_REPLACE_WIPER_BLADE, "CPageMainteXQ::OnBnClickedBtnExchangeWiperBlade", G::None, 60, 0},
    {IDC_PAGES_REPLACE_WIPE_LIQUID, "CPageMainteXQ::OnBnClickedBtnExchangeWiperLiquid", G::None, 61, 0},
    {IDC_PAGES_CAP_OPEN, "CPageMainteXQ::OnBnClickedBtnCapOpen", G::None, 50, 0},
    {IDC_PAGES_CAP_CLOSE, "CPageMainteXQ::OnBnClickedBtnCapClose", G::None, 51, 0},
    {IDC_PAGES_WRINKLE_SENSOR_CHECK, "CPageMainteXQ::OnBnClickedBtnCheckJamSensor", G::None, 90, 0},
};

// The guidance rows for the wiper blade and wipe cleaning checks share their texts with
// pushbuttons 9 and 10, so rewording one of those strings changes two buttons. Rows with 0 in both
// columns carry no text id of their own.
const std::vector<CPageMainte::Guidance> kGuidance = {
    {IDC_SIMPLE_CHECK_THE_WASTE_INK, IDS_LOOK_AT_THE_WASTE_INK_2, IDS_LOOK_AT_THE_WASTE_INK_2},
    {IDC_SIMPLE_CHECK_THE_WIPER_BLADE, IDS_OPEN_THE_FRONT_COVER_THE_2, IDS_WIPE_A_DIRTY_BLADE_WITH_2},
    {IDC_SIMPLE_CHECK_THE_WIPE_CLEANING, IDS_OPEN_THE_FRONT_COVER_THE_3, IDS_CLOSE_THE_CAP_WIPE_OFF},
    {IDC_SIMPLE_CHECK_THE_SPIT_LIQUID, IDS_OPEN_THE_FRONT_COVER_THE_4, IDS_CLOSE_THE_CAP_WIPE_OFF_2},
    {IDC_SIMPLE_CHECK_THE_HEADS, IDS_ON_THE_PANEL_CHOOSE_HEAD, IDS_PRINT_A_NOZZLE_PRINT_AND},
    {IDC_SIMPLE_CHECK_THE_MEDIA_EDGE, IDS_OPEN_THE_FRONT_COVER_THE_5, IDS_PUT_THE_GUARDS_BACK_OVER},
    {IDC_PAGE_MAINTE_PUSHBUTTON_4, IDS_ON_THE_PANEL_CHOOSE_CAP, IDS_CHECK_THAT_NO_FIBRE_IS},
    {IDC_PAGE_MAINTE_PUSHBUTTON_6, IDS_LOAD_MEDIA_AT_LEAST_297, IDS_MISSING_OR_BENT_LINES_RUN_2},
    {IDC_PAGE_MAINTE_PUSHBUTTON_9, IDS_OPEN_THE_FRONT_COVER_THE_2, IDS_WIPE_A_DIRTY_BLADE_WITH_2},
    {IDC_PAGE_MAINTE_PUSHBUTTON_10, IDS_OPEN_THE_FRONT_COVER_THE_3, IDS_CLOSE_THE_CAP_WIPE_OFF},
    {IDC_PAGE_MAINTE_PUSHBUTTON_5, 0, 0},
    {IDC_SVC_CLEANING_GUIDE, 0, 0},
    {IDC_SVC_HEAD_WASH_GUIDE, 0, 0},
    {IDC_SVC_INK_FILL_GUIDE, 0, 0},
    {IDC_PAGE_MAINTE_PUSHBUTTON_7, 0, 0},
    {IDC_SVC_FILL_CAP_GUIDE, 0, 0},
    {IDC_SVC_REMOVE_INK_IND_GUIDE, 0, 0},
    {IDC_SVC_NOZZLE_CHECK_GUIDE, 0, 0},
    {IDC_PAGE_MAINTE_PUSHBUTTON_12, 0, 0},
    {IDC_PAGE_MAINTE_PUSHBUTTON_13, 0, 0},
    {IDC_PAGE_MAINTE_PUSHBUTTON_14, 0, 0},
};

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
// the due notices stand on the page until a date colours them
constexpr COLORREF kKey = CColorStatic::kParentBack;
// kDue backs the marks that ask for work to be done, kYellow the weaker recommendation on the
// cleaning mark.
constexpr COLORREF kDue = RGB(255, 99, 71), kYellow = RGB(255, 255, 0);
constexpr UINT kCarriageList = IDC_MAINTE_POSITION;
// The order is part of the protocol: CarriageCode turns the index into the request code, so
// swapping two entries would send the carriage to the wrong place.
constexpr UINT kCarriageTexts[4] = {IDS_HOME, IDS_WIPE, IDS_MAINTENANCE_AREA, IDS_PLATEN};

uint32_t Level() { return theApp.Kind().FeatureLevel(); }

}  // namespace

bool CPageMainteXQ::IsXQ3() { return theApp.Kind().IsXQ3(); }

// Level 0 alone means the old layout. The score, the job pictures and the job due notices are
// attached only when this is true, so methods that touch them test it first.
bool CPageMainteXQ::IsNewLayout() { return Level() != 0; }

// The thresholds are tested from the top down: 90 gives the good face, 89 fair, 79 poor and 59
// bad. The -1 has to be caught in the first test, since it would otherwise fall through to the bad
// face.
int CPageMainteXQ::ScoreFace(int s) {
    if (s >= 90 || s == -1) return IDB_FACE_GOOD;
    if (s >= 80) return IDB_FACE_FAIR;
    if (s >= 60) return IDB_FACE_POOR;
    return IDB_FACE_BAD;
}

// Compares the text with the same resource strings that filled the list, so both must be loaded in
// the same language. A match at index 2, the maintenance area, gives 102; the valid codes run from
// 100 to 103, which leaves 0 free to mean no match. If two strings were ever equal, the first
// would win.
uint16_t CPageMainteXQ::CarriageCode(const std::string& strText) {
    for (int i = 0; i < 4; ++i)
        if (strText == res::Resources::LoadString(static_cast<int>(kCarriageTexts[i])))
            return static_cast<uint16_t>(100 + i);
    return 0;
}

// The carriage move and the sheet mount cleaning are registered by hand because their codes are
// known only at the click, one from the list selection and one from the model, while the table is
// constant.
CPageMainteXQ::CPageMainteXQ() {
    UseTables(kCommands, kGuidance);
    m_vCommandIds.push_back(IDC_MAINTE_CARRIAGE_MOVE);
    m_vCommandIds.push_back(IDC_PAGES_SHEET_MOUNT_CLEANING);
    MapCommand(IDC_MAINTE_CARRIAGE_MOVE, BN_CLICKED, [this] { OnBnClickedBtnCarriageMove(); });
    MapCommand(IDC_PAGES_SHEET_MOUNT_CLEANING, BN_CLICKED, [this] {
        // The row is built at each click so that the model is asked then: 6 goes out on XQ3, 1013
        // elsewhere. The cast is required because the conditional is an int known only at run
        // time, and brace initialisation refuses to narrow it to uint16_t.
        const Command sheet{IDC_PAGES_SHEET_MOUNT_CLEANING, "CPageMainteXQ::OnBnClickedBtnSheetMtCln",
                            Guard::None, static_cast<uint16_t>(IsXQ3() ? 6 : 1013), 0};
        RunCommand(sheet);
    });
    // On XQ3 the dialog is a member, not a local, so the flags that EnableControls and
    // SetJobMaintenanceEnabled store in it are in place when it opens.
    MapCommand(IDC_PAGES_JOB_START_MAINTENANCE, BN_CLICKED, [this] {
        if (IsXQ3()) {
            m_dlgJobStart.DoModal();
            return;
        }
        const auto& m = theApp.m_strCurDevice;
        // The two model names tested here get phase set 111, while the remaining models without
        // the job dialogs share set 100.
        ShowPhaseGuidance(m == L"VRQKT-4300" || m == L"VRQKT-4100" ? 111 : 100);
    });
    MapCommand(IDC_PAGES_JOB_END_MAINTENANCE, BN_CLICKED, [this] {
        if (IsXQ3()) {
            m_dlgJobEnd.DoModal();
            return;
        }
        // Unlike the job start, the job end has a single phase set for all models without the job
        // dialogs.
        ShowPhaseGuidance(101);
    });
    MapCommand(IDC_BTN_USAGE_BMP, BN_CLICKED, [] {
        CDlgPrinterManualXQ3 dlg;
        dlg.DoModal();
    });
}

// Defined here because the header only forward declares CInfoAdjust, and unique_ptr needs the
// complete type to delete the record.
CPageMainteXQ::~CPageMainteXQ() = default;

// The set has to be chosen before DoModal, which does not return until the dialog is closed.
void CPageMainteXQ::ShowPhaseGuidance(int nSet) {
    CDlgGidWmpPhase dlg;
    dlg.SetPhaseSet(nSet);
    dlg.DoModal();
}

// The base call comes first so that the page's own setup works on an initialised page. Which
// controls get attached depends on two separate questions, the layout and whether the model is
// XQ3. Later Control lookups name a class, so it must agree with the one used in AttachControl
// here.
BOOL CPageMainteXQ::OnInitDialog() {
    CPage::OnInitDialog();
    // RefreshPage returns early while this record is missing, so nothing is read from the printer
    // before the page has been initialised.
    m_pAdjust = std::make_unique<CInfoAdjustXQ>();
    const UINT pictures[6][2] = {
        {IDC_PAGE_MAINTE_STATIC, IDP_CHECK_WASTE_INK},     {IDC_PAGE_MAINTE_STATIC_2, IDP_CHECK_WIPER},
        {IDC_PAGE_MAINTE_STATIC_3, IDP_CHECK_WIPE_LIQUID}, {IDC_PAGE_MAINTE_STATIC_4, IDP_CHECK_SPIT_LIQUID},
        {IDC_PAGE_MAINTE_STATIC_5, IDP_CHECK_HEADS},       {IDC_PAGE_MAINTE_STATIC_6, IDP_CHECK_EDGE_GUARD}};
    for (const auto& p : pictures) AttachControl<CBmpTransStatic>(p[0], static_cast<int>(p[1]));
    const bool addIn = theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability);
    if (IsNewLayout()) {
        AttachControl<CBmpButton>(IDC_PAGES_SHEET_MOUNT_CLEANING, IDB_BTN_CLEANING, 0, 4);
        AttachControl<CBmpButton>(IDC_PAGES_JOB_START_MAINTENANCE, IDB_BTN_GUIDE, 0, 0);
        AttachControl<CBmpButton>(IDC_PAGES_JOB_END_MAINTENANCE, IDB_BTN_GUIDE, 0, 0);
        // What is lost without the add-in depends on the model. XQ3 loses only the usage manual
        // button, because its job buttons open dialogs of their own; the others lose both job
        // buttons, which lead to the phase guidance.
        if (!addIn) {
            if (IsXQ3()) {
                if (CWnd* p = GetDlgItem(IDC_BTN_USAGE_BMP)) p->EnableWindow(FALSE);
            } else {
                for (int id : {IDC_PAGES_JOB_START_MAINTENANCE, IDC_PAGES_JOB_END_MAINTENANCE})
                    if (CWnd* p = GetDlgItem(id)) p->EnableWindow(FALSE);
            }
        }
        // These notices start hidden and appear once the matching display method finds its byte in
        // the cached printer info set.
        for (UINT id : {IDC_DUE_JOB_START, IDC_DUE_JOB_END}) {
            AttachControl<CColorStatic>(id, kBlack, kKey);
            ShowDlgItem(id, false);
        }
        for (UINT id : {IDC_PAGES_BEFORE_PRINTING, IDC_PAGES_AFTER_PRINTING, IDC_PAGES_SCORE,
                        IDC_PAGES_A_LOW_SCORE_ASKS, IDC_PAGES_PTS, IDC_PAGES_PTS_2, IDC_MAINTE_SCORE,
                        IDC_PAGES_THIS_MONTH, IDC_MAINTE_SCORE_MONTH})
            AttachControl<CColorStatic>(id, kBlack, kWhite);
        // The good face is only a starting picture; DisplayDiagnosisScore replaces it with the one
        // for the score.
        AttachControl<CBmpStatic>(IDC_PAGE_MAINTE_STATIC_10, IDB_FACE_GOOD);
        AttachControl<CBmpStatic>(IDC_PICTURE_JOB_START,
                                  IsXQ3() ? IDB_JOBSTART_MAINTE_XQ3 : IDB_JOBSTART_MAINTE);
        AttachControl<CBmpStatic>(IDC_PICTURE_JOB_END, IDB_JOBEND_MAINTE);
    } else {
        for (UINT id :
             {IDC_SIMPLE_CHECK_THE_WASTE_INK, IDC_SIMPLE_CHECK_THE_WIPER_BLADE,
              IDC_SIMPLE_CHECK_THE_WIPE_CLEANING, IDC_SIMPLE_CHECK_THE_SPIT_LIQUID,
              IDC_SIMPLE_CHECK_THE_HEADS, IDC_SIMPLE_CHECK_THE_MEDIA_EDGE, IDC_PAGE_MAINTE_PUSHBUTTON_14})
            AttachControl<CBmpButton>(id, IDB_BTN_GUIDE, 0, 4);
        // Attached in the old layout only, which is why EnableControls switches this button under
        // the same condition.
        AttachControl<CBmpButton>(IDC_PAGES_HEAD_CLEANING_FOR_SERVICE, IDB_BTN_CLEANING, 0, 4);
    }
    if (IsXQ3()) {
        AttachControl<CColorStatic>(IDC_PAGES_OPENS_THE_USAGE_MANUAL, kBlack, kWhite);
        AttachControl<CBmpButton>(IDC_BTN_USAGE_BMP, IDB_BTN_CLICK, 0, 1);
        AttachControl<CBmpTransStatic>(IDC_PICTURE_USAGE, IDP_USAGE_XQ3);
    }
    for (UINT id :
         {IDC_PAGE_MAINTE_PUSHBUTTON_6, IDC_SVC_NOZZLE_CHECK_GUIDE, IDC_PAGE_MAINTE_PUSHBUTTON_4,
          IDC_PAGE_MAINTE_PUSHBUTTON_5, IDC_SVC_CLEANING_GUIDE, IDC_SVC_HEAD_WASH_GUIDE,
          IDC_SVC_INK_FILL_GUIDE, IDC_SVC_REMOVE_INK_IND_GUIDE, IDC_SVC_FILL_CAP_GUIDE,
          IDC_PAGE_MAINTE_PUSHBUTTON_7, IDC_PAGE_MAINTE_PUSHBUTTON_12, IDC_PAGE_MAINTE_PUSHBUTTON_13})
        AttachControl<CBmpButton>(id, IDB_BTN_GUIDE, 0, 4);
    AttachControl<CBmpButton>(IDC_PAGES_NOZZLE_PRINT, IDB_BTN_PRINT, 0, 4);
    AttachControl<CBmpButton>(IDC_SVC_NOZZLE_CHECK, IDB_BTN_PRINT, 0, 4);
    AttachControl<CBmpButton>(IDC_PAGES_INK_CHARGE_FROM_THE, IDB_BTN_CLEANING2, 0, 4);
    for (UINT id :
         {IDC_PAGES_HEAD_CLEANING_NORMAL, IDC_SVC_REMOVE_INK_IND, IDC_PAGES_HEAD_CLEANING_STRONG,
          IDC_PAGES_CAP_CLEANING, IDC_SVC_CLEANING, IDC_SVC_HEAD_WASH, IDC_SVC_INK_FILL, IDC_SVC_FILL_CAP,
          IDC_SVC_HEAD_CHECK, IDC_PAGES_CAP_CLEANING_LIQUID_FILL, IDC_MAINTE_CARRIAGE_MOVE})
        AttachControl<CBmpButton>(id, IDB_BTN_CLEANING, 0, 4);
    // These five command buttons are listed again in EnableControls. A button added to one list
    // needs adding to the other, or it will not follow the page's enabled state.
    if (IsXQ3()) {
        for (UINT id : {IDC_PAGES_REPLACE_WIPER_BLADE, IDC_PAGES_REPLACE_WIPE_LIQUID,
                        IDC_PAGES_WRINKLE_SENSOR_CHECK, IDC_PAGES_CAP_OPEN, IDC_PAGES_CAP_CLOSE})
            AttachControl<CBmpButton>(id, IDB_BTN_CLEANING, 0, 4);
        // the guidance beside the wiper blade and the wipe liquid, as every other guidance button
        for (UINT id : {IDC_PAGE_MAINTE_PUSHBUTTON_9, IDC_PAGE_MAINTE_PUSHBUTTON_10})
            AttachControl<CBmpButton>(id, IDB_BTN_GUIDE, 0, 4);
    }
    if (auto* list = AttachControl<CMyCombo>(kCarriageList)) {
        for (int i = 0; i < 4; ++i) {
            // The item data goes to the index AddString returns, not to i, so that it stays with
            // its text even if the list sorts its entries.
            const int n = list->AddString(res::Resources::LoadString(static_cast<int>(kCarriageTexts[i])));
            list->SetItemData(n, static_cast<DWORD_PTR>(i));
        }
        // With the first position preselected, the list has a text from the start, and a press on
        // the move button does not run into the empty-text error.
        list->SetCurSel(0);
    }
    AttachControl<CColorStatic>(IDC_DUE_CAP_CLEANING, kBlack, kKey);
    if (IsXQ3()) {
        // The colours are the same as those RefreshPage restores when it hides this mark, so the
        // mark starts in its resting state.
        AttachControl<CBlinkStatic>(IDC_DUE_CLEANING, 1000u, kBlack, kWhite, kBlack, kDue);
        AttachControl<CColorStatic>(IDC_DUE_WIPER_BLADE, kBlack, kKey);
        AttachControl<CColorStatic>(IDC_DUE_WIPE_LIQUID, kBlack, kKey);
    }
    LoadCaption(IDS_MAINTENANCE);
    return TRUE;
}

// Nothing is done on hiding. On showing, the page state is set first and then the due marks are
// read anew from the printer, so marks are brought up to date each time the page appears.
void CPageMainteXQ::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    ShowPageState();
    RefreshPage();
}

bool CPageMainteXQ::SendMainte(uint16_t wCode, uint16_t wParameter) {
    return SendMainteRequest(MainteRequest::XQ, wCode, wParameter);
}

// The record is a member used again for each print, so it is cleared first to keep bytes of the
// previous request out. The code takes two bytes at offset 0 and the parameter one byte at offset
// 2: a call with 7 and 4 writes 7 at 0 and 4 at 2.
bool CPageMainteXQ::SendSpecialPrint(uint16_t wCode, uint8_t nParameter) {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, wCode);
    m_specialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecSpecialPrint(m_specialPrint);
}

// The ink question is decided first, so the tube choice ignores the lock. For cleaning, the
// all-heads choice needs both an XQ3 and the lock as EnableControls last stored it.
bool CPageMainteXQ::AskHeads(bool bInk, int& nParameter) {
    const HeadChoice& choice = bInk                         ? heads::kTubesXQ
                               : IsXQ3() && m_bAllHeadsLock ? heads::kCleanAllXQ
                                                            : heads::kCleanXQ;
    return AskHeadChoice(choice, nParameter);
}

// Works from the text shown in the list. An empty text, which also results when the list window is
// missing, and a text that matches no position get different messages, and in both cases nothing
// is sent. Both rejections are traced with -1.
void CPageMainteXQ::OnBnClickedBtnCarriageMove() {
    std::string text;
    if (CWnd* list = GetDlgItem(static_cast<int>(kCarriageList))) text = list->GetWindowText();
    if (text.empty()) {
        theApp.m_TraceLog.Add("CPageMainteXQ::OnBnClickedBtnCarriageMove", -1, 0);
        PageErrorBox(IDS_ACT_CHOOSE_ONE);
        return;
    }
    const uint16_t code = CarriageCode(text);
    if (code == 0) {
        theApp.m_TraceLog.Add("CPageMainteXQ::OnBnClickedBtnCarriageMove", -1, 0);
        PageErrorBox(IDS_ACT_UNKNOWN_VALUE);
        return;
    }
    // The temporary row gives the move the same path through RunCommand as the table's commands,
    // with the code just found, for example 103 for the platen.
    RunCommand({IDC_MAINTE_CARRIAGE_MOVE, "CPageMainteXQ::OnBnClickedBtnCarriageMove", Guard::None, code, 0});
}

// Switches the command buttons the current model has, then applies the locks from the cached
// printer info. The locks must come last, because the first loop also enables the normal head
// cleaning. Models other than XQ3 leave before the lock part, so their lock flags stay false.
void CPageMainteXQ::EnableControls(BOOL bEnable) {
    for (UINT id :
         {IDC_PAGES_NOZZLE_PRINT, IDC_PAGES_CAP_CLEANING, IDC_PAGES_HEAD_CLEANING_NORMAL, IDC_SVC_CLEANING,
          IDC_SVC_HEAD_WASH, IDC_SVC_INK_FILL, IDC_SVC_REMOVE_INK_IND, IDC_SVC_FILL_CAP, IDC_SVC_HEAD_CHECK,
          IDC_PAGES_HEAD_CLEANING_STRONG, IDC_SVC_NOZZLE_CHECK, IDC_PAGES_INK_CHARGE_FROM_THE,
          IDC_MAINTE_CARRIAGE_MOVE, IDC_PAGES_SHEET_MOUNT_CLEANING})
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(bEnable);
    if (!IsXQ3())
        if (CWnd* p = GetDlgItem(IDC_PAGES_CAP_CLEANING_LIQUID_FILL)) p->EnableWindow(bEnable);
    if (!IsNewLayout())
        if (CWnd* p = GetDlgItem(IDC_PAGES_HEAD_CLEANING_FOR_SERVICE)) p->EnableWindow(bEnable);
    if (!IsXQ3()) return;
    for (UINT id : {IDC_PAGES_REPLACE_WIPER_BLADE, IDC_PAGES_REPLACE_WIPE_LIQUID,
                    IDC_PAGES_WRINKLE_SENSOR_CHECK, IDC_PAGES_CAP_OPEN, IDC_PAGES_CAP_CLOSE})
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(bEnable);
    // The job dialogs take the state as flags, so a dialog opened later starts with what the page
    // last knew.
    m_dlgJobStart.m_bControlsEnabled = bEnable ? 1 : 0;
    m_dlgJobEnd.m_bControlsEnabled = bEnable ? 1 : 0;
    m_bCleanLock = theApp.m_PrinterInfoCache.bytes[92] != 0;
    m_bAllHeadsLock = theApp.m_PrinterInfoCache.bytes[93] != 0;
    // The sense is reversed here: a set lock means the heads can't be selected one by one.
    m_dlgJobStart.m_bSelectHeads = m_bAllHeadsLock ? 0 : 1;
    // This only ever disables. With bEnable false the button is already off, and a missing lock
    // leaves the loop's result standing.
    if (m_bCleanLock)
        if (CWnd* p = GetDlgItem(IDC_PAGES_HEAD_CLEANING_NORMAL)) p->EnableWindow(FALSE);
}

// Has three outcomes: a failed read shows the not-obtained text whatever bDue says, a good read
// without anything due hides the notice, and a due one shows it in the due colour. The failure is
// traced even if the control is missing.
void CPageMainteXQ::DisplayLimit(int r, UINT nStatic, bool bDue) {
    auto* s = Control<CColorStatic>(nStatic);
    if (r != 0) {
        theApp.m_TraceLog.Add("CPageMainteXQ::DisplayLimit", -1, 0);
        if (s) {
            s->SetText(res::Resources::LoadString(IDS_NOT_OBTAINED_2));
            s->SetColors(kBlack, kKey);
            s->ShowWindow(SW_SHOW);
        }
        // The box is kept to a visible page so that a refresh in the background does not interrupt
        // the user. A result of -1 means nothing was obtained; other nonzero results mean that
        // some values were.
        if (IsWindowVisible())
            PageErrorBox(r == -1 ? IDS_FAILED_TO_OBTAIN_THE_NEXT : IDS_SOME_OF_THE_VALUES_RECEIVED);
        return;
    }
    if (!s) return;
    if (!bDue) {
        s->ShowWindow(SW_HIDE);
        return;
    }
    s->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
    // The colours are set again each time because an earlier failed read may have left the notice
    // in the parent's background.
    s->SetColors(kBlack, kDue);
    s->ShowWindow(SW_SHOW);
    s->Invalidate();
}

// Clearing the record first keeps values of an earlier read from passing as new ones when this
// read fails. The same CUsbIf object has to stay in use to the end, since the warning bits are
// taken from its status after the request.
void CPageMainteXQ::RefreshPage() {
    if (!m_pAdjust) return;
    m_pAdjust->Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(*m_pAdjust);
    DisplayLimit(r, IDC_DUE_CAP_CLEANING, GetField(*m_pAdjust, CInfoAdjustXQ::CapCleaningDue) == 1);
    if (!IsXQ3()) return;
    uint32_t flags = 0;
    // Copying avoids an unaligned or wrongly typed read from the byte array. On little-endian
    // Windows the two flags tested below both lie in byte 91, as 0x10 and 0x08.
    std::memcpy(&flags, theApp.m_PrinterInfoCache.bytes + 88, 4);
    m_bCleaningDue = (flags & 0x10000000u) != 0;
    m_bCleaningRecommended = (flags & 0x08000000u) != 0;
    // In demo mode both wiper marks count as due regardless of the warning bits, though a failed
    // read still takes precedence in DisplayLimit.
    const bool warnings = theApp.m_bDemo != 0;
    DisplayLimit(r, IDC_DUE_WIPER_BLADE, warnings || (usb.m_Status.WARNING & 0x40) != 0);
    DisplayLimit(r, IDC_DUE_WIPE_LIQUID, warnings || (usb.m_Status.WARNING & 0x400) != 0);
    auto* mark = Control<CBlinkStatic>(IDC_DUE_CLEANING);
    if (!mark) return;
    // Due is tested before recommended, so when both flags are set the stronger request is shown.
    // This mark does not depend on r, because its flags come from the cache and not from the read
    // above.
    if (m_bCleaningDue) {
        mark->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
        mark->SetBlinkColors(kBlack, kDue, kBlack, kWhite);
        mark->SetBlinkState(1);
        mark->ShowWindow(SW_SHOW);
    } else if (m_bCleaningRecommended) {
        mark->SetText(res::Resources::LoadString(IDS_RECOMMENDED));
        mark->SetBlinkColors(kBlack, kYellow, kBlack, kWhite);
        mark->SetBlinkState(2);
        mark->ShowWindow(SW_SHOW);
    } else {
        mark->SetBlinkState(1);
        mark->SetBlinkColors(kBlack, kWhite, kBlack, kDue);
        mark->ShowWindow(SW_HIDE);
    }
}

// Only XQ3 reads the printer again here. The result is true even when that read fails, since
// RefreshPage returns nothing.
bool CPageMainteXQ::RefreshState() {
    if (IsXQ3()) RefreshPage();
    return true;
}

// On XQ3 the state goes into the job-start dialog and the page's buttons are left alone. On the
// others it goes straight to both buttons.
void CPageMainteXQ::SetJobMaintenanceEnabled(bool bEnabled) {
    if (!IsNewLayout()) return;
    if (IsXQ3()) {
        m_dlgJobStart.m_bStartMainteEnabled = bEnabled ? 1 : 0;
        return;
    }
    // Without this test, enabling would bring back the buttons that OnInitDialog disabled because
    // the add-in is missing.
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) return;
    for (int id : {IDC_PAGES_JOB_START_MAINTENANCE, IDC_PAGES_JOB_END_MAINTENANCE})
        if (CWnd* p = GetDlgItem(id)) p->EnableWindow(bEnabled);
}

void CPageMainteXQ::DisplayDiagnosisScore() {
    if (!IsNewLayout()) return;
    // The bytes hold signed values, so 0xFF becomes -1, meaning no score yet, and is shown as 100
    // with the good face. A byte of 85 is shown as 85 with the fair face.
    const int s = static_cast<int8_t>(theApp.m_PrinterInfoCache.bytes[84]);
    const int month = static_cast<int8_t>(theApp.m_PrinterInfoCache.bytes[83]);
    if (auto* face = Control<CBmpStatic>(IDC_PAGE_MAINTE_STATIC_10)) face->SetBitmap(ScoreFace(s));
    SetDlgItemText(IDC_MAINTE_SCORE, std::to_string(s == -1 ? 100 : s));
    SetDlgItemText(IDC_MAINTE_SCORE_MONTH, std::to_string(month == -1 ? 100 : month));
}

// Byte 0 of the cached printer info decides: zero hides the notice, anything else shows it.
// Nothing is read from the printer here, so the notice is only as fresh as the cache.
void CPageMainteXQ::DisplayJobStartMaintenanceDue() {
    if (!IsNewLayout()) return;
    auto* s = Control<CColorStatic>(IDC_DUE_JOB_START);
    if (!s) return;
    if (theApp.m_PrinterInfoCache.bytes[0] == 0) {
        s->ShowWindow(SW_HIDE);
        return;
    }
    s->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT));
    s->SetColors(kBlack, kDue);
    s->ShowWindow(SW_SHOW);
}

// Works as the job-start notice does, but on byte 4 of the cache.
void CPageMainteXQ::DisplayJobEndMaintenanceDue() {
    if (!IsNewLayout()) return;
    auto* s = Control<CColorStatic>(IDC_DUE_JOB_END);
    if (!s) return;
    if (theApp.m_PrinterInfoCache.bytes[4] == 0) {
        s->ShowWindow(SW_HIDE);
        return;
    }
    s->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT));
    s->SetColors(kBlack, kDue);
    s->ShowWindow(SW_SHOW);
}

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
const std::vector<CPageMainte::Command> kCommands = {
    {10517, "CPageMainteZW::OnBnClickedBtnJobStart", G::None, 90, 0},
    {13610, "CPageMainteZW::OnBnClickedBtnPrtHedCln", G::CleanHeads, 20, 0},
    {13623, "CPageMainteZW::OnBnClickedBtnPrtHedClnHrd", G::CleanHeads, 21, 0},
    {13613, "CPageMainteZW::OnBnClickedBtnExcNozPrt", G::SpecialPrint, 0, 0},
    {13764, "CPageMainteZW::OnBnClickedBtnSheetMountCleaning", G::None, 6, 0},
    {13774, "CPageMainteZW::OnBnClickedBtnCleaningExtraIonizer", G::None, 7, 0},
    {13634, "CPageMainteZW::OnBnClickedBtnChgWipBld", G::None, 60, 0},
    {13637, "CPageMainteZW::OnBnClickedBtnChgWipLqd", G::None, 61, 0},
    {13640, "CPageMainteZW::OnBnClickedBtnChgWipSpo", G::None, 62, 0},
};

// The guidance buttons open manual chapters.
constexpr UINT kPdfGuidance[9][2] = {{13734, 16326}, {13611, 16327}, {13614, 16329},
                                     {13773, 16382}, {13765, 16345}, {13775, 16383},
                                     {13635, 16330}, {13638, 16331}, {13641, 16332}};

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
// the due notices stand on the page until a date colours them
constexpr COLORREF kKey = CColorStatic::kParentBack;
constexpr COLORREF kDue = RGB(255, 99, 71), kYellow = RGB(255, 255, 0), kGreen = RGB(144, 238, 144);
constexpr UINT kMarks[6] = {11467, 13752, 13768, 13636, 13639, 13633};

using Snapshot = UnitStatusSnapshotZW;

uint32_t Level() { return theApp.Kind().FeatureLevel(); }

}  // namespace

const CPageMainteZW::Task CPageMainteZW::kTasks[7] = {
    {384, 0, 0},
    {388, 0, 0},
    {392, 2678400, 2678400},
    {396, 0, 0},
    {400, 604800, 2678400},
    {404, 2678400, 16070400},
    {408, 0, 0},
};

CPageMainteZW::CPageMainteZW() {
    UseTables(kCommands, {});
    for (UINT id : {13205u, 13759u, 13754u, 13713u}) m_vCommandIds.push_back(id);
    MapCommand(IDC_BTN_AUTO_NOZZLE_MAP, BN_CLICKED, [this] { OnBnClickedBtnAutoNozzleMap(); });
    MapCommand(IDC_BTN_HEAD_MAINTE, BN_CLICKED, [this] { OnBnClickedBtnHeadMainte(); });
    for (const auto& g : kPdfGuidance) {
        const int nId = static_cast<int>(g[1]);
        MapCommand(static_cast<int>(g[0]), BN_CLICKED,
                   [this, nId] { theApp.ShowPdf(this, orvn::FromUtf8(m_strCaption), nId); });
    }
    MapCommand(IDC_BTN_USAGE_BMP, BN_CLICKED, [] {
        CDlgPrinterManualZW dlg;
        dlg.DoModal();
    });
    MapCommand(IDC_BTN_MAINTE_HISTORY, BN_CLICKED, [this] { OnBnClickedBtnMainteHistory(); });
    MapCommand(IDC_PAGES_OTHER_MAINTENANCE, BN_CLICKED, [this] { m_dlgMainte.DoModal(); });
}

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
    for (UINT id : {10493u, 13730u, 13771u, 13732u, 11490u, 13733u, 11492u})
        AttachControl<CColorStatic>(id, kBlack, kWhite);
    AttachControl<CColorStatic>(13753, kBlack, RGB(0, 176, 240));
    for (UINT id : kMarks) {
        auto* mark = AttachControl<CBlinkStatic>(id, 1000u, kBlack, kWhite, kBlack, kDue);
        if (mark && id != 13768) {
            mark->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
            mark->SetBlinkState(2);
        }
    }
    AttachControl<CBmpStatic>(13740, 11554);
    AttachControl<CBmpTransStatic>(13750, 11558);
    AttachControl<CBmpTransStatic>(10525, 13780);
    AttachControl<CBmpButton>(10517, 17009, 0, 4);
    for (const auto& g : kPdfGuidance) AttachControl<CBmpButton>(g[0], 38500, 0, 1);
    for (UINT id : {13713u, 13759u, 13754u}) AttachControl<CBmpButton>(id, 17037, 0, 1);
    AttachControl<CBmpButton>(11464, 17038, 0, 1);
    AttachControl<CBmpButton>(13610, 17027, 0, 0);
    AttachControl<CBmpButton>(13623, 17027, 0, 0);
    AttachControl<CBmpButton>(13613, 17002, 0, 0);
    AttachControl<CBmpButton>(13205, 17002, 0, 0);
    for (UINT id : {13764u, 13774u, 13634u, 13637u, 13640u}) AttachControl<CBmpButton>(id, 17009, 0, 0);
    if (!theApp.Kind().HasExtraIonizer()) {
        ShowDlgItem(IDC_PAGES_IONIZER_CLEANING, false);
        ShowDlgItem(IDC_BTN_EXTRA_IONIZER_CLEANING, false);
    }
    if (Level() < 4) {
        ShowDlgItem(IDC_BTN_AUTO_NOZZLE_MAP, false);
        ShowDlgItem(IDC_BTN_AUTO_NOZZLE_MAP_ZW, false);
    }
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        for (const auto& g : kPdfGuidance)
            if (CWnd* p = GetDlgItem(static_cast<int>(g[0]))) p->EnableWindow(FALSE);
        if (CWnd* p = GetDlgItem(IDC_BTN_USAGE_BMP)) p->EnableWindow(FALSE);
    }
    for (UINT id : {11467u, 13752u, 13633u}) ShowDlgItem(id, false);
    ShowDlgItem(IDC_DUE_WIPE_LIQUID, true);
    ShowDlgItem(IDC_DUE_WIPER_SPONGE, true);
    if (Level() < 2) ShowDlgItem(IDC_DUE_SHEET_MOUNT_CLEANING, false);
    LoadCaption(IDS_MAINTENANCE);
    return TRUE;
}

void CPageMainteZW::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    m_nDateOrder = theApp.GetDateFormat();
    CInfoPrinterZW printer;
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetPrinterInfo(printer);
    ReportRead(r, "CPageMainteZW::OnShowWindow", IDS_FAILED_TO_OBTAIN_THE_PRINTER);
    if (r == -1) printer.Clear();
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

bool CPageMainteZW::AskHeads(bool /*bInk*/, int& nParameter) {
    return AskHeadChoice(m_bAllHeadsLock ? heads::kCleanAllGroupZW : heads::kCleanGroupZW, nParameter);
}

void CPageMainteZW::OnBnClickedBtnAutoNozzleMap() {
    int mask = 0;
    if (!AskHeadChoice(heads::kAutoNozzleMapZW, mask)) return;
    m_offlinePrintZW.SetAutoNozzleMap(static_cast<uint8_t>(mask));
    CUsbIf usb(theApp.m_nCurDevice);
    ReportRequest(usb.ExecOfflinePrintZW(m_offlinePrintZW), "CPageMainteZW::OnBnClickedBtnAutoNozzleMap",
                  Request::Print, m_offlinePrintZW.GetUInt16(0));
}

void CPageMainteZW::EnableControls(BOOL bEnable) {
    Snapshot snap;
    m_bCleanLock = snap.b[Snapshot::kCleanLock] != 0;
    m_bAllHeadsLock = snap.b[Snapshot::kAllHeads] != 0;
    for (UINT id :
         {10517u, 13623u, 13613u, 13205u, 13759u, 13754u, 13764u, 13634u, 13637u, 13640u, 13713u, 13774u})
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(bEnable);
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

void CPageMainteZW::DueMark(UINT nStatic, UINT nTextId, COLORREF clrBack) {
    m_bAttention = true;
    auto* mark = Control<CBlinkStatic>(nStatic);
    if (!mark) return;
    mark->SetText(res::Resources::LoadString(static_cast<int>(nTextId)));
    mark->SetBlinkColors(kBlack, kWhite, kBlack, clrBack);
    mark->SetBlinkState(2);
    mark->ShowWindow(SW_SHOW);
}

void CPageMainteZW::HideMark(UINT nStatic) {
    auto* mark = Control<CBlinkStatic>(nStatic);
    if (!mark) return;
    mark->SetBlinkState(1);
    mark->ShowWindow(SW_HIDE);
}

void CPageMainteZW::Counter(int r, UINT nStatic, const char* pszTrace, int nRemaining) {
    auto* s = Control<CBlinkStatic>(nStatic);
    if (r != 0) {
        theApp.m_TraceLog.Add(pszTrace, -1, 0);
        if (!s) return;
        s->SetText(res::Resources::LoadString(IDS_NOT_OBTAINED_2));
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

bool CPageMainteZW::UpdatePage() {
    if (!m_pAdjust) return false;
    m_pAdjust->Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(*m_pAdjust);
    ReportRead(r, "CPageMainteZW::UpdatePage", IDS_MECHA_READ_FAILED);
    if (r == 0) m_bAttention = false;
    Snapshot snap;
    const bool recommended = (snap.Int32(Snapshot::kFlags) & 0x8000) != 0;
    int elapsed[7];
    for (int i = 0; i < 7; ++i) elapsed[i] = m_pAdjust->GetInt32(kTasks[i].nOffset);
    const uint32_t now = static_cast<uint32_t>(GetUnixTime());
    for (int i = 0; i < 7; ++i) {
        if (r < 0)
            m_aHistory[i] = m_nDateOrder != 0 ? L"--/--/---- --:--" : L"----/--/-- --:--";
        else
            theApp.FormatLocalDateTime(m_nDateOrder, now - static_cast<uint32_t>(elapsed[i]), m_aHistory[i]);
    }
    SetDlgItemText(IDC_LAST_CLEANING_DATE, orvn::ToUtf8(m_aHistory[1]));
    const bool warnings = theApp.m_bDemo != 0 || theApp.m_strCurDevice == L"VRQKT-2200";
    if (r == 0 && recommended)
        DueMark(IDC_DUE_CLEANING, IDS_RECOMMENDED, kYellow);
    else if (r == 0 && warnings && (theApp.m_bDemo || (usb.m_Status.WARNING & 0x1000) != 0))
        DueMark(IDC_DUE_CLEANING, IDS_PLEASE_CARRY_IT_OUT_2, kDue);
    else
        HideMark(IDC_DUE_CLEANING);
    const bool shortInterval = (m_nIntervalByte & 0x10) != 0;
    auto remaining = [&](int task) {
        const Task& t = kTasks[task];
        return (shortInterval ? t.nIntervalShort : t.nInterval) - elapsed[task];
    };
    Counter(r, 13768, "CPageMainteZW::DisplayLimitSheetMount", remaining(2));
    Counter(r, 13636, "CPageMainteZW::DisplayLimitWipeCleaningLiquid", remaining(4));
    Counter(r, 13639, "CPageMainteZW::DisplayLimitWipeSponge", remaining(5));
    if (r == 0 && (theApp.m_bDemo || (usb.m_Status.WARNING & 0x40) != 0))
        DueMark(IDC_DUE_WIPER_BLADE, IDS_PLEASE_CARRY_IT_OUT_2, kDue);
    else
        HideMark(IDC_DUE_WIPER_BLADE);
    if (r == 0 && elapsed[0] > 72000)
        DueMark(IDC_DUE_JOB_START, IDS_PLEASE_CARRY_IT_OUT_2, kDue);
    else
        HideMark(IDC_DUE_JOB_START);
    return r >= 0;
}

void CPageMainteZW::RefreshPage() {
    if (UpdatePage()) NotifyPanel();
}

bool CPageMainteZW::RefreshState() { return UpdatePage(); }

void CPageMainteZW::DisplayDiagnosisScore() {
    Snapshot snap;
    const int rate = snap.Int32(Snapshot::kRate);
    if (auto* face = Control<CBmpStatic>(13740)) face->SetBitmap(ScoreFace(rate > 89 ? 90 : rate));
    const int shown = static_cast<int8_t>(rate);
    SetDlgItemText(IDC_MAINTE_SCORE, std::to_string(shown == -1 ? 100 : shown));
}

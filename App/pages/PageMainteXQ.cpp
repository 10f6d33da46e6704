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
const std::vector<CPageMainte::Command> kCommands = {
    {13607, "CPageMainteXQ::OnBnClickedBtnClnCapUnt", G::None, 0, 0},
    {13610, "CPageMainteXQ::OnBnClickedBtnPrtHedCln", G::CleanHeads, 20, 0},
    {13623, "CPageMainteXQ::OnBnClickedBtnPrtHedClnHrd", G::CleanHeads, 21, 0},
    {13613, "CPageMainteXQ::OnBnClickedBtnExcNozPrt", G::SpecialPrint, 7, 4},
    {13650, "CPageMainteXQ::OnBnClickedBtnChkNoz", G::SpecialPrint, 0, 4},
    {13615, "CPageMainteXQ::OnBnClickedBtnSvcCln", G::Confirm, 1, 0},
    {13617, "CPageMainteXQ::OnBnClickedBtnHedWsh", G::Confirm, 2, 0},
    {13619, "CPageMainteXQ::OnBnClickedBtnFilInk", G::Confirm, 40, 0},
    {13703, "CPageMainteXQ::OnBnClickedBtnChargePack", G::InkHeads, 41, 0},
    {13629, "CPageMainteXQ::OnBnClickedBtnRmvInk", G::InkHeads, 42, 0},
    {13625, "CPageMainteXQ::OnBnClickedBtnFilCap", G::None, 3, 0},
    {13627, "CPageMainteXQ::OnBnClickedBtnChkHed", G::None, 5, 0},
    {13701, "CPageMainteXQ::OnBnClickedBtnCapCL", G::Confirm, 4, 0},
    {13705, "CPageMainteXQ::OnBnClickedBtnHeadClnSvc", G::Confirm, 6, 0},
    {13634, "CPageMainteXQ::OnBnClickedBtnExchangeWiperBlade", G::None, 60, 0},
    {13637, "CPageMainteXQ::OnBnClickedBtnExchangeWiperLiquid", G::None, 61, 0},
    {13681, "CPageMainteXQ::OnBnClickedBtnCapOpen", G::None, 50, 0},
    {13682, "CPageMainteXQ::OnBnClickedBtnCapClose", G::None, 51, 0},
    {13685, "CPageMainteXQ::OnBnClickedBtnCheckJamSensor", G::None, 90, 0},
};

const std::vector<CPageMainte::Guidance> kGuidance = {
    {11406, 21107, 21107}, {11407, 21108, 21110}, {11408, 21111, 21114}, {11454, 21115, 21119},
    {11455, 21120, 21129}, {11456, 21130, 21134}, {13608, 21135, 21142}, {13614, 21143, 21145},
    {13635, 21108, 21110}, {13638, 21111, 21114}, {13611, 0, 0},         {13616, 0, 0},
    {13618, 0, 0},         {13620, 0, 0},         {13624, 0, 0},         {13626, 0, 0},
    {13630, 0, 0},         {13651, 0, 0},         {13702, 0, 0},         {13704, 0, 0},
    {13706, 0, 0},
};

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
// the due notices stand on the page until a date colours them
constexpr COLORREF kKey = CColorStatic::kParentBack;
constexpr COLORREF kDue = RGB(255, 99, 71), kYellow = RGB(255, 255, 0);
constexpr UINT kCarriageList = 13708;
constexpr UINT kCarriageTexts[4] = {13709, 13710, 13711, 13712};

uint32_t Level() { return theApp.Kind().FeatureLevel(); }

}  // namespace

bool CPageMainteXQ::IsXQ3() { return theApp.Kind().IsXQ3(); }

bool CPageMainteXQ::IsNewLayout() { return Level() != 0; }

int CPageMainteXQ::ScoreFace(int s) {
    if (s >= 90 || s == -1) return 11554;
    if (s >= 80) return 11555;
    if (s >= 60) return 11556;
    return 11557;
}

uint16_t CPageMainteXQ::CarriageCode(const std::string& strText) {
    for (int i = 0; i < 4; ++i)
        if (strText == res::Resources::LoadString(static_cast<int>(kCarriageTexts[i])))
            return static_cast<uint16_t>(100 + i);
    return 0;
}

CPageMainteXQ::CPageMainteXQ() {
    UseTables(kCommands, kGuidance);
    m_vCommandIds.push_back(13707);
    m_vCommandIds.push_back(13739);
    MapCommand(IDC_MAINTE_CARRIAGE_MOVE, BN_CLICKED, [this] { OnBnClickedBtnCarriageMove(); });
    MapCommand(IDC_PAGES_SHEET_MOUNT_CLEANING, BN_CLICKED, [this] {
        const Command sheet{13739, "CPageMainteXQ::OnBnClickedBtnSheetMtCln", Guard::None,
                            static_cast<uint16_t>(IsXQ3() ? 6 : 1013), 0};
        RunCommand(sheet);
    });
    MapCommand(IDC_PAGES_JOB_START_MAINTENANCE, BN_CLICKED, [this] {
        if (IsXQ3()) {
            m_dlgJobStart.DoModal();
            return;
        }
        const auto& m = theApp.m_strCurDevice;
        ShowPhaseGuidance(m == L"VRQKT-4300" || m == L"VRQKT-4100" ? 111 : 100);
    });
    MapCommand(IDC_PAGES_JOB_END_MAINTENANCE, BN_CLICKED, [this] {
        if (IsXQ3()) {
            m_dlgJobEnd.DoModal();
            return;
        }
        ShowPhaseGuidance(101);
    });
    MapCommand(IDC_BTN_USAGE_BMP, BN_CLICKED, [] {
        CDlgPrinterManualXQ3 dlg;
        dlg.DoModal();
    });
}

CPageMainteXQ::~CPageMainteXQ() = default;

void CPageMainteXQ::ShowPhaseGuidance(int nSet) {
    CDlgGidWmpPhase dlg;
    dlg.SetPhaseSet(nSet);
    dlg.DoModal();
}

BOOL CPageMainteXQ::OnInitDialog() {
    CPage::OnInitDialog();
    m_pAdjust = std::make_unique<CInfoAdjustXQ>();
    const UINT pictures[6][2] = {{11430, 17001}, {11431, 17018}, {11432, 17019},
                                 {11457, 17022}, {11458, 17023}, {11459, 17024}};
    for (const auto& p : pictures) AttachControl<CBmpTransStatic>(p[0], static_cast<int>(p[1]));
    const bool addIn = theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability);
    if (IsNewLayout()) {
        AttachControl<CBmpButton>(13739, 17009, 0, 4);
        AttachControl<CBmpButton>(13734, 17006, 0, 0);
        AttachControl<CBmpButton>(13736, 17006, 0, 0);
        if (!addIn) {
            if (IsXQ3()) {
                if (CWnd* p = GetDlgItem(IDC_BTN_USAGE_BMP)) p->EnableWindow(FALSE);
            } else {
                for (int id : {13734, 13736})
                    if (CWnd* p = GetDlgItem(id)) p->EnableWindow(FALSE);
            }
        }
        for (UINT id : {11467u, 11468u}) {
            AttachControl<CColorStatic>(id, kBlack, kKey);
            ShowDlgItem(id, false);
        }
        for (UINT id : {13735u, 13737u, 10510u, 10493u, 13730u, 13732u, 11490u, 13733u, 11492u})
            AttachControl<CColorStatic>(id, kBlack, kWhite);
        AttachControl<CBmpStatic>(13740, 11554);
        AttachControl<CBmpStatic>(13750, IsXQ3() ? 11560 : 11550);
        AttachControl<CBmpStatic>(13751, 11551);
    } else {
        for (UINT id : {11406u, 11407u, 11408u, 11454u, 11455u, 11456u, 13706u})
            AttachControl<CBmpButton>(id, 17006, 0, 4);
        AttachControl<CBmpButton>(13705, 17009, 0, 4);
    }
    if (IsXQ3()) {
        AttachControl<CColorStatic>(13771, kBlack, kWhite);
        AttachControl<CBmpButton>(11464, 17038, 0, 1);
        AttachControl<CBmpTransStatic>(10525, 13781);
    }
    for (UINT id :
         {13614u, 13651u, 13608u, 13611u, 13616u, 13618u, 13620u, 13630u, 13626u, 13624u, 13702u, 13704u})
        AttachControl<CBmpButton>(id, 17006, 0, 4);
    AttachControl<CBmpButton>(13613, 17002, 0, 4);
    AttachControl<CBmpButton>(13650, 17002, 0, 4);
    AttachControl<CBmpButton>(13703, 17027, 0, 4);
    for (UINT id : {13610u, 13629u, 13623u, 13607u, 13615u, 13617u, 13619u, 13625u, 13627u, 13701u, 13707u})
        AttachControl<CBmpButton>(id, 17009, 0, 4);
    if (IsXQ3()) {
        for (UINT id : {13634u, 13637u, 13685u, 13681u, 13682u}) AttachControl<CBmpButton>(id, 17009, 0, 4);
        // the guidance beside the wiper blade and the wipe liquid, as every other guidance button
        for (UINT id : {13635u, 13638u}) AttachControl<CBmpButton>(id, 17006, 0, 4);
    }
    if (auto* list = AttachControl<CMyCombo>(kCarriageList)) {
        for (int i = 0; i < 4; ++i) {
            const int n = list->AddString(res::Resources::LoadString(static_cast<int>(kCarriageTexts[i])));
            list->SetItemData(n, static_cast<DWORD_PTR>(i));
        }
        list->SetCurSel(0);
    }
    AttachControl<CColorStatic>(13606, kBlack, kKey);
    if (IsXQ3()) {
        AttachControl<CBlinkStatic>(13752, 1000u, kBlack, kWhite, kBlack, kDue);
        AttachControl<CColorStatic>(13633, kBlack, kKey);
        AttachControl<CColorStatic>(13636, kBlack, kKey);
    }
    LoadCaption(IDS_MAINTENANCE);
    return TRUE;
}

void CPageMainteXQ::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (!bShow) return;
    ShowPageState();
    RefreshPage();
}

bool CPageMainteXQ::SendMainte(uint16_t wCode, uint16_t wParameter) {
    return SendMainteRequest(MainteRequest::XQ, wCode, wParameter);
}

bool CPageMainteXQ::SendSpecialPrint(uint16_t wCode, uint8_t nParameter) {
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, wCode);
    m_specialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecSpecialPrint(m_specialPrint);
}

bool CPageMainteXQ::AskHeads(bool bInk, int& nParameter) {
    const HeadChoice& choice = bInk                         ? heads::kTubesXQ
                               : IsXQ3() && m_bAllHeadsLock ? heads::kCleanAllXQ
                                                            : heads::kCleanXQ;
    return AskHeadChoice(choice, nParameter);
}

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
    RunCommand({13707, "CPageMainteXQ::OnBnClickedBtnCarriageMove", Guard::None, code, 0});
}

void CPageMainteXQ::EnableControls(BOOL bEnable) {
    for (UINT id : {13613u, 13607u, 13610u, 13615u, 13617u, 13619u, 13629u, 13625u, 13627u, 13623u, 13650u,
                    13703u, 13707u, 13739u})
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(bEnable);
    if (!IsXQ3())
        if (CWnd* p = GetDlgItem(IDC_PAGES_CAP_CLEANING_LIQUID_FILL)) p->EnableWindow(bEnable);
    if (!IsNewLayout())
        if (CWnd* p = GetDlgItem(IDC_PAGES_HEAD_CLEANING_FOR_SERVICE)) p->EnableWindow(bEnable);
    if (!IsXQ3()) return;
    for (UINT id : {13634u, 13637u, 13685u, 13681u, 13682u})
        if (CWnd* p = GetDlgItem(static_cast<int>(id))) p->EnableWindow(bEnable);
    m_dlgJobStart.m_bControlsEnabled = bEnable ? 1 : 0;
    m_dlgJobEnd.m_bControlsEnabled = bEnable ? 1 : 0;
    m_bCleanLock = theApp.m_PrinterInfoCache.bytes[92] != 0;
    m_bAllHeadsLock = theApp.m_PrinterInfoCache.bytes[93] != 0;
    m_dlgJobStart.m_bSelectHeads = m_bAllHeadsLock ? 0 : 1;
    if (m_bCleanLock)
        if (CWnd* p = GetDlgItem(IDC_PAGES_HEAD_CLEANING_NORMAL)) p->EnableWindow(FALSE);
}

void CPageMainteXQ::DisplayLimit(int r, UINT nStatic, bool bDue) {
    auto* s = Control<CColorStatic>(nStatic);
    if (r != 0) {
        theApp.m_TraceLog.Add("CPageMainteXQ::DisplayLimit", -1, 0);
        if (s) {
            s->SetText(res::Resources::LoadString(IDS_NOT_OBTAINED_2));
            s->SetColors(kBlack, kKey);
            s->ShowWindow(SW_SHOW);
        }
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
    s->SetColors(kBlack, kDue);
    s->ShowWindow(SW_SHOW);
    s->Invalidate();
}

void CPageMainteXQ::RefreshPage() {
    if (!m_pAdjust) return;
    m_pAdjust->Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(*m_pAdjust);
    DisplayLimit(r, IDC_DUE_CAP_CLEANING, m_pAdjust->GetInt32(344) == 1);
    if (!IsXQ3()) return;
    uint32_t flags = 0;
    std::memcpy(&flags, theApp.m_PrinterInfoCache.bytes + 88, 4);
    m_bCleaningDue = (flags & 0x10000000u) != 0;
    m_bCleaningRecommended = (flags & 0x08000000u) != 0;
    const bool warnings = theApp.m_bDemo != 0;
    DisplayLimit(r, IDC_DUE_WIPER_BLADE, warnings || (usb.m_Status.WARNING & 0x40) != 0);
    DisplayLimit(r, IDC_DUE_WIPE_LIQUID, warnings || (usb.m_Status.WARNING & 0x400) != 0);
    auto* mark = Control<CBlinkStatic>(13752);
    if (!mark) return;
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

bool CPageMainteXQ::RefreshState() {
    if (IsXQ3()) RefreshPage();
    return true;
}

void CPageMainteXQ::SetJobMaintenanceEnabled(bool bEnabled) {
    if (!IsNewLayout()) return;
    if (IsXQ3()) {
        m_dlgJobStart.m_bStartMainteEnabled = bEnabled ? 1 : 0;
        return;
    }
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) return;
    for (int id : {13734, 13736})
        if (CWnd* p = GetDlgItem(id)) p->EnableWindow(bEnabled);
}

void CPageMainteXQ::DisplayDiagnosisScore() {
    if (!IsNewLayout()) return;
    const int s = static_cast<int8_t>(theApp.m_PrinterInfoCache.bytes[84]);
    const int month = static_cast<int8_t>(theApp.m_PrinterInfoCache.bytes[83]);
    if (auto* face = Control<CBmpStatic>(13740)) face->SetBitmap(ScoreFace(s));
    SetDlgItemText(IDC_MAINTE_SCORE, std::to_string(s == -1 ? 100 : s));
    SetDlgItemText(IDC_MAINTE_SCORE_MONTH, std::to_string(month == -1 ? 100 : month));
}

void CPageMainteXQ::DisplayJobStartMaintenanceDue() {
    if (!IsNewLayout()) return;
    auto* s = Control<CColorStatic>(11467);
    if (!s) return;
    if (theApp.m_PrinterInfoCache.bytes[0] == 0) {
        s->ShowWindow(SW_HIDE);
        return;
    }
    s->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT));
    s->SetColors(kBlack, kDue);
    s->ShowWindow(SW_SHOW);
}

void CPageMainteXQ::DisplayJobEndMaintenanceDue() {
    if (!IsNewLayout()) return;
    auto* s = Control<CColorStatic>(11468);
    if (!s) return;
    if (theApp.m_PrinterInfoCache.bytes[4] == 0) {
        s->ShowWindow(SW_HIDE);
        return;
    }
    s->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT));
    s->SetColors(kBlack, kDue);
    s->ShowWindow(SW_SHOW);
}

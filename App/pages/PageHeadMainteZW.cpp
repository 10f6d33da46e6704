// The ZW head maintenance page.
#include "pages/PageHeadMainteZW.h"

#include <algorithm>

#include "controls/BmpButton.h"
#include "controls/BmpTransStatic.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelectBaseZW.h"
#include "pages/PageMainte.h"
#include "platform/ui/WaitCursor.h"
#include "records/InfoHeadZW.h"
#include "records/InfoSetHead.h"
#include "res/named_ids.h"

namespace {

const CPageHeadMainte::Layout kLayoutZW{28, 32, 60, 82, 508};

const std::vector<CPageHeadMainte::HeadRow> kRows = {
    {0, 11115, 14433, 14439, 14434, 14440, 14526, 13207, 13277},
    {1, 11114, 14431, 14441, 14432, 14442, 14516, 13217, 13278},
    {2, 11112, 14421, 14445, 14422, 14446, 14496, 13227, 13279},
    {3, 11110, 14405, 14409, 14406, 14410, 14476, 13237, 13280},
    {4, 11113, 14429, 14443, 14430, 14444, 14506, 13247, 13281},
    {5, 11111, 14419, 14447, 14420, 14448, 14486, 13257, 13282},
    {6, 11116, 14556, 14557, 14558, 14559, 14546, 13267, 13283},
};

const CPageHeadMainte::Label kLabels[7] = {
    {16104, 0x000000, 0xFFFF00}, {16105, 0x000000, 0xFF00FF}, {16102, 0xFFFFFF, 0xFF0000},
    {16100, 0x000000, 0x00FFFF}, {16103, 0xFFFFFF, 0x000000}, {16101, 0x000000, 0x0000FF},
    {16106, 0x000000, 0x5F5F5F},
};

uint32_t Level() { return theApp.Kind().FeatureLevel(); }

}  // namespace

CPageHeadMainteZW::CPageHeadMainteZW() : CPageHeadMainteXQ(kRows, kLayoutZW) {
    m_vSetCommands = {14466, 13205, 14436, 14435, 14560};
    MapCommand(IDC_BTN_NOZ_PRT, BN_CLICKED, [this] {
        SendCommand(SendSpecialPrint(0, 0, true), "OnBnClickedBtnNozPrt", Request::SpecialPrint, 0);
    });
    MapCommand(IDC_BTN_CHK_NOZ, BN_CLICKED, [this] {
        SendCommand(SendSpecialPrint(100, 0, true), "OnBnClickedBtnChkNoz", Request::SpecialPrint, 100);
    });
    MapCommand(IDC_BTN_STR_HED_CHG, BN_CLICKED, [this] {
        CUsbIf usb(theApp.m_nCurDevice);
        SendCommand(usb.ExecMaintenanceZW(63, 0), "OnBnClickedBtnStrHedChg", Request::Mainte, 63);
    });
    MapCommand(IDC_BTN_AUTO_NOZZLE_MAP, BN_CLICKED, [this] { OnBnClickedBtnAutoNozzleMap(); });
    MapCommand(IDC_BTN_NOZZLE_PRINT_GUIDE, BN_CLICKED, [] { CPageMainte::ShowEmptyGuidance(); });
    for (const HeadRow& row : kRows) {
        MapCommandRange(static_cast<int>(row.nLockBox), static_cast<int>(row.nLockBox + 9), BN_CLICKED,
                        [this](int) { ApplyEntryRule(); });
        MapCommandRange(static_cast<int>(row.nNozzle), static_cast<int>(row.nNozzle + 9), EN_CHANGE,
                        [this](int) { ApplyLockBoxRule(); });
    }
}

void CPageHeadMainteZW::CreateRecords() {
    m_pHeadInfo = std::make_unique<CInfoHeadZW>();
    m_pSetRef = std::make_unique<CInfoSetHeadZW>();
    m_pSetWork = std::make_unique<CInfoSetHeadZW>();
}

CPageHeadMainte::Label CPageHeadMainteZW::LabelOf(size_t nRow) const { return kLabels[nRow]; }

BOOL CPageHeadMainteZW::OnInitDialog() {
    CPageHeadMainte::OnInitDialog();
    for (const HeadRow& row : m_vRows) AttachControl<CBmpTransStatic>(row.nLockIcon, 13206);
    AttachControl<CBmpButton>(13205, 17002, 0, 0);
    if (Level() < 4) {
        ShowDlgItem(IDC_BTN_AUTO_NOZZLE_MAP, false);
        for (const HeadRow& row : m_vRows) {
            ShowDlgItem(row.nLockIcon, false);
            for (UINT k = 0; k < 10; ++k) ShowDlgItem(row.nLockBox + k, false);
        }
    }
    m_bInitialized = true;
    return TRUE;
}

bool CPageHeadMainteZW::LockRulesApply() const { return m_bInitialized && Level() >= 4; }

void CPageHeadMainteZW::ApplyEntryRule() {
    if (!LockRulesApply()) return;
    for (const HeadRow& row : m_vRows)
        for (UINT k = 0; k < 10; ++k)
            if (CWnd* e = GetDlgItem(static_cast<int>(row.nNozzle + k)))
                e->EnableWindow(!IsLocked(row.nLockBox + k));
}

void CPageHeadMainteZW::ApplyLockBoxRule() {
    if (!LockRulesApply()) return;
    for (const HeadRow& row : m_vRows)
        for (UINT k = 0; k < 10; ++k)
            if (CWnd* b = GetDlgItem(static_cast<int>(row.nLockBox + k)))
                b->EnableWindow(EntryValue(row.nNozzle + k) != 0);
}

void CPageHeadMainteZW::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    if (bShow) {
        ShowPageState();
        if (theApp.m_nInkColors == 6) {
            const HeadRow& gy = m_vRows.back();
            if (IsMainteView())
                for (UINT id : {gy.nOffsetA, gy.nOffsetASpin, gy.nOffsetB, gy.nOffsetBSpin})
                    ShowDlgItem(id, false);
            for (UINT k = 0; k < 10; ++k) {
                ShowDlgItem(gy.nNozzle + k, false);
                ShowDlgItem(gy.nLockBox + k, false);
            }
            ShowDlgItem(gy.nLockIcon, false);
            ShowDlgItem(gy.nLabel, false);
        }
        if (OutputHeadData() == -1) return;
    }
    ApplyEntryRule();
    ApplyLockBoxRule();
}

void CPageHeadMainteZW::EnableControls(BOOL bEnable) {
    CPageHeadMainte::EnableControls(bEnable);
    if (bEnable && m_bRefreshPending) {
        OutputHeadData();
        m_bRefreshPending = false;
    }
}

void CPageHeadMainteZW::TidyNozzleMap(std::array<Entry, 10>& e) {
    for (size_t j = 0; j + 1 < e.size(); ++j)
        for (size_t k = j + 1; k < e.size(); ++k) {
            if (e[j].nNumber != e[k].nNumber) continue;
            if (e[j].bLocked)
                e[k] = {0, false};
            else
                e[j] = {0, false};
        }
    std::stable_sort(e.begin(), e.end(), [](const Entry& a, const Entry& b) {
        if (a.bLocked != b.bLocked) return a.bLocked;
        if ((a.nNumber == 0) != (b.nNumber == 0)) return b.nNumber == 0;
        return a.nNumber < b.nNumber;
    });
}

void CPageHeadMainteZW::TidyNozzleMaps() {
    for (const HeadRow& row : m_vRows) {
        std::array<Entry, 10> e{};
        for (UINT k = 0; k < 10; ++k) e[k] = {EntryValue(row.nNozzle + k), IsLocked(row.nLockBox + k)};
        TidyNozzleMap(e);
        for (UINT k = 0; k < 10; ++k) {
            SetEntryValue(row.nNozzle + k, e[k].nNumber);
            SetLocked(row.nLockBox + k, e[k].bLocked);
        }
    }
    ApplyEntryRule();
}

void CPageHeadMainteZW::OnBnClickedBtnSet() {
    SetRedraw(FALSE);
    TidyNozzleMaps();
    CWaitCursor wait;
    SetPageData("CPageHeadMainteXQ::OnBnClickedBtnSet", 14470);
    SetRedraw(TRUE);
    Invalidate();
}

void CPageHeadMainteZW::OnBnClickedBtnAutoNozzleMap() {
    CDlgColorSelectAutoNozzleMapZW dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = 16152;
    dlg.m_nMessageId = 16153;
    if (dlg.DoModal() != IDOK) return;
    m_OfflinePrintZW.Clear();
    if (!SendHeadPattern(101, dlg.m_nSelectMask, "CPageHeadMainteZW::OnBnClickedBtnAutoNozzleMap")) return;
    m_bRefreshPending = true;
    LockOperations();
}

void CPageHeadMainteZW::OnBnClickedBtnChkHedChg() {
    m_OfflinePrintZW.Clear();
    CDlgColorSelectHeadChangeZW dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = 16152;
    dlg.m_nMessageId = 16153;
    if (dlg.DoModal() != IDOK) return;
    SendHeadPattern(100, dlg.m_nSelectMask, "CPageHeadMainteZW::OnBnClickedBtnChkHedChg");
    LockOperations();
}

bool CPageHeadMainteZW::SendHeadPattern(uint16_t wKind, int nMask, const char* pszTrace) {
    m_OfflinePrintZW.SetUInt16(0, wKind);
    m_OfflinePrintZW.SetUInt32(2, 3);
    m_OfflinePrintZW.SetUInt8(6, static_cast<uint8_t>(nMask));
    m_OfflinePrintZW.SetUInt8(7, 1);
    m_OfflinePrintZW.SetUInt8(9, 1);
    m_OfflinePrintZW.SetUInt32(10, 400);
    m_OfflinePrintZW.SetUInt16(14, 1);
    CUsbIf usb(theApp.m_nCurDevice);
    if (usb.ExecOfflinePrintZW(m_OfflinePrintZW)) return true;
    theApp.m_TraceLog.Add(pszTrace, -1, 0);
    ShowPrintError(wKind);
    return false;
}

// The ZW printer information page.
#include "pages/PagePrinterInfoZW.h"

#include <algorithm>
#include <memory>

#include "controls/BmpButton.h"
#include "controls/BmpTransStatic.h"
#include "controls/ColorStatic.h"
#include "controls/MyCheck.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "core/ViewHost.h"
#include "logs/DlgLogSave.h"
#include "logs/DlgMainteLog.h"
#include "logs/LogStringPlotterZW.h"
#include "pages/PageText.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "res/named_ids.h"

namespace {

// {string, text, back} per row Lc, Lm, C, Y, K, M, Gy.
struct LabelColour {
    UINT nString;
    COLORREF clrText, clrBack;
};
const LabelColour kLabels[7] = {{16104, 0x000000, 0xFFFF00}, {16105, 0x000000, 0xFF00FF},
                                {16102, 0xFFFFFF, 0xFF0000}, {16100, 0x000000, 0x00FFFF},
                                {16103, 0xFFFFFF, 0x000000}, {16101, 0x000000, 0x0000FF},
                                {16106, 0x000000, 0x5F5F5F}};
constexpr UINT kUsageLog = 38751, kTrafficLabel = 14197, kTrafficCheck = 14198, kLogButton = 14018;

}  // namespace

const CPagePrinterInfoZW::Row CPagePrinterInfoZW::kRows[7] = {
    {0, 14020, 14021, 14022, 12872, 12873, 14067, 12851, 12859, 12867, 14043, 14049, 14055, 14061, 14073,
     14079, 14085, 12912, 11115},
    {1, 14024, 14025, 14026, 12874, 12875, 14068, 12850, 12858, 12866, 14044, 14050, 14056, 14062, 14074,
     14080, 14095, 12922, 11114},
    {2, 14032, 14033, 14034, 12876, 12877, 14070, 12848, 12856, 12864, 14046, 14052, 14058, 14064, 14076,
     14082, 14115, 12932, 11112},
    {3, 14040, 14041, 14042, 12878, 12879, 14072, 12846, 12854, 12862, 14048, 14054, 14060, 14066, 14078,
     14084, 14135, 12942, 11110},
    {4, 14028, 14029, 14030, 12880, 12881, 14069, 12849, 12857, 12865, 14045, 14051, 14057, 14063, 14075,
     14081, 14105, 12952, 11113},
    {5, 14036, 14037, 14038, 12882, 12883, 14071, 12847, 12855, 12863, 14047, 14053, 14059, 14065, 14077,
     14083, 14125, 12962, 11111},
    {6, 12805, 12806, 12807, 12884, 12885, 12820, 12852, 12860, 12868, 12812, 12814, 12816, 12818, 12822,
     12824, 12826, 12972, 11116},
};

uint32_t CPagePrinterInfoZW::Capability() { return theApp.m_dwCapability; }

CPagePrinterInfoZW::CPagePrinterInfoZW() {
    MapCommand(static_cast<int>(kUsageLog), BN_CLICKED, [this] { OnBnClickedBtnUsageLog(); });
    MapCommand(static_cast<int>(kTrafficCheck), BN_CLICKED, [this] { OnBnClickedChkTrafficSign(); });
}

size_t CPagePrinterInfoZW::UsedRows() const {
    return static_cast<size_t>(std::clamp(theApp.m_nInkColors, 0, 7));
}

BOOL CPagePrinterInfoZW::SetupControls() {
    for (UINT id : {14179u, 12796u})
        if (auto* c = AttachControl<CMyCheck>(id)) c->SetCheck(BST_CHECKED);
    for (size_t i = 0; i < 7; ++i) {
        const Row& r = kRows[i];
        AttachControl<CBmpTransStatic>(13277 + static_cast<UINT>(i), 13206);
        for (UINT label : {r.nLabel, r.nLabel + 8, r.nLabel + 16})
            if (auto* l = AttachControl<CColorStatic>(label, kLabels[i].clrText, kLabels[i].clrBack))
                l->SetText(res::Resources::LoadString(static_cast<int>(kLabels[i].nString)));
    }
    AttachControl<CBmpButton>(kUsageLog, 17057, 0, 4);
    AttachControl<CBmpButton>(12871, 17037, 0, 1);
    if (auto* c = AttachControl<CMyCheck>(kTrafficCheck)) c->SetCheck(BST_UNCHECKED);
    ShowDlgItem(kTrafficLabel, false);
    ShowDlgItem(kTrafficCheck, false);
    return FALSE;
}

void CPagePrinterInfoZW::RefreshPage() {
    OutputDeviceData();
    OutputHeadData();
    if (theApp.m_nViewMode == 2) OutputInkData();
    if (ExtendedInk())
        OutputInkUseRightsRemainder();
    else if (theApp.m_nViewMode != 2)
        OutputCreateDate();
    if (m_bTrafficSignPending && !theApp.m_bPrinterBusy) TellTrafficSignChange();
}

void CPagePrinterInfoZW::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPagePrinterInfo::OnShowWindow(bShow, nStatus);
    ShowDlgItem(kUsageLog, true);
    OnBusyStateChanged();
    const bool mainte = theApp.m_nViewMode == 2;
    if (ExtendedInk()) {
        for (UINT id : {14163u, 14189u, 14190u}) ShowDlgItem(id, false);
        for (UINT id : {14193u, 14194u, 14195u, 14192u}) ShowDlgItem(id, true);
        if (mainte) {
            for (UINT id : {14185u, 14186u, 14187u, 14188u}) ShowDlgItem(id, false);
            SetLabel(IDC_PAGES_SUPPLY_PUMP_ROTATIONS,
                     res::Resources::LoadString(IDS_SUPPLY_PUMP_OPERATING_TIME));
        }
        for (const Row& r : kRows) {
            ShowDlgItem(r.nLabel, false);
            ShowDlgItem(r.nDate, false);
            if (mainte) {
                ShowDlgItem(r.nCapacity, false);
                ShowDlgItem(r.nUsed, false);
            }
        }
    } else {
        for (UINT id : {14193u, 14194u, 14195u, 14192u}) ShowDlgItem(id, false);
    }
    if (theApp.m_nViewMode == 1 && Level() < 4)
        for (size_t i = 0; i < 7; ++i) {
            ShowDlgItem(13277 + static_cast<UINT>(i), false);
            for (UINT k = 0; k < 10; ++k) ShowDlgItem(kRows[i].nLockMark + k, false);
        }
    if (bShow && theApp.m_nInkColors != 7) {
        const Row& gy = kRows[6];
        if (theApp.m_nViewMode == 1) {
            for (UINT k = 0; k < 10; ++k) {
                ShowDlgItem(gy.nNozzle + k, false);
                ShowDlgItem(gy.nLockMark + k, false);
            }
            for (UINT id : {11116u, 11124u, 13283u}) ShowDlgItem(id, false);
        } else {
            for (UINT id : {gy.nCapacity, gy.nUsed, gy.nTotalInk, gy.nPump, gy.nSerial, gy.nHeadDate,
                            gy.nStart, gy.nHistory, gy.nRankA, gy.nRankB, gy.nOffsetA, gy.nOffsetB, gy.nDots,
                            gy.nJams, 11116u, 11124u, 11132u})
                ShowDlgItem(id, false);
        }
        for (UINT id : {12807u, 12889u, 12888u}) ShowDlgItem(id, false);
    }
}

void CPagePrinterInfoZW::EnableControls(BOOL bEnable) {
    if (CWnd* p = GetDlgItem(static_cast<int>(kUsageLog))) p->EnableWindow(bEnable);
    if (Level() < 3)
        if (CWnd* p = GetDlgItem(static_cast<int>(kLogButton))) p->EnableWindow(bEnable);
    if (bEnable && m_bTrafficSignPending && !theApp.m_bPrinterBusy) TellTrafficSignChange();
}

void CPagePrinterInfoZW::OnBusyStateChanged() {
    if (Level() < 3) return;
    uint8_t snap[16];
    theApp.GetUnitStatusZW(snap);
    if (CWnd* p = GetDlgItem(static_cast<int>(kLogButton))) p->EnableWindow(snap[14] == 0);
}

void CPagePrinterInfoZW::OutputDeviceData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_printer.Clear();
    if (!ReadRecord(usb.GetPrinterInfo(m_printer), m_printer, "CPagePrinterInfoZW::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_PRINTER))
        return;
    ShowVersions(m_printer);
    const int system = theApp.m_bDemo ? (ExtendedInk() ? 1 : 0) : m_printer.GetUInt8(303);
    if (system == 0 || system == 1) {
        SetLabel(IDC_INFO_INK_SYSTEM,
                 res::Resources::LoadString(system == 0 ? IDS_INK_SYSTEM_1 : IDS_INK_SYSTEM_2));
    } else {
        SetLabel(IDC_INFO_INK_SYSTEM, "");
        if (IsWindowVisible()) PageErrorBox(IDS_THE_INK_SYSTEM_INFORMATION_IS);
    }
    m_inkHistory.Clear();
    if (!ReadRecord(usb.GetInkHistory(m_inkHistory), m_inkHistory, "CPagePrinterInfoZW::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_INK))
        return;
    const std::string unit = res::Resources::LoadString(usb.m_nSizeUnit ? IDS_M : IDS_FT);
    for (auto [offset, label] : {std::pair{4, 14005u}, std::pair{8, 14006u}}) {
        const uint32_t mm = m_inkHistory.GetUInt32(offset);
        const int value =
            usb.m_nSizeUnit ? pagetext::PrintDistanceMetresZW(mm) : pagetext::PrintDistanceValue(mm, false);
        SetLabel(label, std::to_string(value) + " " + unit);
    }
}

void CPagePrinterInfoZW::OutputCreateDate() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_ink.Clear();
    if (!ReadRecord(usb.GetInkInfo(m_ink), m_ink, "CPagePrinterInfoZW::OutputCreateDate",
                    IDS_FAILED_TO_OBTAIN_THE_INK_2))
        return;
    for (size_t i = 0; i < UsedRows(); ++i) {
        std::wstring date;
        theApp.FormatLocalDate(m_nDateOrder, m_ink.GetUInt32(20 + 40 * kRows[i].nEntry + 8), date);
        SetLabel(kRows[i].nDate, orvn::ToUtf8(date));
    }
}

void CPagePrinterInfoZW::OutputInkUseRightsRemainder() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_current.Clear();
    if (!ReadRecord(usb.GetCurrentInfo(m_current), m_current,
                    "CPagePrinterInfoZW::OutputInkUseRightsRemainder", IDS_FAILED_TO_OBTAIN_THE_CURRENT))
        return;
    SetLabel(IDC_INFO_INK_USE_RIGHTS, pagetext::InkLitres(m_current.GetInt32(136)));
}

void CPagePrinterInfoZW::OutputInkData() {
    CUsbIf usb(theApp.m_nCurDevice);
    if (!ExtendedInk()) {
        m_ink.Clear();
        if (!ReadRecord(usb.GetInkInfo(m_ink), m_ink, "CPagePrinterInfoZW::OutputInkData",
                        IDS_FAILED_TO_OBTAIN_THE_INK_2))
            return;
        for (size_t i = 0; i < UsedRows(); ++i) {
            const Row& r = kRows[i];
            const int e = 20 + 40 * r.nEntry;
            SetLabel(r.nCapacity, std::to_string(m_ink.GetUInt32(e) / 1000) + " [ml]");
            SetLabel(r.nUsed, std::to_string(m_ink.GetUInt32(e + 4) / 1000) + " [ml]");
            std::wstring date;
            theApp.FormatLocalDate(m_nDateOrder, m_ink.GetUInt32(e + 8), date);
            SetLabel(r.nDate, orvn::ToUtf8(date));
        }
    }
    m_inkHistory.Clear();
    if (!ReadRecord(usb.GetInkHistory(m_inkHistory), m_inkHistory, "CPagePrinterInfoZW::OutputInkData",
                    IDS_FAILED_TO_OBTAIN_THE_INK))
        return;
    m_adjust.Clear();
    if (!ReadRecord(usb.GetReviseParameter(m_adjust), m_adjust, "CPagePrinterInfoZW::OutputInkData",
                    IDS_THE_CORRECTION_AND_ADJUSTMENT_PARAMETERS))
        return;
    for (size_t i = 0; i < UsedRows(); ++i) {
        const Row& r = kRows[i];
        SetLabel(r.nTotalInk, std::to_string(m_inkHistory.GetUInt32(32 + 24 * r.nEntry)) + " [ml]");
        const uint32_t pump = m_adjust.GetUInt32(284 + 4 * r.nEntry);
        SetLabel(r.nPump, ExtendedInk() ? std::to_string(static_cast<int>(pump / 3600)) + " [h]"
                                        : std::to_string(static_cast<int>(pump)));
    }
}

void CPagePrinterInfoZW::OutputHeadData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_head.Clear();
    if (!ReadRecord(usb.GetHeadInfo(m_head), m_head, "CPagePrinterInfoZW::OutputHeadData",
                    IDS_FAILED_TO_OBTAIN_THE_HEAD))
        return;
    FeedHeadDialog(m_dlgHeadInfoZW, m_head);
    for (size_t i = 0; i < UsedRows(); ++i) {
        const Row& r = kRows[i];
        const int b = 4 + 84 * r.nEntry;
        if (theApp.m_nViewMode != 2) {
            const uint16_t locks = m_head.GetUInt16(b + 82);
            for (int k = 0; k < 10; ++k) {
                SetLabel(r.nNozzle + static_cast<UINT>(k),
                         std::to_string(static_cast<int>(m_head.GetUInt16(b + 60 + 2 * k))));
                SetLabel(r.nLockMark + static_cast<UINT>(k), (locks >> k) & 1u ? "*" : "");
            }
            continue;
        }
        std::wstring text;
        CInfoHead::FormatSerialNumber(r.nEntry, text, m_head);
        SetLabel(r.nSerial, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, m_head.GetUInt32(b), text);
        SetLabel(r.nHeadDate, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, m_head.GetUInt32(b + 12), text);
        SetLabel(r.nStart, orvn::ToUtf8(text));
        CInfoHead::FormatColorsZW(r.nEntry, m_head, text);
        SetLabel(r.nHistory, orvn::ToUtf8(text));
        SetLabel(r.nRankA, pagetext::Tenths(static_cast<int>(m_head.GetUInt32(b + 20))));
        SetLabel(r.nRankB, pagetext::Tenths(static_cast<int>(m_head.GetUInt32(b + 24))));
        SetLabel(r.nOffsetA, pagetext::Tenths(m_head.GetInt16(b + 28)));
        SetLabel(r.nOffsetB, pagetext::Tenths(m_head.GetInt16(b + 32)));
        const uint64_t dots =
            pagetext::DotCount(m_head.GetUInt16(b + 36), m_head.GetUInt16(b + 38), m_head.GetUInt16(b + 40));
        SetLabel(r.nDots, pagetext::DotsText(dots, 508, true));
        SetLabel(r.nJams, std::to_string(static_cast<int>(m_head.GetUInt16(b + 44))));
    }
}

void CPagePrinterInfoZW::OnBnClickedBtnUsageLog() {
    CWaitCursor wait;
    auto fail = [this] { PageErrorBox(IDS_SAVING_THE_LOG_FILES_FAILED); };
    CInfoLargeLogListZW list;
    list.SetRequest();
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.GetLargeLogList(list) || (list.GetWord() & 0x6000) != 0x6000) return fail();
    const std::wstring folder = theApp.BrowseForFolder(this);
    if (folder.empty()) return;
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    if (!s_pfnSaveAllLogs || s_pfnSaveAllLogs(2, true, prefix, nullptr) == 1) return fail();
    auto total = std::make_unique<CInfoClickChargeTotalLogZW>();
    auto job = std::make_unique<CInfoClickChargeJobLogZW>();
    if (!usb.GetClickChargeTotalLog(*total) || !usb.GetClickChargeJobLog(*job)) return fail();
    if (!theApp.SaveClickChargeLog(folder, job->GetData(), static_cast<size_t>(job->GetSize()),
                                   total->GetData(), static_cast<size_t>(total->GetSize())))
        return fail();
    PageMessageBox(SavedText(folder), MB_OK | MB_ICONINFORMATION);
    theApp.OpenFolder(folder);
}

void CPagePrinterInfoZW::OnBnClickedChkTrafficSign() {
    const int ticked = IsDlgButtonChecked(static_cast<int>(kTrafficCheck)) == BST_CHECKED ? 1 : 0;
    if (ticked == theApp.TrafficSignModeOn) return;
    theApp.TrafficSignModeOn = ticked;
    // While the printer is busy the panels hear of it once it is ready again.
    m_bTrafficSignPending = true;
    if (!theApp.m_bPrinterBusy) TellTrafficSignChange();
}

void CPagePrinterInfoZW::TellTrafficSignChange() {
    m_bTrafficSignPending = false;
    if (theApp.m_pView) theApp.m_pView->NotifyTrafficSignModeChanged();
}

std::unique_ptr<CLogStringPlotter> CPagePrinterInfoZW::CreatePlotter() {
    return std::make_unique<CLogStringPlotterZW>();
}

void CPagePrinterInfoZW::ShowMainteLog(CLogStringPlotter& plotter) {
    CDlgMainteLogZW dlg(this);
    dlg.SetPlotter(&plotter);
    dlg.DoModal();
}

int CPagePrinterInfoZW::SaveLogs(CLogStringPlotter* pPlotter) {
    if (Level() < 3) return SaveWithFamily(2, pPlotter);
    // The progress dialog saves the logs, the menu documents and the trace, and packs them.
    CDlgLogSaveZK dlg(pPlotter, this);
    dlg.DoModal();
    if (dlg.IsCancelled()) return 2;
    return dlg.GetLastPercent() == 100 ? 0 : 1;
}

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
    // Resource id of the column's caption, loaded as text in SetupControls.
    UINT nString;
    // COLORREF holds its bytes as 0x00BBGGRR, so 0xFFFF00 is cyan and 0x0000FF is red, the reverse
    // of the usual web order.
    COLORREF clrText, clrBack;
};
// SetupControls indexes this table and InkColumnTableZW with the same i, so both must keep the
// same row order.
const LabelColour kLabels[7] = {{IDS_LC, 0x000000, 0xFFFF00},  {IDS_LM, 0x000000, 0xFF00FF},
                                {IDS_C_2, 0xFFFFFF, 0xFF0000}, {IDS_Y, 0x000000, 0x00FFFF},
                                {IDS_K, 0xFFFFFF, 0x000000},   {IDS_M_2, 0x000000, 0x0000FF},
                                {IDS_GY, 0x000000, 0x5F5F5F}};
constexpr UINT kUsageLog = IDC_BTN_USAGE_LOG, kTrafficLabel = IDC_TRAFFIC_LABEL,
               kTrafficCheck = IDC_INFO_TRAFFIC_SIGN, kLogButton = IDC_LOG_BUTTON;

}  // namespace

// The control ids of a column follow no regular step, so they are listed one by one. Three members
// stand for groups: nNozzle and nLockMark are the first of ten consecutive ids, and nLabel has
// sister labels at +8 and +16. nEntry is the index into the printer's records and is what the
// offset formulas below use. The Gy row must stay last, because OnShowWindow picks it as index 6
// and UsedRows drops rows from the end.
const CPagePrinterInfoZW::Row CPagePrinterInfoZW::InkColumnTableZW[7] = {
    {0, IDC_PAGE_PRINTER_INFO_RTEXT_22, IDC_PAGE_PRINTER_INFO_RTEXT_23, IDC_PAGE_PRINTER_INFO_RTEXT_24,
     IDC_PAGE_PRINTER_INFO_RTEXT_7, IDC_PAGE_PRINTER_INFO_RTEXT_8, IDC_DLG_HEAD_INFO_RTEXT_81,
     IDC_DLG_HEAD_INFO_RTEXT_22, IDC_DLG_HEAD_INFO_RTEXT_30, IDC_DLG_HEAD_INFO_RTEXT_38,
     IDC_DLG_HEAD_INFO_RTEXT_57, IDC_DLG_HEAD_INFO_RTEXT_63, IDC_DLG_HEAD_INFO_RTEXT_69,
     IDC_DLG_HEAD_INFO_RTEXT_75, IDC_DLG_HEAD_INFO_RTEXT_87, IDC_DLG_HEAD_INFO_RTEXT_93,
     IDC_DLG_HEAD_INFO_RTEXT_99, IDC_DLG_HEAD_INFO_CTEXT, IDC_TP_LBL_LC},
    {1, IDC_PAGE_PRINTER_INFO_RTEXT_26, IDC_PAGE_PRINTER_INFO_RTEXT_27, IDC_PAGE_PRINTER_INFO_RTEXT_28,
     IDC_PAGE_PRINTER_INFO_RTEXT_9, IDC_PAGE_PRINTER_INFO_RTEXT_10, IDC_DLG_HEAD_INFO_RTEXT_82,
     IDC_DLG_HEAD_INFO_RTEXT_21, IDC_DLG_HEAD_INFO_RTEXT_29, IDC_DLG_HEAD_INFO_RTEXT_37,
     IDC_DLG_HEAD_INFO_RTEXT_58, IDC_DLG_HEAD_INFO_RTEXT_64, IDC_DLG_HEAD_INFO_RTEXT_70,
     IDC_DLG_HEAD_INFO_RTEXT_76, IDC_DLG_HEAD_INFO_RTEXT_88, IDC_DLG_HEAD_INFO_RTEXT_94,
     IDC_DLG_HEAD_INFO_RTEXT_100, IDC_DLG_HEAD_INFO_CTEXT_2, IDC_TP_LBL_LM},
    {2, IDC_PAGE_PRINTER_INFO_RTEXT_34, IDC_PAGE_PRINTER_INFO_RTEXT_35, IDC_PAGE_PRINTER_INFO_RTEXT_36,
     IDC_PAGE_PRINTER_INFO_RTEXT_11, IDC_PAGE_PRINTER_INFO_RTEXT_12, IDC_DLG_HEAD_INFO_RTEXT_84,
     IDC_DLG_HEAD_INFO_RTEXT_19, IDC_DLG_HEAD_INFO_RTEXT_27, IDC_DLG_HEAD_INFO_RTEXT_35,
     IDC_DLG_HEAD_INFO_RTEXT_60, IDC_DLG_HEAD_INFO_RTEXT_66, IDC_DLG_HEAD_INFO_RTEXT_72,
     IDC_DLG_HEAD_INFO_RTEXT_78, IDC_DLG_HEAD_INFO_RTEXT_90, IDC_DLG_HEAD_INFO_RTEXT_96,
     IDC_DLG_HEAD_INFO_RTEXT_102, IDC_DLG_HEAD_INFO_CTEXT_3, IDC_TP_LBL_C},
    {3, IDC_PAGE_PRINTER_INFO_RTEXT_42, IDC_PAGE_PRINTER_INFO_RTEXT_43, IDC_PAGE_PRINTER_INFO_RTEXT_44,
     IDC_PAGE_PRINTER_INFO_RTEXT_13, IDC_PAGE_PRINTER_INFO_RTEXT_14, IDC_DLG_HEAD_INFO_RTEXT_86,
     IDC_DLG_HEAD_INFO_RTEXT_17, IDC_DLG_HEAD_INFO_RTEXT_25, IDC_DLG_HEAD_INFO_RTEXT_33,
     IDC_DLG_HEAD_INFO_RTEXT_62, IDC_DLG_HEAD_INFO_RTEXT_68, IDC_DLG_HEAD_INFO_RTEXT_74,
     IDC_DLG_HEAD_INFO_RTEXT_80, IDC_DLG_HEAD_INFO_RTEXT_92, IDC_DLG_HEAD_INFO_RTEXT_98,
     IDC_DLG_HEAD_INFO_RTEXT_104, IDC_DLG_HEAD_INFO_CTEXT_4, IDC_TP_LBL_Y},
    {4, IDC_PAGE_PRINTER_INFO_RTEXT_30, IDC_PAGE_PRINTER_INFO_RTEXT_31, IDC_PAGE_PRINTER_INFO_RTEXT_32,
     IDC_PAGE_PRINTER_INFO_RTEXT_15, IDC_PAGE_PRINTER_INFO_RTEXT_16, IDC_DLG_HEAD_INFO_RTEXT_83,
     IDC_DLG_HEAD_INFO_RTEXT_20, IDC_DLG_HEAD_INFO_RTEXT_28, IDC_DLG_HEAD_INFO_RTEXT_36,
     IDC_DLG_HEAD_INFO_RTEXT_59, IDC_DLG_HEAD_INFO_RTEXT_65, IDC_DLG_HEAD_INFO_RTEXT_71,
     IDC_DLG_HEAD_INFO_RTEXT_77, IDC_DLG_HEAD_INFO_RTEXT_89, IDC_DLG_HEAD_INFO_RTEXT_95,
     IDC_DLG_HEAD_INFO_RTEXT_101, IDC_DLG_HEAD_INFO_CTEXT_5, IDC_TP_LBL_K},
    {5, IDC_PAGE_PRINTER_INFO_RTEXT_38, IDC_PAGE_PRINTER_INFO_RTEXT_39, IDC_PAGE_PRINTER_INFO_RTEXT_40,
     IDC_PAGE_PRINTER_INFO_RTEXT_17, IDC_PAGE_PRINTER_INFO_RTEXT_18, IDC_DLG_HEAD_INFO_RTEXT_85,
     IDC_DLG_HEAD_INFO_RTEXT_18, IDC_DLG_HEAD_INFO_RTEXT_26, IDC_DLG_HEAD_INFO_RTEXT_34,
     IDC_DLG_HEAD_INFO_RTEXT_61, IDC_DLG_HEAD_INFO_RTEXT_67, IDC_DLG_HEAD_INFO_RTEXT_73,
     IDC_DLG_HEAD_INFO_RTEXT_79, IDC_DLG_HEAD_INFO_RTEXT_91, IDC_DLG_HEAD_INFO_RTEXT_97,
     IDC_DLG_HEAD_INFO_RTEXT_103, IDC_DLG_HEAD_INFO_CTEXT_6, IDC_TP_LBL_M},
    {6, IDC_PAGE_PRINTER_INFO_RTEXT, IDC_PAGE_PRINTER_INFO_RTEXT_2, IDC_PAGE_PRINTER_INFO_RTEXT_3,
     IDC_PAGE_PRINTER_INFO_RTEXT_19, IDC_PAGE_PRINTER_INFO_RTEXT_20, IDC_DLG_HEAD_INFO_RTEXT_9,
     IDC_DLG_HEAD_INFO_RTEXT_23, IDC_DLG_HEAD_INFO_RTEXT_31, IDC_DLG_HEAD_INFO_RTEXT_39,
     IDC_DLG_HEAD_INFO_RTEXT, IDC_DLG_HEAD_INFO_RTEXT_3, IDC_DLG_HEAD_INFO_RTEXT_5, IDC_DLG_HEAD_INFO_RTEXT_7,
     IDC_DLG_HEAD_INFO_RTEXT_11, IDC_DLG_HEAD_INFO_RTEXT_13, IDC_DLG_HEAD_INFO_RTEXT_15,
     IDC_DLG_HEAD_INFO_CTEXT_7, IDC_TP_LBL_GY},
};

// Read afresh on each call, so ExtendedInk follows the application's current capability word
// instead of a copy taken when the page was built.
uint32_t CPagePrinterInfoZW::Capability() { return theApp.m_dwCapability; }

// These two commands exist only on this page. The see-more button needs no entry here, since the
// class only overrides its virtual handler.
CPagePrinterInfoZW::CPagePrinterInfoZW() {
    MapCommand(static_cast<int>(kUsageLog), BN_CLICKED, [this] { OnBnClickedBtnUsageLog(); });
    MapCommand(static_cast<int>(kTrafficCheck), BN_CLICKED, [this] { OnBnClickedChkTrafficSign(); });
}

// Number of leading table rows to fill. The clamp keeps the index inside the seven-row tables: 9
// colours give 7, and -1 gives 0 instead of turning into a huge size_t.
size_t CPagePrinterInfoZW::UsedRows() const {
    return static_cast<size_t>(std::clamp(theApp.m_nInkColors, 0, 7));
}

// Replaces the parent page's setup without calling it, as the columns here come from a different
// table.
BOOL CPagePrinterInfoZW::SetupControls() {
    for (UINT id : {IDC_OPEN_FOLDER, IDC_SHOW_ANALYSIS})
        if (auto* c = AttachControl<CMyCheck>(id)) c->SetCheck(BST_CHECKED);
    for (size_t i = 0; i < 7; ++i) {
        const Row& r = InkColumnTableZW[i];
        // Relies on the seven lock images having consecutive ids, starting with the one for Lc.
        AttachControl<CBmpTransStatic>(IDC_DLG_HEAD_INFO_STATIC + static_cast<UINT>(i), IDP_HEAD_LOCK);
        // One caption is repeated up to three times per column, at id steps of 8. For row 2 that
        // is IDC_TP_LBL_C, then the same id plus 8 and plus 16. A label that cannot be attached is
        // passed over.
        for (UINT label : {r.nLabel, r.nLabel + 8, r.nLabel + 16})
            if (auto* l = AttachControl<CColorStatic>(label, kLabels[i].clrText, kLabels[i].clrBack))
                l->SetText(res::Resources::LoadString(static_cast<int>(kLabels[i].nString)));
    }
    AttachControl<CBmpButton>(kUsageLog, IDB_BTN_USAGE_LOG, 0, 4);
    AttachControl<CBmpButton>(IDC_BTN_HEAD_INFO, IDB_BTN_SEE_MORE, 0, 1);
    if (auto* c = AttachControl<CMyCheck>(kTrafficCheck)) c->SetCheck(BST_UNCHECKED);
    ShowDlgItem(kTrafficLabel, false);
    ShowDlgItem(kTrafficCheck, false);
    return FALSE;
}

// Fills the page from the printer. Every Output method opens its own CUsbIf and reads its own
// records, so one failing read does not stop the methods after it.
void CPagePrinterInfoZW::RefreshPage() {
    OutputDeviceData();
    OutputHeadData();
    if (theApp.m_nViewMode == 2) OutputInkData();
    // The cartridge dates are fetched separately only outside view mode 2, because in that mode
    // OutputInkData has already written them. With extended ink there are no dates to show, only
    // the remaining amount.
    if (ExtendedInk())
        OutputInkUseRightsRemainder();
    else if (theApp.m_nViewMode != 2)
        OutputCreateDate();
    // Second chance for a notice held back while the printer was busy; EnableControls offers
    // another.
    if (m_bTrafficSignPending && !theApp.m_bPrinterBusy) TellTrafficSignChange();
}

// Calls CPagePrinterInfo directly and so bypasses the override in CPagePrinterInfoXQ. The steps
// then go from general to specific: ink supply type, user level, and last the Gy column, so that
// nothing shown earlier brings an unused column back.
void CPagePrinterInfoZW::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPagePrinterInfo::OnShowWindow(bShow, nStatus);
    ShowDlgItem(kUsageLog, true);
    OnBusyStateChanged();
    const bool mainte = theApp.m_nViewMode == 2;
    // With extended ink the cartridge headings give way to the available amount. The other branch
    // only hides the extended controls and leaves the cartridge ones as they are.
    if (ExtendedInk()) {
        for (UINT id :
             {IDC_PAGES_INK_CARTRIDGE_INFORMATION, IDC_PAGES_MANUFACTURED, IDC_PAGE_PRINTER_INFO_LTEXT_16})
            ShowDlgItem(id, false);
        for (UINT id : {IDC_PAGES_EXTENDED_INK_INFORMATION, IDC_PAGES_AVAILABLE_INK_AMOUNT,
                        IDC_PAGE_PRINTER_INFO_LTEXT_17, IDC_INFO_INK_USE_RIGHTS})
            ShowDlgItem(id, true);
        if (mainte) {
            for (UINT id : {IDC_PAGES_CAPACITY, IDC_PAGE_PRINTER_INFO_LTEXT_14, IDC_PAGES_USED,
                            IDC_PAGE_PRINTER_INFO_LTEXT_15})
                ShowDlgItem(id, false);
            // The row gets a new heading because OutputInkData prints hours here for extended ink,
            // not the plain pump value.
            SetLabel(IDC_PAGES_SUPPLY_PUMP_ROTATIONS,
                     res::Resources::LoadString(IDS_SUPPLY_PUMP_OPERATING_TIME));
        }
        for (const Row& r : InkColumnTableZW) {
            ShowDlgItem(r.nLabel, false);
            ShowDlgItem(r.nDate, false);
            // The capacity and used labels are dealt with only in the maintenance view;
            // OutputInkData leaves them unwritten for extended ink.
            if (mainte) {
                ShowDlgItem(r.nCapacity, false);
                ShowDlgItem(r.nUsed, false);
            }
        }
    } else {
        for (UINT id : {IDC_PAGES_EXTENDED_INK_INFORMATION, IDC_PAGES_AVAILABLE_INK_AMOUNT,
                        IDC_PAGE_PRINTER_INFO_LTEXT_17, IDC_INFO_INK_USE_RIGHTS})
            ShowDlgItem(id, false);
    }
    // Below level 4 the lock display is hidden, not left unfilled: OutputHeadData still writes the
    // stars into the hidden labels.
    if (theApp.m_nViewMode == 1 && Level() < 4)
        for (size_t i = 0; i < 7; ++i) {
            ShowDlgItem(IDC_DLG_HEAD_INFO_STATIC + static_cast<UINT>(i), false);
            for (UINT k = 0; k < 10; ++k) ShowDlgItem(InkColumnTableZW[i].nLockMark + k, false);
        }
    // Any colour count other than 7 means the Gy column has no data, since UsedRows then stops
    // before it or the count is out of range.
    if (bShow && theApp.m_nInkColors != 7) {
        const Row& gy = InkColumnTableZW[6];
        // Mode 1 shows nozzle values and lock marks, the other view shows the head and ink
        // details, so each branch hides the Gy labels of its own view.
        if (theApp.m_nViewMode == 1) {
            for (UINT k = 0; k < 10; ++k) {
                ShowDlgItem(gy.nNozzle + k, false);
                ShowDlgItem(gy.nLockMark + k, false);
            }
            for (UINT id : {IDC_TP_LBL_GY, IDC_PAGES_GY, IDC_DLG_HEAD_INFO_STATIC_7}) ShowDlgItem(id, false);
        } else {
            // The list type is spelled out so that UINT table members and resource constants can
            // stand in one braced list.
            for (UINT id : std::initializer_list<UINT>{
                     gy.nCapacity, gy.nUsed, gy.nTotalInk, gy.nPump, gy.nSerial, gy.nHeadDate, gy.nStart,
                     gy.nHistory, gy.nRankA, gy.nRankB, gy.nOffsetA, gy.nOffsetB, gy.nDots, gy.nJams,
                     IDC_TP_LBL_GY, IDC_PAGES_GY, IDC_PAGES_GY_2})
                ShowDlgItem(id, false);
        }
        // Hidden in both views. The first id is the Gy row's date label.
        for (UINT id :
             {IDC_PAGE_PRINTER_INFO_RTEXT_3, IDC_PAGE_PRINTER_INFO_LTEXT_2, IDC_PAGE_PRINTER_INFO_LTEXT})
            ShowDlgItem(id, false);
    }
}

// The log button is handled here only below level 3. From level 3 on OnBusyStateChanged decides it
// from the unit status, and setting it here as well would override that decision.
void CPagePrinterInfoZW::EnableControls(BOOL bEnable) {
    if (CWnd* p = GetDlgItem(static_cast<int>(kUsageLog))) p->EnableWindow(bEnable);
    if (Level() < 3)
        if (CWnd* p = GetDlgItem(static_cast<int>(kLogButton))) p->EnableWindow(bEnable);
    if (bEnable && m_bTrafficSignPending && !theApp.m_bPrinterBusy) TellTrafficSignChange();
}

// Counterpart of EnableControls for level 3 and above: the log button is usable only while byte 14
// of the status snapshot is zero. OnShowWindow also calls it, so the button is right as soon as
// the page appears.
void CPagePrinterInfoZW::OnBusyStateChanged() {
    if (Level() < 3) return;
    uint8_t snap[16];
    theApp.GetUnitStatusZW(snap);
    if (CWnd* p = GetDlgItem(static_cast<int>(kLogButton))) p->EnableWindow(snap[14] == 0);
}

// Shows versions and ink system from the printer record, then the print distances from the ink
// history. If the first read fails, the method returns and the distances keep their old text.
void CPagePrinterInfoZW::OutputDeviceData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_printer.Clear();
    if (!ReadRecord(usb.GetPrinterInfo(m_printer), m_printer, "CPagePrinterInfoZW::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_PRINTER))
        return;
    ShowVersions(m_printer);
    // In demo mode the ink system follows the capability word, not the record, which keeps it in
    // step with ExtendedInk.
    const int system = theApp.m_bDemo ? (ExtendedInk() ? 1 : 0) : m_printer.GetUInt8(303);
    if (system == 0 || system == 1) {
        SetLabel(IDC_INFO_INK_SYSTEM,
                 res::Resources::LoadString(system == 0 ? IDS_INK_SYSTEM_1 : IDS_INK_SYSTEM_2));
    } else {
        SetLabel(IDC_INFO_INK_SYSTEM, "");
        // The label is blanked in any case, but the message appears only if the page is on screen,
        // so refreshing a hidden page does not interrupt the user.
        if (IsWindowVisible()) PageErrorBox(IDS_THE_INK_SYSTEM_INFORMATION_IS);
    }
    m_inkHistory.Clear();
    if (!ReadRecord(usb.GetInkHistory(m_inkHistory), m_inkHistory, "CPagePrinterInfoZW::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_INK))
        return;
    const std::string unit = res::Resources::LoadString(usb.m_nSizeUnit ? IDS_M : IDS_FT);
    // Both distances, at bytes 4 and 8 of the history record, use the same unit text.
    for (auto [offset, label] :
         {std::pair{4, IDC_PAGE_PRINTER_INFO_LTEXT_3}, std::pair{8, IDC_PAGE_PRINTER_INFO_LTEXT_4}}) {
        const uint32_t mm = m_inkHistory.GetUInt32(offset);
        // A nonzero size unit means metres and has its own ZW conversion; zero means feet and uses
        // the shared one.
        const int value =
            usb.m_nSizeUnit ? pagetext::PrintDistanceMetresZW(mm) : pagetext::PrintDistanceValue(mm, false);
        SetLabel(label, std::to_string(value) + " " + unit);
    }
}

// Writes just the date column, for printers with cartridges outside view mode 2.
void CPagePrinterInfoZW::OutputCreateDate() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_ink.Clear();
    if (!ReadRecord(usb.GetInkInfo(m_ink), m_ink, "CPagePrinterInfoZW::OutputCreateDate",
                    IDS_FAILED_TO_OBTAIN_THE_INK_2))
        return;
    for (size_t i = 0; i < UsedRows(); ++i) {
        std::wstring date;
        // Cartridge entries are 40 bytes long and start at byte 20, with the date at +8. Entry 2
        // therefore has its date at 20 + 80 + 8 = 108.
        theApp.FormatLocalDate(m_nDateOrder, m_ink.GetUInt32(20 + 40 * InkColumnTableZW[i].nEntry + 8), date);
        SetLabel(InkColumnTableZW[i].nDate, orvn::ToUtf8(date));
    }
}

void CPagePrinterInfoZW::OutputInkUseRightsRemainder() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_current.Clear();
    if (!ReadRecord(usb.GetCurrentInfo(m_current), m_current,
                    "CPagePrinterInfoZW::OutputInkUseRightsRemainder", IDS_FAILED_TO_OBTAIN_THE_CURRENT))
        return;
    // One amount serves the whole page, unlike the cartridge values, which come per row. It is
    // read as a signed number.
    SetLabel(IDC_INFO_INK_USE_RIGHTS, pagetext::InkLitres(m_current.GetInt32(136)));
}

// Maintenance view only. The cartridge block is skipped for extended ink, while total ink and pump
// values are shown for both supply types.
void CPagePrinterInfoZW::OutputInkData() {
    CUsbIf usb(theApp.m_nCurDevice);
    if (!ExtendedInk()) {
        m_ink.Clear();
        if (!ReadRecord(usb.GetInkInfo(m_ink), m_ink, "CPagePrinterInfoZW::OutputInkData",
                        IDS_FAILED_TO_OBTAIN_THE_INK_2))
            return;
        for (size_t i = 0; i < UsedRows(); ++i) {
            const Row& r = InkColumnTableZW[i];
            // Entry 3 starts at 20 + 120 = 140, so its capacity is at 140, the used amount at 144
            // and the date at 148.
            const int e = 20 + 40 * r.nEntry;
            // Whole-number division drops the remainder: a stored 219999 is shown as 219 [ml].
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
    // Read before the loop starts, so the total ink and pump columns are either both updated or
    // both left alone.
    m_adjust.Clear();
    if (!ReadRecord(usb.GetReviseParameter(m_adjust), m_adjust, "CPagePrinterInfoZW::OutputInkData",
                    IDS_THE_CORRECTION_AND_ADJUSTMENT_PARAMETERS))
        return;
    for (size_t i = 0; i < UsedRows(); ++i) {
        const Row& r = InkColumnTableZW[i];
        // History entries are 24 bytes long from byte 32, so entry 6 is at 32 + 144 = 176. This
        // value is already in millilitres and is not divided.
        SetLabel(r.nTotalInk, std::to_string(m_inkHistory.GetUInt32(32 + 24 * r.nEntry)) + " [ml]");
        const auto pump = static_cast<uint32_t>(GetField(m_adjust, CInfoAdjustZW::SupplyPump, r.nEntry));
        // For extended ink the value counts seconds and is cut to full hours: 7250 becomes 2 [h].
        // Otherwise it is printed as it is, without a unit.
        SetLabel(r.nPump, ExtendedInk() ? std::to_string(static_cast<int>(pump / 3600)) + " [h]"
                                        : std::to_string(static_cast<int>(pump)));
    }
}

// One read serves both the page and the head information window, whose button handler only opens
// it and does not read again.
void CPagePrinterInfoZW::OutputHeadData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_head.Clear();
    if (!ReadRecord(usb.GetHeadInfo(m_head), m_head, "CPagePrinterInfoZW::OutputHeadData",
                    IDS_FAILED_TO_OBTAIN_THE_HEAD))
        return;
    FeedHeadDialog(m_dlgHeadInfoZW, m_head);
    for (size_t i = 0; i < UsedRows(); ++i) {
        const Row& r = InkColumnTableZW[i];
        // Head entries are 84 bytes long from byte 4. Entry 1 starts at 88, its ten nozzle values
        // run from 148 to 166 in steps of 2, and its lock word is at 170.
        const int b = 4 + 84 * r.nEntry;
        if (theApp.m_nViewMode != 2) {
            // Bit k belongs to nozzle label k, so a lock word of 0x0005 puts a star on the first
            // and third.
            const uint16_t locks = m_head.GetUInt16(b + 82);
            for (int k = 0; k < 10; ++k) {
                SetLabel(r.nNozzle + static_cast<UINT>(k),
                         std::to_string(static_cast<int>(m_head.GetUInt16(b + 60 + 2 * k))));
                // A clear bit writes an empty text, which removes a star left by an earlier
                // refresh.
                SetLabel(r.nLockMark + static_cast<UINT>(k), (locks >> k) & 1u ? "*" : "");
            }
            // The labels filled below belong to the maintenance view, so the other view is
            // finished with this row here.
            continue;
        }
        std::wstring text;
        CInfoHead::FormatHeadSerial(r.nEntry, text, m_head);
        SetLabel(r.nSerial, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, m_head.GetUInt32(b), text);
        SetLabel(r.nHeadDate, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, m_head.GetUInt32(b + 12), text);
        SetLabel(r.nStart, orvn::ToUtf8(text));
        CInfoHead::InkMaskToTextZW(r.nEntry, m_head, text);
        SetLabel(r.nHistory, orvn::ToUtf8(text));
        SetLabel(r.nRankA, pagetext::Tenths(static_cast<int>(m_head.GetUInt32(b + 20))));
        SetLabel(r.nRankB, pagetext::Tenths(static_cast<int>(m_head.GetUInt32(b + 24))));
        // The offsets are signed 16-bit values and may be negative; an unsigned read would turn -5
        // into 65531. The ranks above are read as 32-bit values.
        SetLabel(r.nOffsetA, pagetext::Tenths(m_head.GetInt16(b + 28)));
        SetLabel(r.nOffsetB, pagetext::Tenths(m_head.GetInt16(b + 32)));
        // The count is spread over three 16-bit words, and their combined value can need more than
        // 32 bits, hence uint64_t.
        const uint64_t dots =
            pagetext::DotCount(m_head.GetUInt16(b + 36), m_head.GetUInt16(b + 38), m_head.GetUInt16(b + 40));
        SetLabel(r.nDots, pagetext::DotsText(dots, 508, true));
        SetLabel(r.nJams, std::to_string(static_cast<int>(m_head.GetUInt16(b + 44))));
    }
}

// Checks that the printer has the logs before asking for a folder, so the user does not choose one
// in vain. Each failing step ends the action with the same message, and files written by earlier
// steps are not removed.
void CPagePrinterInfoZW::OnBnClickedBtnUsageLog() {
    CWaitCursor wait;
    auto fail = [this] { PageErrorBox(IDS_SAVING_THE_LOG_FILES_FAILED); };
    CInfoLargeLogListZW list;
    list.SetRequest();
    CUsbIf usb(theApp.m_nCurDevice);
    // Both bits of the mask must be set; a word of 0x4000 alone counts as failure.
    if (!usb.GetLargeLogList(list) || (list.GetWord() & 0x6000) != 0x6000) return fail();
    const std::wstring folder = theApp.BrowseForFolder(this);
    // No folder chosen ends the action quietly, as this is not an error.
    if (folder.empty()) return;
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    // A save routine that was never set counts as failure, just like result 1. Any other result
    // goes on.
    if (!s_pfnSaveAllLogs || s_pfnSaveAllLogs(2, true, prefix, nullptr) == 1) return fail();
    // Both records must live until SaveClickChargeLog returns, because it is given pointers into
    // their data.
    auto total = std::make_unique<CInfoClickChargeTotalLogZW>();
    auto job = std::make_unique<CInfoClickChargeJobLogZW>();
    if (!usb.GetClickChargeTotalLog(*total) || !usb.GetClickChargeJobLog(*job)) return fail();
    // The job log goes first here, although the total log is read first; swapping the pairs would
    // compile without complaint.
    if (!theApp.SaveClickChargeLog(folder, job->GetData(), static_cast<size_t>(job->GetSize()),
                                   total->GetData(), static_cast<size_t>(total->GetSize())))
        return fail();
    PageMessageBox(SavedText(folder), MB_OK | MB_ICONINFORMATION);
    theApp.OpenFolder(folder);
}

// Stores the new mode at once and delays only the notice. A click that leaves the mode as it was
// sends nothing.
void CPagePrinterInfoZW::OnBnClickedChkTrafficSign() {
    const int ticked = IsDlgButtonChecked(static_cast<int>(kTrafficCheck)) == BST_CHECKED ? 1 : 0;
    if (ticked == theApp.TrafficSignModeOn) return;
    theApp.TrafficSignModeOn = ticked;
    // While the printer is busy the panels hear of it once it is ready again.
    m_bTrafficSignPending = true;
    if (!theApp.m_bPrinterBusy) TellTrafficSignChange();
}

// Its callers check that the printer is not busy first. The flag is cleared before the call, so a
// refresh set off by the notice does not send it again.
void CPagePrinterInfoZW::TellTrafficSignChange() {
    m_bTrafficSignPending = false;
    if (theApp.m_pView) theApp.m_pView->NotifyTrafficSignModeChanged();
}

// The caller owns the returned plotter.
std::unique_ptr<CLogStringPlotter> CPagePrinterInfoZW::CreatePlotter() {
    return std::make_unique<CLogStringPlotterZW>();
}

// The dialog receives only a pointer, so the plotter must outlive DoModal; the caller keeps it.
void CPagePrinterInfoZW::ShowMainteLog(CLogStringPlotter& plotter) {
    CDlgMainteLogZW dlg(this);
    dlg.SetPlotter(&plotter);
    dlg.DoModal();
}

// Returns 0 for saved, 1 for failed and 2 for cancelled when the dialog does the work. Below level
// 3 the shared routine runs with family 2, where the parent page passes 1.
int CPagePrinterInfoZW::SaveLogs(CLogStringPlotter* pPlotter) {
    if (Level() < 3) return SaveWithFamily(2, pPlotter);
    // The progress dialog saves the logs, the menu documents and the trace, and packs them.
    CDlgLogSaveZK dlg(pPlotter, this);
    dlg.DoModal();
    // Cancelling is tested first, so a cancelled run gives 2 whatever percentage it reached. A run
    // that stopped at 80 without being cancelled gives 1.
    if (dlg.IsCancelled()) return 2;
    return dlg.GetLastPercent() == 100 ? 0 : 1;
}

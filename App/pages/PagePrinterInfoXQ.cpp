// The XQ-family printer information page.
#include "pages/PagePrinterInfoXQ.h"

#include "controls/BmpButton.h"
#include "controls/ColorStatic.h"
#include "controls/MyCheck.h"
#include "controls/RowGap.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "logs/DlgMainteLog.h"
#include "logs/LogStringPlotterXQ.h"
#include "pages/PageText.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

// {string, text, back} per row Y, M, C, K, Lm, Lc, Gy, Lg; the second for four ink colours.
const UINT kLabelText[8][2] = {{IDS_Y, IDS_Y1},  {IDS_M_2, IDS_M7}, {IDS_C_2, IDS_C3}, {IDS_K, IDS_K5},
                               {IDS_LM, IDS_M2}, {IDS_LC, IDS_C6},  {IDS_GY, IDS_K4},  {IDS_LG, IDS_Y8}};
// Indexed by label row, then by ink set (1 for four ink colours), then text and background colour.
// The values are 0x00BBGGRR, so 0x0000FF is red. In the four-colour set the last four rows repeat
// the colours of rows M, C, K and Y, in that order. Rows and sets must stay in step with
// kLabelText, since SetupControls uses the same two indexes for both tables.
const COLORREF kLabelColours[8][2][2] = {
    {{0x000000, 0x00FFFF}, {0x000000, 0x00FFFF}}, {{0x000000, 0x0000FF}, {0x000000, 0x0000FF}},
    {{0xFFFFFF, 0xFF0000}, {0xFFFFFF, 0xFF0000}}, {{0xFFFFFF, 0x000000}, {0xFFFFFF, 0x000000}},
    {{0x000000, 0xFF00FF}, {0x000000, 0x0000FF}}, {{0x000000, 0xFFFF00}, {0xFFFFFF, 0xFF0000}},
    {{0x000000, 0x5F5F5F}, {0xFFFFFF, 0x000000}}, {{0x000000, 0xB4B4B4}, {0x000000, 0x00FFFF}},
};

}  // namespace

// Links the eight record entries to the labels that show them. The entries are not in row order:
// they run 0, 6, 2, 4, 1, 5, 3, 7, each used once. nEntry picks the ink entry, the head block and
// the head serial alike, so changing it moves all of a row's data together.
const CPagePrinterInfoXQ::Row CPagePrinterInfoXQ::InkColumnTableXQ[8] = {
    {0, IDC_PAGE_PRINTER_INFO_RTEXT_42, IDC_PAGE_PRINTER_INFO_RTEXT_43, IDC_PAGE_PRINTER_INFO_RTEXT_44,
     IDC_DLG_HEAD_INFO_RTEXT_86, IDC_DLG_HEAD_INFO_RTEXT_17, IDC_DLG_HEAD_INFO_RTEXT_25,
     IDC_DLG_HEAD_INFO_RTEXT_33, IDC_DLG_HEAD_INFO_RTEXT_55, IDC_DLG_HEAD_INFO_RTEXT_62,
     IDC_DLG_HEAD_INFO_RTEXT_68, IDC_DLG_HEAD_INFO_RTEXT_74, IDC_DLG_HEAD_INFO_RTEXT_80,
     IDC_DLG_HEAD_INFO_RTEXT_92, IDC_DLG_HEAD_INFO_RTEXT_98, IDC_DLG_HEAD_INFO_RTEXT_44,
     IDC_DLG_HEAD_INFO_RTEXT_104},
    {6, IDC_PAGE_PRINTER_INFO_RTEXT_38, IDC_PAGE_PRINTER_INFO_RTEXT_39, IDC_PAGE_PRINTER_INFO_RTEXT_40,
     IDC_DLG_HEAD_INFO_RTEXT_85, IDC_DLG_HEAD_INFO_RTEXT_18, IDC_DLG_HEAD_INFO_RTEXT_26,
     IDC_DLG_HEAD_INFO_RTEXT_34, IDC_DLG_HEAD_INFO_RTEXT_49, IDC_DLG_HEAD_INFO_RTEXT_61,
     IDC_DLG_HEAD_INFO_RTEXT_67, IDC_DLG_HEAD_INFO_RTEXT_73, IDC_DLG_HEAD_INFO_RTEXT_79,
     IDC_DLG_HEAD_INFO_RTEXT_91, IDC_DLG_HEAD_INFO_RTEXT_97, IDC_DLG_HEAD_INFO_RTEXT_46,
     IDC_DLG_HEAD_INFO_RTEXT_103},
    {2, IDC_PAGE_PRINTER_INFO_RTEXT_34, IDC_PAGE_PRINTER_INFO_RTEXT_35, IDC_PAGE_PRINTER_INFO_RTEXT_36,
     IDC_DLG_HEAD_INFO_RTEXT_84, IDC_DLG_HEAD_INFO_RTEXT_19, IDC_DLG_HEAD_INFO_RTEXT_27,
     IDC_DLG_HEAD_INFO_RTEXT_35, IDC_DLG_HEAD_INFO_RTEXT_53, IDC_DLG_HEAD_INFO_RTEXT_60,
     IDC_DLG_HEAD_INFO_RTEXT_66, IDC_DLG_HEAD_INFO_RTEXT_72, IDC_DLG_HEAD_INFO_RTEXT_78,
     IDC_DLG_HEAD_INFO_RTEXT_90, IDC_DLG_HEAD_INFO_RTEXT_96, IDC_DLG_HEAD_INFO_RTEXT_43,
     IDC_DLG_HEAD_INFO_RTEXT_102},
    {4, IDC_PAGE_PRINTER_INFO_RTEXT_30, IDC_PAGE_PRINTER_INFO_RTEXT_31, IDC_PAGE_PRINTER_INFO_RTEXT_32,
     IDC_DLG_HEAD_INFO_RTEXT_83, IDC_DLG_HEAD_INFO_RTEXT_20, IDC_DLG_HEAD_INFO_RTEXT_28,
     IDC_DLG_HEAD_INFO_RTEXT_36, IDC_DLG_HEAD_INFO_RTEXT_51, IDC_DLG_HEAD_INFO_RTEXT_59,
     IDC_DLG_HEAD_INFO_RTEXT_65, IDC_DLG_HEAD_INFO_RTEXT_71, IDC_DLG_HEAD_INFO_RTEXT_77,
     IDC_DLG_HEAD_INFO_RTEXT_89, IDC_DLG_HEAD_INFO_RTEXT_95, IDC_DLG_HEAD_INFO_RTEXT_45,
     IDC_DLG_HEAD_INFO_RTEXT_101},
    {1, IDC_PAGE_PRINTER_INFO_RTEXT_26, IDC_PAGE_PRINTER_INFO_RTEXT_27, IDC_PAGE_PRINTER_INFO_RTEXT_28,
     IDC_DLG_HEAD_INFO_RTEXT_82, IDC_DLG_HEAD_INFO_RTEXT_21, IDC_DLG_HEAD_INFO_RTEXT_29,
     IDC_DLG_HEAD_INFO_RTEXT_37, IDC_DLG_HEAD_INFO_RTEXT_54, IDC_DLG_HEAD_INFO_RTEXT_58,
     IDC_DLG_HEAD_INFO_RTEXT_64, IDC_DLG_HEAD_INFO_RTEXT_70, IDC_DLG_HEAD_INFO_RTEXT_76,
     IDC_DLG_HEAD_INFO_RTEXT_88, IDC_DLG_HEAD_INFO_RTEXT_94, IDC_DLG_HEAD_INFO_RTEXT_42,
     IDC_DLG_HEAD_INFO_RTEXT_100},
    {5, IDC_PAGE_PRINTER_INFO_RTEXT_22, IDC_PAGE_PRINTER_INFO_RTEXT_23, IDC_PAGE_PRINTER_INFO_RTEXT_24,
     IDC_DLG_HEAD_INFO_RTEXT_81, IDC_DLG_HEAD_INFO_RTEXT_22, IDC_DLG_HEAD_INFO_RTEXT_30,
     IDC_DLG_HEAD_INFO_RTEXT_38, IDC_DLG_HEAD_INFO_RTEXT_50, IDC_DLG_HEAD_INFO_RTEXT_57,
     IDC_DLG_HEAD_INFO_RTEXT_63, IDC_DLG_HEAD_INFO_RTEXT_69, IDC_DLG_HEAD_INFO_RTEXT_75,
     IDC_DLG_HEAD_INFO_RTEXT_87, IDC_DLG_HEAD_INFO_RTEXT_93, IDC_DLG_HEAD_INFO_RTEXT_41,
     IDC_DLG_HEAD_INFO_RTEXT_99},
    {3, IDC_PAGE_PRINTER_INFO_RTEXT, IDC_PAGE_PRINTER_INFO_RTEXT_2, IDC_PAGE_PRINTER_INFO_RTEXT_3,
     IDC_DLG_HEAD_INFO_RTEXT_9, IDC_DLG_HEAD_INFO_RTEXT_23, IDC_DLG_HEAD_INFO_RTEXT_31,
     IDC_DLG_HEAD_INFO_RTEXT_39, IDC_DLG_HEAD_INFO_RTEXT_52, IDC_DLG_HEAD_INFO_RTEXT,
     IDC_DLG_HEAD_INFO_RTEXT_3, IDC_DLG_HEAD_INFO_RTEXT_5, IDC_DLG_HEAD_INFO_RTEXT_7,
     IDC_DLG_HEAD_INFO_RTEXT_11, IDC_DLG_HEAD_INFO_RTEXT_13, IDC_DLG_HEAD_INFO_RTEXT_47,
     IDC_DLG_HEAD_INFO_RTEXT_15},
    {7, IDC_PAGE_PRINTER_INFO_RTEXT_4, IDC_PAGE_PRINTER_INFO_RTEXT_5, IDC_PAGE_PRINTER_INFO_RTEXT_6,
     IDC_DLG_HEAD_INFO_RTEXT_10, IDC_DLG_HEAD_INFO_RTEXT_24, IDC_DLG_HEAD_INFO_RTEXT_32,
     IDC_DLG_HEAD_INFO_RTEXT_40, IDC_DLG_HEAD_INFO_RTEXT_48, IDC_DLG_HEAD_INFO_RTEXT_2,
     IDC_DLG_HEAD_INFO_RTEXT_4, IDC_DLG_HEAD_INFO_RTEXT_6, IDC_DLG_HEAD_INFO_RTEXT_8,
     IDC_DLG_HEAD_INFO_RTEXT_12, IDC_DLG_HEAD_INFO_RTEXT_14, IDC_DLG_HEAD_INFO_RTEXT_56,
     IDC_DLG_HEAD_INFO_RTEXT_16},
};

// Adds the head information button to the commands that the base constructor maps for the mode
// list and the log button.
CPagePrinterInfoXQ::CPagePrinterInfoXQ() {
    MapCommand(IDC_BTN_HEAD_INFO, BN_CLICKED, [this] { OnBnClickedBtnHeadInfo(); });
}

// The dialog object is a member and was given its data by the last successful OutputHeadData, so
// opening it reads nothing from the printer here.
void CPagePrinterInfoXQ::OnBnClickedBtnHeadInfo() { m_dlgHeadInfoXQ.DoModal(); }

// An exact comparison with two device names; a name that differs in case or has a suffix does not
// match. The result decides whether the head type is shown or hidden.
bool CPagePrinterInfoXQ::IsPlainModel() {
    return theApp.m_strCurDevice == L"VRQKT-4300" || theApp.m_strCurDevice == L"VRQKT-4100";
}

// Ticks both log options, then colours and names two rows of eight labels. As the IDs are counted
// up from two bases, both ranges must be consecutive and in the order of the tables.
BOOL CPagePrinterInfoXQ::SetupControls() {
    for (UINT id : {IDC_OPEN_FOLDER, IDC_SHOW_ANALYSIS})
        if (auto* c = AttachControl<CMyCheck>(id)) c->SetCheck(BST_CHECKED);
    // Exactly four ink colours select the second set; any other count uses the first.
    const int set = theApp.m_nInkColors == 4 ? 1 : 0;
    for (UINT r = 0; r < 8; ++r)
        for (UINT base : {IDC_TP_LBL_Y, IDC_PAGES_Y}) {
            auto* label =
                AttachControl<CColorStatic>(base + r, kLabelColours[r][set][0], kLabelColours[r][set][1]);
            if (!label) continue;
            label->SetText(res::Resources::LoadString(static_cast<int>(kLabelText[r][set])));
            // Of the whole table only the last row of the first set has this light grey
            // background, so at most the two labels of that row get the black frame.
            if (kLabelColours[r][set][1] == 0xB4B4B4) label->SetFrame(RGB(0, 0, 0), 1);
        }
    AttachControl<CBmpButton>(IDC_BTN_HEAD_INFO, IDB_BTN_SEE_MORE, 0, 1);
    return FALSE;
}

// The base class reads and fills the page first, then rows that the feature level does not allow
// are hidden. The base returns early when the page is being hidden, but the steps below run in
// that case too.
void CPagePrinterInfoXQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPagePrinterInfo::OnShowWindow(bShow, nStatus);
    // Below level 2 the second print distance is hidden, and in view mode 2 the jam counters as
    // well. OutputDeviceData and OutputHeadData test the same level before they write these
    // labels.
    if (Level() < 2) {
        for (UINT id :
             {IDC_PAGES_PRINT_DISTANCE_2, IDC_PAGE_PRINTER_INFO_LTEXT_12, IDC_PAGE_PRINTER_INFO_LTEXT_11})
            ShowDlgItem(id, false);
        // Hiding is repeated on each call, while the gap is closed only as long as m_bRowsClosed
        // is unset.
        if (!m_bRowsClosed)
            CloseRowGap(this, {IDC_PAGES_PRINT_DISTANCE_2, IDC_PAGE_PRINTER_INFO_LTEXT_12,
                               IDC_PAGE_PRINTER_INFO_LTEXT_11});
        if (theApp.m_nViewMode == 2) {
            for (UINT id : {IDC_PAGES_JAM_COUNTER, IDC_PAGE_PRINTER_INFO_LTEXT_13}) ShowDlgItem(id, false);
            for (const Row& r : InkColumnTableXQ) ShowDlgItem(r.nJams, false);
            if (!m_bRowsClosed) {
                // The jam row consists of its heading, one more label and the eight counters; they
                // are collected so that the gap is closed once for the whole row.
                std::vector<int> jams = {IDC_PAGES_JAM_COUNTER, IDC_PAGE_PRINTER_INFO_LTEXT_13};
                for (const Row& r : InkColumnTableXQ) jams.push_back(static_cast<int>(r.nJams));
                CloseRowGap(this, jams);
            }
        }
    }
    // Set at any level, even if nothing was closed, and only after both gap checks above. Setting
    // it between them would leave the jam row's gap open.
    m_bRowsClosed = true;
    // Plain models get the head type from level 3 up, the same condition under which
    // OutputHeadData writes it. These controls are hidden without closing a gap.
    if (IsPlainModel() && Level() < 3 && theApp.m_nViewMode == 2) {
        for (UINT id : {IDC_PAGES_HEAD_TYPE, IDC_PAGE_PRINTER_INFO_LTEXT_9}) ShowDlgItem(id, false);
        for (const Row& r : InkColumnTableXQ) ShowDlgItem(r.nHeadType, false);
    }
}

// Expects a printer record that was read successfully, and copies the fields at their fixed
// offsets.
void CPagePrinterInfoXQ::ShowVersions(CInfoData& p) {
    SetLabel(IDC_INFO_DEVICE_ID, FieldText(p, 320, 32));
    SetLabel(IDC_INFO_SERIAL_NUMBER, FieldText(p, 12, 8));
    // This byte comes directly after the five 16-bit values shown at the end, which take up 292 to
    // 301.
    ShowUsbSpeed(p.GetUInt8(302));
    SetLabel(IDC_INFO_BOOT_VER, FieldText(p, 276, 16));
    SetLabel(IDC_INFO_FW_VER, FieldText(p, 260, 16));
    SetLabel(IDC_INFO_VERSION_1, FieldText(p, 384, 16));
    // The label numbers do not follow the record order: version 2 is at 416 and version 3 at 400.
    SetLabel(IDC_INFO_VERSION_2, FieldText(p, 416, 16));
    SetLabel(IDC_INFO_VERSION_3, FieldText(p, 400, 16));
    // The five IDs are listed one by one, so unlike the nozzle labels they need not be
    // consecutive.
    const UINT ids[5] = {IDC_PAGE_PRINTER_INFO_LTEXT_5, IDC_PAGE_PRINTER_INFO_LTEXT_6,
                         IDC_PAGE_PRINTER_INFO_LTEXT_7, IDC_PAGE_PRINTER_INFO_LTEXT_8,
                         IDC_PAGE_PRINTER_INFO_LTEXT_10};
    for (int i = 0; i < 5; ++i) SetLabel(ids[i], std::to_string(p.GetUInt16(292 + 2 * i)));
}

// A failed printer read returns before the ink history is read, so the versions and the distances
// all keep their earlier texts.
void CPagePrinterInfoXQ::OutputDeviceData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_printer.Clear();
    if (!ReadRecord(usb.GetPrinterInfo(m_printer), m_printer, "CPagePrinterInfoXQ::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_PRINTER))
        return;
    ShowVersions(m_printer);
    m_inkHistory.Clear();
    if (!ReadRecord(usb.GetInkHistory(m_inkHistory), m_inkHistory, "CPagePrinterInfoXQ::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_INK))
        return;
    ShowPrintDistance(m_inkHistory.GetUInt32(4), usb, IDC_PAGE_PRINTER_INFO_LTEXT_3);
    // Below level 2 OnShowWindow hides this label, so it is not filled either.
    if (Level() >= 2) ShowPrintDistance(m_inkHistory.GetUInt32(8), usb, IDC_PAGE_PRINTER_INFO_LTEXT_11);
}

// Called by RefreshPage in view mode 2 only. Unlike the GLN page it shows no ink type, and the
// amounts start at the first byte of the entry.
void CPagePrinterInfoXQ::OutputInkData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_ink.Clear();
    if (!ReadRecord(usb.GetInkInfo(m_ink), m_ink, "CPagePrinterInfoXQ::OutputInkData",
                    IDS_FAILED_TO_OBTAIN_THE_INK_2))
        return;
    for (const Row& r : InkColumnTableXQ) {
        // Entries are 40 bytes long and start after 20 bytes: entry 0 is at 20 and entry 7 at 20 +
        // 280 = 300.
        const int e = 20 + 40 * r.nEntry;
        // The integer division drops the remainder: a stored 1999 is shown as 1 [ml].
        SetLabel(r.nCapacity, std::to_string(m_ink.GetUInt32(e) / 1000) + " [ml]");
        SetLabel(r.nUsed, std::to_string(m_ink.GetUInt32(e + 4) / 1000) + " [ml]");
        std::wstring date;
        theApp.FormatLocalDate(m_nDateOrder, m_ink.GetUInt32(e + 8), date);
        SetLabel(r.nDate, orvn::ToUtf8(date));
    }
}

// Runs in every view mode, but most of the fields are written in view mode 2 only. A failed read
// returns before the head dialog is fed, so neither the dialog nor the labels are updated.
void CPagePrinterInfoXQ::OutputHeadData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_head.Clear();
    if (!ReadRecord(usb.GetHeadInfo(m_head), m_head, "CPagePrinterInfoXQ::OutputHeadData",
                    IDS_FAILED_TO_OBTAIN_THE_HEAD))
        return;
    // Fed before the loop and in any view mode, so the button's dialog has the same record as the
    // page.
    FeedHeadDialog(m_dlgHeadInfoXQ, m_head);
    const bool mainte = theApp.m_nViewMode == 2;
    for (const Row& r : InkColumnTableXQ) {
        // Head blocks are 84 bytes long and start after 4 bytes: entry 0 is at 4 and entry 7 at 4
        // + 588 = 592.
        const int b = 4 + 84 * r.nEntry;
        // The ten nozzle values are written in the other view modes at any level, but in view mode
        // 2 only below level 3. They lie at b + 60 to b + 78, for entry 7 at 652 to 670.
        if (Level() < 3 || !mainte)
            for (int k = 0; k < 10; ++k)
                SetLabel(r.nNozzle + static_cast<UINT>(k),
                         std::to_string(static_cast<int>(m_head.GetUInt16(b + 60 + 2 * k))));
        if (!mainte) continue;
        // One string serves all the conversions below, so each result has to reach its label
        // before the next call replaces it.
        std::wstring text;
        CInfoHead::FormatHeadSerial(r.nEntry, text, m_head);
        SetLabel(r.nSerial, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, m_head.GetUInt32(b), text);
        SetLabel(r.nHeadDate, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, m_head.GetUInt32(b + 12), text);
        SetLabel(r.nStart, orvn::ToUtf8(text));
        CInfoHead::InkMaskToText(m_head.GetUInt16(b + 46), text);
        SetLabel(r.nHistory1, orvn::ToUtf8(text));
        CInfoHead::InkMaskToText(m_head.GetUInt16(b + 50), text);
        SetLabel(r.nHistory2, orvn::ToUtf8(text));
        // The two ranks are 32-bit values here, while the offsets below are signed 16-bit values
        // and can be negative.
        SetLabel(r.nRankA, pagetext::Tenths(static_cast<int>(m_head.GetUInt32(b + 20))));
        SetLabel(r.nRankB, pagetext::Tenths(static_cast<int>(m_head.GetUInt32(b + 24))));
        SetLabel(r.nOffsetA, pagetext::Tenths(m_head.GetInt16(b + 28)));
        SetLabel(r.nOffsetB, pagetext::Tenths(m_head.GetInt16(b + 32)));
        // Three 16-bit words at b + 36, b + 38 and b + 40 form one count, held in 64 bits.
        const uint64_t dots =
            pagetext::DotCount(m_head.GetUInt16(b + 36), m_head.GetUInt16(b + 38), m_head.GetUInt16(b + 40));
        SetLabel(r.nDots, pagetext::DotsText(dots, 508, true));
        // The same level limit as in OnShowWindow, which hides the jam counters below level 2.
        if (Level() >= 2) SetLabel(r.nJams, std::to_string(static_cast<int>(m_head.GetUInt16(b + 44))));
        // The word at b + 80 is within the last four bytes of the 84-byte block; for entry 7 it is
        // at 672.
        if (IsPlainModel() && Level() >= 3)
            SetLabel(r.nHeadType, pagetext::HeadType(m_head.GetUInt16(b + 80)));
    }
}

// The caller owns the new plotter, which the log save fills and ShowMainteLog then displays.
std::unique_ptr<CLogStringPlotter> CPagePrinterInfoXQ::CreatePlotter() {
    return std::make_unique<CLogStringPlotterXQ>();
}

// The plotter is only lent to the dialog, and DoModal does not return until the dialog is closed,
// so the caller must keep it alive just for this call.
void CPagePrinterInfoXQ::ShowMainteLog(CLogStringPlotter& plotter) {
    CDlgMainteLogXQ dlg(this);
    dlg.SetPlotter(&plotter);
    dlg.DoModal();
}

// The GLN printer information page.
#include "pages/PagePrinterInfoGLN.h"

#include "controls/ColorStatic.h"
#include "controls/MyCheck.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "logs/DlgMainteLog.h"
#include "logs/LogStringPlotterGLN.h"
#include "pages/PageText.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

// Shows the GLN printer's data by copying fields at fixed byte offsets out of four records into
// dialog labels. The base class calls the output methods on each refresh; they clear and read
// their record, and return early when the read fails, which leaves the labels of that part as they
// were. This table links the six ink entries and head blocks to their label IDs, with the entries
// running from 5 down to 0. nEntry picks both the ink entry and the head block, so the two always
// stay in the same column. nNozzle is the first of ten consecutive IDs.
const CPagePrinterInfoGLN::Column CPagePrinterInfoGLN::kColumns[6] = {
    {5, IDC_PAGE_PRINTER_INFO_RTEXT_21, IDC_PAGE_PRINTER_INFO_RTEXT_22, IDC_PAGE_PRINTER_INFO_RTEXT_23,
     IDC_PAGE_PRINTER_INFO_RTEXT_24, IDC_DLG_HEAD_INFO_RTEXT_81, IDC_DLG_HEAD_INFO_RTEXT_57,
     IDC_DLG_HEAD_INFO_RTEXT_63, IDC_DLG_HEAD_INFO_RTEXT_75, IDC_DLG_HEAD_INFO_RTEXT_87,
     IDC_DLG_HEAD_INFO_RTEXT_93, IDC_DLG_HEAD_INFO_RTEXT_99},
    {4, IDC_PAGE_PRINTER_INFO_RTEXT_25, IDC_PAGE_PRINTER_INFO_RTEXT_26, IDC_PAGE_PRINTER_INFO_RTEXT_27,
     IDC_PAGE_PRINTER_INFO_RTEXT_28, IDC_DLG_HEAD_INFO_RTEXT_82, IDC_DLG_HEAD_INFO_RTEXT_58,
     IDC_DLG_HEAD_INFO_RTEXT_64, IDC_DLG_HEAD_INFO_RTEXT_76, IDC_DLG_HEAD_INFO_RTEXT_88,
     IDC_DLG_HEAD_INFO_RTEXT_94, IDC_DLG_HEAD_INFO_RTEXT_100},
    {3, IDC_PAGE_PRINTER_INFO_RTEXT_29, IDC_PAGE_PRINTER_INFO_RTEXT_30, IDC_PAGE_PRINTER_INFO_RTEXT_31,
     IDC_PAGE_PRINTER_INFO_RTEXT_32, IDC_DLG_HEAD_INFO_RTEXT_83, IDC_DLG_HEAD_INFO_RTEXT_59,
     IDC_DLG_HEAD_INFO_RTEXT_65, IDC_DLG_HEAD_INFO_RTEXT_77, IDC_DLG_HEAD_INFO_RTEXT_89,
     IDC_DLG_HEAD_INFO_RTEXT_95, IDC_DLG_HEAD_INFO_RTEXT_101},
    {2, IDC_PAGE_PRINTER_INFO_RTEXT_33, IDC_PAGE_PRINTER_INFO_RTEXT_34, IDC_PAGE_PRINTER_INFO_RTEXT_35,
     IDC_PAGE_PRINTER_INFO_RTEXT_36, IDC_DLG_HEAD_INFO_RTEXT_84, IDC_DLG_HEAD_INFO_RTEXT_60,
     IDC_DLG_HEAD_INFO_RTEXT_66, IDC_DLG_HEAD_INFO_RTEXT_78, IDC_DLG_HEAD_INFO_RTEXT_90,
     IDC_DLG_HEAD_INFO_RTEXT_96, IDC_DLG_HEAD_INFO_RTEXT_102},
    {1, IDC_PAGE_PRINTER_INFO_RTEXT_37, IDC_PAGE_PRINTER_INFO_RTEXT_38, IDC_PAGE_PRINTER_INFO_RTEXT_39,
     IDC_PAGE_PRINTER_INFO_RTEXT_40, IDC_DLG_HEAD_INFO_RTEXT_85, IDC_DLG_HEAD_INFO_RTEXT_61,
     IDC_DLG_HEAD_INFO_RTEXT_67, IDC_DLG_HEAD_INFO_RTEXT_79, IDC_DLG_HEAD_INFO_RTEXT_91,
     IDC_DLG_HEAD_INFO_RTEXT_97, IDC_DLG_HEAD_INFO_RTEXT_103},
    {0, IDC_PAGE_PRINTER_INFO_RTEXT_41, IDC_PAGE_PRINTER_INFO_RTEXT_42, IDC_PAGE_PRINTER_INFO_RTEXT_43,
     IDC_PAGE_PRINTER_INFO_RTEXT_44, IDC_DLG_HEAD_INFO_RTEXT_86, IDC_DLG_HEAD_INFO_RTEXT_62,
     IDC_DLG_HEAD_INFO_RTEXT_68, IDC_DLG_HEAD_INFO_RTEXT_80, IDC_DLG_HEAD_INFO_RTEXT_92,
     IDC_DLG_HEAD_INFO_RTEXT_98, IDC_DLG_HEAD_INFO_RTEXT_104},
};

// Two rows of six colour labels are attached by counting up from IDC_TP_LBL_Y and IDC_PAGES_Y, so
// both ID ranges must stay consecutive and in the order of the colour table.
BOOL CPagePrinterInfoGLN::SetupControls() {
    // Pairs of text and background colour. A COLORREF is laid out as 0x00BBGGRR, so 0x00FFFF is
    // yellow and 0x0000FF is red.
    const COLORREF colours[6][2] = {{0x000000, 0x00FFFF}, {0x000000, 0x0000FF}, {0xFFFFFF, 0xFF0000},
                                    {0xFFFFFF, 0x000000}, {0x000000, 0xFF00FF}, {0x000000, 0xFFFF00}};
    for (UINT i = 0; i < 6; ++i)
        for (UINT base : {IDC_TP_LBL_Y, IDC_PAGES_Y}) {
            auto* label = AttachControl<CColorStatic>(base + i, colours[i][0], colours[i][1]);
            // Colour variant 2 changes only the last two labels. Indexes 0 to 3 keep the table's
            // colours, and a label that could not be attached is skipped.
            if (!label || theApp.m_nColorVariant != 2 || i < 4) continue;
            label->SetColors(i == 4 ? 0xFFFFFF : 0x000000, i == 4 ? 0xFF32FF : 0x00FFFF);
            label->SetText(res::Resources::LoadString(i == 4 ? IDS_NP : IDS_NY));
            label->SetFrame(RGB(255, 255, 255), 1);
        }
    // Both boxes start ticked, so a log save opens the folder and shows the report unless the user
    // clears them.
    for (UINT id : {IDC_OPEN_FOLDER, IDC_SHOW_ANALYSIS})
        if (auto* c = AttachControl<CMyCheck>(id)) c->SetCheck(BST_CHECKED);
    return FALSE;
}

// The printer record comes first, and its failure also skips the ink history read, so the two
// print distances then keep their earlier text.
void CPagePrinterInfoGLN::OutputDeviceData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_printer.Clear();
    if (!ReadRecord(usb.GetPrinterInfo(m_printer), m_printer, "CPagePrinterInfoGLN::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_PRINTER))
        return;
    SetLabel(IDC_INFO_DEVICE_ID, FieldText(m_printer, 370, 32));
    SetLabel(IDC_INFO_SERIAL_NUMBER, FieldText(m_printer, 12, 8));
    // The USB speed byte follows the device ID field directly: 370 + 32 = 402. The percentage is
    // the next byte, 403.
    ShowUsbSpeed(m_printer.GetUInt8(402));
    SetLabel(IDC_INFO_DAILY_MAINTE_RATE, std::to_string(m_printer.GetUInt8(403)) + " %");
    SetLabel(IDC_INFO_BOOT_VER, FieldText(m_printer, 276, 16));
    SetLabel(IDC_INFO_FW_VER, FieldText(m_printer, 260, 16));
    SetLabel(IDC_INFO_LEE_VER, FieldText(m_printer, 308, 16));
    SetLabel(IDC_INFO_LEC_VER, FieldText(m_printer, 324, 16));
    // Four 16-bit values at 340, 342, 344 and 346 go to four consecutive label IDs.
    for (int i = 0; i < 4; ++i)
        SetLabel(IDC_PAGE_PRINTER_INFO_LTEXT_5 + static_cast<UINT>(i),
                 std::to_string(m_printer.GetUInt16(340 + 2 * i)));
    // The record is cleared before the read, because ReadRecord clears it afterwards only for a
    // result of -1.
    m_inkHistory.Clear();
    if (!ReadRecord(usb.GetInkHistory(m_inkHistory), m_inkHistory, "CPagePrinterInfoGLN::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_INK))
        return;
    ShowPrintDistance(m_inkHistory.GetUInt32(4), usb, IDC_PAGE_PRINTER_INFO_LTEXT_3);
    ShowPrintDistance(m_inkHistory.GetUInt32(8), usb, IDC_PAGE_PRINTER_INFO_LTEXT_4);
}

// RefreshPage calls this in view mode 2 only.
void CPagePrinterInfoGLN::OutputInkData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_ink.Clear();
    if (!ReadRecord(usb.GetInkInfo(m_ink), m_ink, "CPagePrinterInfoGLN::OutputInkData",
                    IDS_FAILED_TO_OBTAIN_THE_INK_2))
        return;
    for (const Column& c : kColumns) {
        // Entries are 44 bytes long and start after 20 bytes: entry 0 is at 20 and entry 5 at 20 +
        // 220 = 240.
        const int e = 20 + 44 * c.nEntry;
        std::string type;
        // The text starts empty for each column, so an invalid code blanks the type label and does
        // not carry over the previous column's type.
        JudgeInkType(m_ink.GetUInt32(e), type);
        SetLabel(c.nType, type);
        // The integer division drops the remainder: a stored 219999 is shown as 219 [ml].
        SetLabel(c.nCapacity, std::to_string(m_ink.GetUInt32(e + 4) / 1000) + " [ml]");
        SetLabel(c.nUsed, std::to_string(m_ink.GetUInt32(e + 8) / 1000) + " [ml]");
        std::wstring date;
        theApp.FormatLocalDate(m_nDateOrder, m_ink.GetUInt32(e + 20), date);
        SetLabel(c.nDate, orvn::ToUtf8(date));
    }
}

void CPagePrinterInfoGLN::OutputHeadData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_head.Clear();
    if (!ReadRecord(usb.GetHeadInfo(m_head), m_head, "CPagePrinterInfoGLN::OutputHeadData",
                    IDS_FAILED_TO_OBTAIN_THE_HEAD))
        return;
    for (const Column& c : kColumns) {
        // Head blocks are 84 bytes long and start after 4 bytes: block 0 is at 4 and block 5 at 4
        // + 420 = 424.
        const int b = 4 + 84 * c.nEntry;
        SetLabel(c.nSerial, FieldText(m_head, b + 2, 10));
        SetLabel(c.nRankA, pagetext::Tenths(m_head.GetUInt16(b + 20), " [V]"));
        SetLabel(c.nRankB, pagetext::Tenths(m_head.GetUInt16(b + 22), " [V]"));
        // Read as signed, unlike the two ranks above, so 0xFFFB counts as -5 and not as 65531.
        SetLabel(c.nOffset, pagetext::Tenths(m_head.GetInt16(b + 26), " [V]"));
        SetLabel(c.nJams, std::to_string(static_cast<int>(m_head.GetUInt16(b + 40))));
        // Ten 16-bit values from b + 58 to b + 76. For block 5 the last one is at 500, still
        // inside the block, which ends at 508.
        for (int k = 0; k < 10; ++k)
            SetLabel(c.nNozzle + static_cast<UINT>(k),
                     std::to_string(static_cast<int>(m_head.GetUInt16(b + 58 + 2 * k))));
        // The dot count is put together from three 16-bit words and is written in view mode 2
        // only; in other modes its label is not touched.
        if (theApp.m_nViewMode == 2) {
            const uint64_t dots = pagetext::DotCount(m_head.GetUInt16(b + 28), m_head.GetUInt16(b + 30),
                                                     m_head.GetUInt16(b + 32));
            SetLabel(c.nDots, pagetext::DotsText(dots, 254, false));
        }
    }
}

// A new plotter is made for each click on the log button, and the caller owns it.
std::unique_ptr<CLogStringPlotter> CPagePrinterInfoGLN::CreatePlotter() {
    return std::make_unique<CLogStringPlotterGLN>();
}

// The dialog is lent a pointer to the caller's plotter. DoModal returns only after the dialog has
// closed, so the plotter outlives its use.
void CPagePrinterInfoGLN::ShowMainteLog(CLogStringPlotter& plotter) {
    CDlgMainteLogGLN dlg(this);
    dlg.SetPlotter(&plotter);
    dlg.DoModal();
}

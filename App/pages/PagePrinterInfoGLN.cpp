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

const CPagePrinterInfoGLN::Column CPagePrinterInfoGLN::kColumns[6] = {
    {5, 14019, 14020, 14021, 14022, 14067, 14043, 14049, 14061, 14073, 14079, 14085},
    {4, 14023, 14024, 14025, 14026, 14068, 14044, 14050, 14062, 14074, 14080, 14095},
    {3, 14027, 14028, 14029, 14030, 14069, 14045, 14051, 14063, 14075, 14081, 14105},
    {2, 14031, 14032, 14033, 14034, 14070, 14046, 14052, 14064, 14076, 14082, 14115},
    {1, 14035, 14036, 14037, 14038, 14071, 14047, 14053, 14065, 14077, 14083, 14125},
    {0, 14039, 14040, 14041, 14042, 14072, 14048, 14054, 14066, 14078, 14084, 14135},
};

BOOL CPagePrinterInfoGLN::SetupControls() {
    const COLORREF colours[6][2] = {{0x000000, 0x00FFFF}, {0x000000, 0x0000FF}, {0xFFFFFF, 0xFF0000},
                                    {0xFFFFFF, 0x000000}, {0x000000, 0xFF00FF}, {0x000000, 0xFFFF00}};
    for (UINT i = 0; i < 6; ++i)
        for (UINT base : {11110u, 11118u}) {
            auto* label = AttachControl<CColorStatic>(base + i, colours[i][0], colours[i][1]);
            if (!label || theApp.m_nColorVariant != 2 || i < 4) continue;
            label->SetColors(i == 4 ? 0xFFFFFF : 0x000000, i == 4 ? 0xFF32FF : 0x00FFFF);
            label->SetText(res::Resources::LoadString(i == 4 ? IDS_NP : IDS_NY));
            label->SetFrame(RGB(255, 255, 255), 1);
        }
    for (UINT id : {14179u, 12796u})
        if (auto* c = AttachControl<CMyCheck>(id)) c->SetCheck(BST_CHECKED);
    return FALSE;
}

void CPagePrinterInfoGLN::OutputDeviceData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_printer.Clear();
    if (!ReadRecord(usb.GetPrinterInfo(m_printer), m_printer, "CPagePrinterInfoGLN::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_PRINTER))
        return;
    SetLabel(IDC_INFO_DEVICE_ID, FieldText(m_printer, 370, 32));
    SetLabel(IDC_INFO_SERIAL_NUMBER, FieldText(m_printer, 12, 8));
    ShowUsbSpeed(m_printer.GetUInt8(402));
    SetLabel(IDC_INFO_DAILY_MAINTE_RATE, std::to_string(m_printer.GetUInt8(403)) + " %");
    SetLabel(IDC_INFO_BOOT_VER, FieldText(m_printer, 276, 16));
    SetLabel(IDC_INFO_FW_VER, FieldText(m_printer, 260, 16));
    SetLabel(IDC_INFO_LEE_VER, FieldText(m_printer, 308, 16));
    SetLabel(IDC_INFO_LEC_VER, FieldText(m_printer, 324, 16));
    for (int i = 0; i < 4; ++i)
        SetLabel(14013u + static_cast<UINT>(i), std::to_string(m_printer.GetUInt16(340 + 2 * i)));
    m_inkHistory.Clear();
    if (!ReadRecord(usb.GetInkHistory(m_inkHistory), m_inkHistory, "CPagePrinterInfoGLN::OutputDeviceData",
                    IDS_FAILED_TO_OBTAIN_THE_INK))
        return;
    ShowPrintDistance(m_inkHistory.GetUInt32(4), usb, 14005);
    ShowPrintDistance(m_inkHistory.GetUInt32(8), usb, 14006);
}

void CPagePrinterInfoGLN::OutputInkData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_ink.Clear();
    if (!ReadRecord(usb.GetInkInfo(m_ink), m_ink, "CPagePrinterInfoGLN::OutputInkData",
                    IDS_FAILED_TO_OBTAIN_THE_INK_2))
        return;
    for (const Column& c : kColumns) {
        const int e = 20 + 44 * c.nEntry;
        std::string type;
        JudgeInkType(m_ink.GetUInt32(e), type);
        SetLabel(c.nType, type);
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
        const int b = 4 + 84 * c.nEntry;
        SetLabel(c.nSerial, FieldText(m_head, b + 2, 10));
        SetLabel(c.nRankA, pagetext::Tenths(m_head.GetUInt16(b + 20), " [V]"));
        SetLabel(c.nRankB, pagetext::Tenths(m_head.GetUInt16(b + 22), " [V]"));
        SetLabel(c.nOffset, pagetext::Tenths(m_head.GetInt16(b + 26), " [V]"));
        SetLabel(c.nJams, std::to_string(static_cast<int>(m_head.GetUInt16(b + 40))));
        for (int k = 0; k < 10; ++k)
            SetLabel(c.nNozzle + static_cast<UINT>(k),
                     std::to_string(static_cast<int>(m_head.GetUInt16(b + 58 + 2 * k))));
        if (theApp.m_nViewMode == 2) {
            const uint64_t dots = pagetext::DotCount(m_head.GetUInt16(b + 28), m_head.GetUInt16(b + 30),
                                                     m_head.GetUInt16(b + 32));
            SetLabel(c.nDots, pagetext::DotsText(dots, 254, false));
        }
    }
}

std::unique_ptr<CLogStringPlotter> CPagePrinterInfoGLN::CreatePlotter() {
    return std::make_unique<CLogStringPlotterGLN>();
}

void CPagePrinterInfoGLN::ShowMainteLog(CLogStringPlotter& plotter) {
    CDlgMainteLogGLN dlg(this);
    dlg.SetPlotter(&plotter);
    dlg.DoModal();
}

// The XQ-family printer information page.
#include "pages/PagePrinterInfoXQ.h"

#include "controls/BmpButton.h"
#include "controls/ColorStatic.h"
#include "controls/MyCheck.h"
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
const UINT kLabelText[8][2] = {{16100, 16110}, {16101, 16116}, {16102, 16112}, {16103, 16114},
                               {16105, 16111}, {16104, 16115}, {16106, 16113}, {16107, 16117}};
const COLORREF kLabelColours[8][2][2] = {
    {{0x000000, 0x00FFFF}, {0x000000, 0x00FFFF}}, {{0x000000, 0x0000FF}, {0x000000, 0x0000FF}},
    {{0xFFFFFF, 0xFF0000}, {0xFFFFFF, 0xFF0000}}, {{0xFFFFFF, 0x000000}, {0xFFFFFF, 0x000000}},
    {{0x000000, 0xFF00FF}, {0x000000, 0x0000FF}}, {{0x000000, 0xFFFF00}, {0xFFFFFF, 0xFF0000}},
    {{0x000000, 0x5F5F5F}, {0xFFFFFF, 0x000000}}, {{0x000000, 0xB4B4B4}, {0x000000, 0x00FFFF}},
};

}  // namespace

const CPagePrinterInfoXQ::Row CPagePrinterInfoXQ::kRows[8] = {
    {0, 14040, 14041, 14042, 14072, 12846, 12854, 12862, 12910, 14048, 14054, 14060, 14066, 14078, 14084,
     12898, 14135},
    {6, 14036, 14037, 14038, 14071, 12847, 12855, 12863, 12904, 14047, 14053, 14059, 14065, 14077, 14083,
     12900, 14125},
    {2, 14032, 14033, 14034, 14070, 12848, 12856, 12864, 12908, 14046, 14052, 14058, 14064, 14076, 14082,
     12897, 14115},
    {4, 14028, 14029, 14030, 14069, 12849, 12857, 12865, 12906, 14045, 14051, 14057, 14063, 14075, 14081,
     12899, 14105},
    {1, 14024, 14025, 14026, 14068, 12850, 12858, 12866, 12909, 14044, 14050, 14056, 14062, 14074, 14080,
     12896, 14095},
    {5, 14020, 14021, 14022, 14067, 12851, 12859, 12867, 12905, 14043, 14049, 14055, 14061, 14073, 14079,
     12895, 14085},
    {3, 12805, 12806, 12807, 12820, 12852, 12860, 12868, 12907, 12812, 12814, 12816, 12818, 12822, 12824,
     12901, 12826},
    {7, 12809, 12810, 12811, 12821, 12853, 12861, 12869, 12903, 12813, 12815, 12817, 12819, 12823, 12825,
     12911, 12836},
};

CPagePrinterInfoXQ::CPagePrinterInfoXQ() {
    MapCommand(IDC_BTN_HEAD_INFO, BN_CLICKED, [this] { OnBnClickedBtnHeadInfo(); });
}

void CPagePrinterInfoXQ::OnBnClickedBtnHeadInfo() { m_dlgHeadInfoXQ.DoModal(); }

bool CPagePrinterInfoXQ::IsPlainModel() {
    return theApp.m_strCurDevice == L"VRQKT-4300" || theApp.m_strCurDevice == L"VRQKT-4100";
}

BOOL CPagePrinterInfoXQ::SetupControls() {
    for (UINT id : {14179u, 12796u})
        if (auto* c = AttachControl<CMyCheck>(id)) c->SetCheck(BST_CHECKED);
    const int set = theApp.m_nInkColors == 4 ? 1 : 0;
    for (UINT r = 0; r < 8; ++r)
        for (UINT base : {11110u, 11118u}) {
            auto* label =
                AttachControl<CColorStatic>(base + r, kLabelColours[r][set][0], kLabelColours[r][set][1]);
            if (!label) continue;
            label->SetText(res::Resources::LoadString(static_cast<int>(kLabelText[r][set])));
            if (kLabelColours[r][set][1] == 0xB4B4B4) label->SetFrame(RGB(0, 0, 0), 1);
        }
    AttachControl<CBmpButton>(12871, 17037, 0, 1);
    return FALSE;
}

void CPagePrinterInfoXQ::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPagePrinterInfo::OnShowWindow(bShow, nStatus);
    if (Level() < 2) {
        for (UINT id : {14181u, 14182u, 14180u}) ShowDlgItem(id, false);
        if (theApp.m_nViewMode == 2) {
            for (UINT id : {14183u, 14184u}) ShowDlgItem(id, false);
            for (const Row& r : kRows) ShowDlgItem(r.nJams, false);
        }
    }
    if (IsPlainModel() && Level() < 3 && theApp.m_nViewMode == 2) {
        for (UINT id : {14146u, 14147u}) ShowDlgItem(id, false);
        for (const Row& r : kRows) ShowDlgItem(r.nHeadType, false);
    }
}

void CPagePrinterInfoXQ::ShowVersions(CInfoData& p) {
    SetLabel(IDC_INFO_DEVICE_ID, FieldText(p, 320, 32));
    SetLabel(IDC_INFO_SERIAL_NUMBER, FieldText(p, 12, 8));
    ShowUsbSpeed(p.GetUInt8(302));
    SetLabel(IDC_INFO_BOOT_VER, FieldText(p, 276, 16));
    SetLabel(IDC_INFO_FW_VER, FieldText(p, 260, 16));
    SetLabel(IDC_INFO_VERSION_1, FieldText(p, 384, 16));
    SetLabel(IDC_INFO_VERSION_2, FieldText(p, 416, 16));
    SetLabel(IDC_INFO_VERSION_3, FieldText(p, 400, 16));
    const UINT ids[5] = {14013, 14014, 14015, 14016, 14178};
    for (int i = 0; i < 5; ++i) SetLabel(ids[i], std::to_string(p.GetUInt16(292 + 2 * i)));
}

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
    ShowPrintDistance(m_inkHistory.GetUInt32(4), usb, 14005);
    if (Level() >= 2) ShowPrintDistance(m_inkHistory.GetUInt32(8), usb, 14180);
}

void CPagePrinterInfoXQ::OutputInkData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_ink.Clear();
    if (!ReadRecord(usb.GetInkInfo(m_ink), m_ink, "CPagePrinterInfoXQ::OutputInkData",
                    IDS_FAILED_TO_OBTAIN_THE_INK_2))
        return;
    for (const Row& r : kRows) {
        const int e = 20 + 40 * r.nEntry;
        SetLabel(r.nCapacity, std::to_string(m_ink.GetUInt32(e) / 1000) + " [ml]");
        SetLabel(r.nUsed, std::to_string(m_ink.GetUInt32(e + 4) / 1000) + " [ml]");
        std::wstring date;
        theApp.FormatLocalDate(m_nDateOrder, m_ink.GetUInt32(e + 8), date);
        SetLabel(r.nDate, orvn::ToUtf8(date));
    }
}

void CPagePrinterInfoXQ::OutputHeadData() {
    CUsbIf usb(theApp.m_nCurDevice);
    m_head.Clear();
    if (!ReadRecord(usb.GetHeadInfo(m_head), m_head, "CPagePrinterInfoXQ::OutputHeadData",
                    IDS_FAILED_TO_OBTAIN_THE_HEAD))
        return;
    FeedHeadDialog(m_dlgHeadInfoXQ, m_head);
    const bool mainte = theApp.m_nViewMode == 2;
    for (const Row& r : kRows) {
        const int b = 4 + 84 * r.nEntry;
        if (Level() < 3 || !mainte)
            for (int k = 0; k < 10; ++k)
                SetLabel(r.nNozzle + static_cast<UINT>(k),
                         std::to_string(static_cast<int>(m_head.GetUInt16(b + 60 + 2 * k))));
        if (!mainte) continue;
        std::wstring text;
        CInfoHead::FormatSerialNumber(r.nEntry, text, m_head);
        SetLabel(r.nSerial, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, m_head.GetUInt32(b), text);
        SetLabel(r.nHeadDate, orvn::ToUtf8(text));
        theApp.FormatLocalDate(m_nDateOrder, m_head.GetUInt32(b + 12), text);
        SetLabel(r.nStart, orvn::ToUtf8(text));
        CInfoHead::FormatColorsXQ(m_head.GetUInt16(b + 46), text);
        SetLabel(r.nHistory1, orvn::ToUtf8(text));
        CInfoHead::FormatColorsXQ(m_head.GetUInt16(b + 50), text);
        SetLabel(r.nHistory2, orvn::ToUtf8(text));
        SetLabel(r.nRankA, pagetext::Tenths(static_cast<int>(m_head.GetUInt32(b + 20))));
        SetLabel(r.nRankB, pagetext::Tenths(static_cast<int>(m_head.GetUInt32(b + 24))));
        SetLabel(r.nOffsetA, pagetext::Tenths(m_head.GetInt16(b + 28)));
        SetLabel(r.nOffsetB, pagetext::Tenths(m_head.GetInt16(b + 32)));
        const uint64_t dots =
            pagetext::DotCount(m_head.GetUInt16(b + 36), m_head.GetUInt16(b + 38), m_head.GetUInt16(b + 40));
        SetLabel(r.nDots, pagetext::DotsText(dots, 508, true));
        if (Level() >= 2) SetLabel(r.nJams, std::to_string(static_cast<int>(m_head.GetUInt16(b + 44))));
        if (IsPlainModel() && Level() >= 3)
            SetLabel(r.nHeadType, pagetext::HeadType(m_head.GetUInt16(b + 80)));
    }
}

std::unique_ptr<CLogStringPlotter> CPagePrinterInfoXQ::CreatePlotter() {
    return std::make_unique<CLogStringPlotterXQ>();
}

void CPagePrinterInfoXQ::ShowMainteLog(CLogStringPlotter& plotter) {
    CDlgMainteLogXQ dlg(this);
    dlg.SetPlotter(&plotter);
    dlg.DoModal();
}

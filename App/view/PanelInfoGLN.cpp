#include "view/PanelInfoGLN.h"

#include "core/OrvnApp.h"
#include "platform/ui/Shell.h"
#include "view/DlgPrinting_Rev0.h"
#include "view/StatusText.h"

namespace {

struct InkSlot {
    int text, bar;
    COLORREF colour, colourVariant2;
};
// Slot 1 to 6, record bytes 44 to 49.
constexpr InkSlot kInk[6] = {{11216, 11224, 0x00FFFF, 0x00FFFF}, {11217, 11225, 0x0000FF, 0x0000FF},
                             {11218, 11226, 0xFF0000, 0xFF0000}, {11219, 11227, 0x404040, 0x404040},
                             {11220, 11228, 0xFF00FF, 0xFF32FF}, {11221, 11229, 0xFFFF00, 0x00FFFF}};

constexpr int kVirtualPictures[] = {11315, 11316, 11317};
constexpr int kStatusArea[] = {11210, 11211, 11212, 11214, 11213, 11215, 11216, 11217, 11218, 11219,
                               11220, 11221, 11224, 11225, 11226, 11227, 11228, 11229, 11247};

}  // namespace

void CPanelInfoGLN::InitFamily() {
    m_family = vkeys::Family::GLN;
    m_pszDownName = "CPanelInfoGLN::DownRcv";
    m_pszUpName = "CPanelInfoGLN::UpRcv";
    MapCommand(11305, STN_CLICKED, [this] { OnPanelToggle(); });
}

BOOL CPanelInfoGLN::CreateContents() {
    BindLamp(11207, 11357, 11358, 500);
    BindLamp(11206, 11359, 11361, 500);
    BindLamp(11209, 11360, 11361, 500);
    BindLamp(11205, 11359, 11361, 500);
    BindLamp(11204, 11359, 11361, 500);
    BindLamp(11211, 11363, 11364, 500);
    BindFontText(11210, 0xFFFFFF, theApp.m_clrBackColor, 14, 600);
    for (int id : {11212, 11214, 11213, 11215}) BindWhiteText(id);
    for (const InkSlot& s : kInk) BindWhiteText(s.text);
    const bool v2 = theApp.m_nColorVariant == 2;
    for (int i = 0; i < 6; ++i)
        BindBar(kInk[i].bar, v2 ? kInk[i].colourVariant2 : kInk[i].colour, v2 && i >= 4);
    SetPicture(11247, v2 ? 11389 : 11354);
    for (int id : kVirtualPictures) SetPicture(id, id == 11315 ? 11385 : (id == 11316 ? 11387 : 11388));
    m_mirror.Attach(this, 11304, RGB(180, 215, 0));
    BindLamp(11305, 11374, 11373, 500);
    BindKeys();
    ShowVirtualPanel(false);
    SetLamp(11305, 0);
    if (theApp.Kind().FeatureLevel() < 2) {
        ShowCtrl(11304, false);
        ShowCtrl(11305, false);
    }
    for (int id : {11235, 11233, 11238, 11236, 11244}) BindWhiteText(id);
    // The middle heater's texts stand on a dark grey field.
    for (int id : {11234, 11237}) BindColorText(id, 0xFFFFFF, 0x323232);
    BindLamp(11246, 11362, -1, 500);
    BindThermo(11243, 1, false);
    BindThermo(11242, 0, false);
    // A real printer shows nothing until its first answer; the demonstration starts from a zero
    // record after its check, as the first poll follows at once.
    if (theApp.m_bDemo) {
        CInfoCurrentGLN initial;
        initial.Check();
        UpdateDisplay(initial, CUsbIf(theApp.m_nCurDevice));
    }
    SetPicture(11331, 11355);
    StartStatusPoll();
    return 1;
}

int CPanelInfoGLN::SaveLogsDaily() {
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    return s_pfnSaveAllLogs(vkeys::Family::GLN, false, prefix) != 1;
}

BOOL CPanelInfoGLN::UpdateFromPoll(CUsbIf& value, bool) {
    if (theApp.m_bDemo && GetKeyState(VK_MENU) < 0) return FALSE;
    value = m_PollUsbIf;
    if (m_nPollResult < 0) {
        EnableVirtualKeys(false);
        DimMirror();
        return FALSE;
    }
    EnableVirtualKeys(true);
    UpdateDisplay(m_PollRecord, value);
    FeedRemoteMessage();
    return TRUE;
}

void CPanelInfoGLN::UpdateDisplay(const CInfoCurrentGLN& record, const CUsbIf& value) {
    using namespace statustext;
    MirrorStep(record, value, 50);
    ShowLamps(statuslayout::kLampsGLN, record);
    const statuslayout::Units units{value.m_nTempUnit != 0, value.m_nSizeUnit != 0};
    ShowTexts(statuslayout::kRoomAndMedia, record, units);
    ShowTexts(statuslayout::HeaterTexts(30), record, units);
    SetThermo(11243, RoomTemperaturePointer(record.GetInt32(11)));
    SetThermo(11242, RoomTemperaturePointer(record.GetInt32(11)));
    const int kind = record.GetUInt8(15);
    SetMediaPicture(kind == 2 ? 11365 : (kind == 1 ? 11364 : 11363));
    for (int i = 0; i < 6; ++i) {
        int level = record.GetInt8(44 + i);
        SetText(kInk[i].text, InkLevel(level));
        SetBar(kInk[i].bar, level);
    }
    Invalidate(TRUE);
}

void CPanelInfoGLN::ShowVirtualPanel(bool bShow) {
    for (int id : kVirtualPictures) ShowCtrl(id, bShow);
    for (auto& [id, key] : m_keys) key->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    for (int id : kStatusArea) ShowCtrl(id, !bShow);
}

void CPanelInfoGLN::OnPanelToggle() {
    int state = GetLampState(11305) == 1 ? 0 : 1;
    SetLamp(11305, state);
    ShowVirtualPanel(state == 1);
}

void CPanelInfoGLN::ShowPrintingDialog() {
    m_pPrintingDlg = new CDlgPrinting_Rev0();
    if (!m_pPrintingDlg->Create(this)) {
        delete m_pPrintingDlg;
        m_pPrintingDlg = nullptr;
        return;
    }
    m_pPrintingDlg->ShowWindow(SW_SHOW);
}

void CPanelInfoGLN::ClosePrintingDialog() {
    if (m_pPrintingDlg) m_pPrintingDlg->DestroyWindow();
    m_pPrintingDlg = nullptr;
}

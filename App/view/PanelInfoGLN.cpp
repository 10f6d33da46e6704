#include "view/PanelInfoGLN.h"

#include "core/OrvnApp.h"
#include "dialogs/DlgPrinting_Rev0.h"
#include "platform/ui/Shell.h"
#include "res/named_ids.h"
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
    MapCommand(IDC_INFO_PANEL_SWITCH, STN_CLICKED, [this] { OnPanelToggle(); });
}

BOOL CPanelInfoGLN::CreateContents() {
    BindStatusArea();
    for (const InkSlot& s : kInk) BindWhiteText(s.text);
    const bool v2 = theApp.m_nColorVariant == 2;
    for (int i = 0; i < 6; ++i)
        BindBar(kInk[i].bar, v2 ? kInk[i].colourVariant2 : kInk[i].colour, v2 && i >= 4);
    SetPicture(IDC_INFO_INK_LABELS, v2 ? IDB_INK_LABELS_GLN_NEON : IDB_INK_LABELS_GLN);
    BindPanelSwitch(kVirtualPictures);
    if (theApp.Kind().FeatureLevel() < 2) {
        ShowCtrl(IDC_INFO_MIRROR, false);
        ShowCtrl(IDC_INFO_PANEL_SWITCH, false);
    }
    for (int id : {11235, 11233, 11238, 11236, 11244}) BindWhiteText(id);
    BindHeaterArea();
    // A real printer shows nothing until its first answer; the demonstration starts from a zero
    // record after its check, as the first poll follows at once.
    if (theApp.m_bDemo) {
        CInfoCurrentGLN initial;
        initial.Check();
        UpdateDisplay(initial, CUsbIf(theApp.m_nCurDevice));
    }
    SetPicture(IDC_INFO_HEATER_PICTURE, IDB_HEATER_GLN);
    StartStatusPoll();
    return 1;
}

int CPanelInfoGLN::SaveLogsDaily() { return SaveFamilyLogsDaily(); }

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
    ShowStatusBasics(record, value, 50, statuslayout::kLampsGLN, 30);
    const int kind = record.GetUInt8(15);
    SetMediaPicture(kind == 2 ? 11365 : (kind == 1 ? 11364 : 11363));
    for (int i = 0; i < 6; ++i) {
        int level = record.GetInt8(44 + i);
        SetText(kInk[i].text, InkLevel(level));
        SetBar(kInk[i].bar, level);
    }
}

void CPanelInfoGLN::ShowVirtualPanel(bool bShow) {
    for (int id : kVirtualPictures) ShowCtrl(id, bShow);
    for (auto& [id, key] : m_keys) key->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    for (int id : kStatusArea) ShowCtrl(id, !bShow);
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

#include "view/PanelInfoZW.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "core/OrvnApp.h"
#include "core/PasswordHash.h"
#include "core/PathText.h"
#include "core/ViewHost.h"
#include "dialogs/DlgPrintTimeEstimate.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "platform/res/Resources.h"
#include "platform/sys/AtomicFile.h"
#include "platform/sys/Time.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"
#include "records/InfoPrinterZW.h"
#include "view/DlgPassword.h"
#include "view/DlgPrintingZK.h"
#include "view/StatusText.h"

namespace {

struct InkSlot {
    int text7, text6, bar7, bar6;
    COLORREF colour;
    int cart7, cart6, label7, label6, drop7, drop6;
};
// Slot 1 to 7 (Lc, Lm, C, Y, K, M, Gy), record bytes 46 to 52.
constexpr InkSlot kInk[7] = {
    {11221, 17161, 11229, 17154, 0xFFFF00, 17109, 17140, 11251, 17168, 11258, 17147},
    {11220, 17162, 11228, 17155, 0xFF00FF, 17110, 17141, 11252, 17169, 11259, 17148},
    {11218, 17163, 11226, 17156, 0xFF0000, 17111, 17142, 11253, 17170, 11260, 17149},
    {11216, 17164, 11224, 17157, 0x00FFFF, 17112, 17143, 11254, 17171, 11261, 17150},
    {11219, 17165, 11227, 17158, 0x404040, 17113, 17144, 11255, 17172, 11262, 17151},
    {11217, 17166, 11225, 17159, 0x0000FF, 17114, 17145, 11256, 17173, 11263, 17152},
    {11222, 17167, 11230, 17160, 0x5F5F5F, 17115, 17146, 11257, 17174, 11264, 17153},
};

constexpr int kKeyPictures[] = {11315, 11316, 11317, 11267, 11268, 11269, 11270};
constexpr int kStatusFields[] = {11210, 11211, 11212, 11214, 11213, 11215, 11347, 11348, 11327, 11328};
constexpr int kTemperatures[] = {11235, 11238, 11234, 11237, 11233, 11236, 11246, 11331};

const char* const kMenuFiles[8] = {"menu.pdf",    "menu_en.pdf", "menu_ja.pdf", "menu_fr.pdf",
                                   "menu_it.pdf", "menu_de.pdf", "menu_es.pdf", "menu_pt.pdf"};

bool Printing(uint16_t ds) { return (ds & 0x02) && !(ds & 0x04); }

}  // namespace

CPanelInfoZW::CPanelInfoZW() : CPanelInfoXQ(IDD) {
    m_family = vkeys::Family::ZW;
    m_pszDownName = "CPanelInfoZW::DownRcv";
    m_pszUpName = "CPanelInfoZW::UpRcv";
    MapCommand(11305, STN_CLICKED, [] {});
    MapCommand(11248, BN_CLICKED, [this] { OnDisplayRadio(); });
    MapCommand(11249, BN_CLICKED, [this] { OnPanelRadio(); });
    MapCommand(11275, BN_CLICKED, [this] { OnPrintTimeEstimate(); });
}

BOOL CPanelInfoZW::CreateContents() {
    if (theApp.m_bIsBackColor) {
        BindWhiteText(11271);
        BindWhiteText(11272);
        m_radioDisplay.Attach(this, 11248, 0xFFFFFF, theApp.m_clrBackColor);
        m_radioPanel.Attach(this, 11249, 0xFFFFFF, theApp.m_clrBackColor);
    }
    CheckRadios(false);
    SetPicture(11299, 11280);
    SetPicture(11338, 11342);
    BindLamp(11209, 11360, 11361, 500);
    BindLamp(11273, 11359, 11361, 500);
    BindLamp(11205, 11359, 11361, 500);
    BindLamp(11207, 11359, 11361, 500);
    BindFontText(11210, 0xFFFFFF, theApp.m_clrBackColor, 14, 600);
    SetPicture(11211, 11343);
    for (int id : {11347, 11348, 11212, 11214, 11213, 11215}) BindWhiteText(id);
    for (int id : {11327, 11328}) BindColorText(id, 0x000000, 0x999999);
    SetPicture(17116, 17139);
    m_bSixColourSet = theApp.m_nInkColors == 6;
    for (const InkSlot& s : kInk) {
        BindBar(m_bSixColourSet ? s.bar6 : s.bar7, s.colour, false);
        for (int id :
             {s.text7, s.bar7, s.cart7, s.label7, s.drop7, s.text6, s.bar6, s.cart6, s.label6, s.drop6}) {
            bool inUse =
                m_bSixColourSet
                    ? (id == s.text6 || id == s.bar6 || id == s.cart6 || id == s.label6 || id == s.drop6)
                    : (id == s.text7 || id == s.bar7 || id == s.cart7 || id == s.label7 || id == s.drop7);
            if (!inUse) ShowCtrl(id, false);
        }
        BindWhiteText(m_bSixColourSet ? s.text6 : s.text7);
        SetPicture(m_bSixColourSet ? s.cart6 : s.cart7, 17138);
    }
    SetPicture(11315, 11298);
    SetPicture(11316, 11387);
    SetPicture(11317, 11388);
    m_mirror.Attach(this, 11304, RGB(180, 215, 0), 3, 3);
    BindKeys();
    SetPicture(11267, 11281);
    SetPicture(11268, 11283);
    SetPicture(11269, 11284);
    SetPicture(11270, 11289);
    for (int id : {11235, 11234, 11233, 11238, 11237, 11236}) BindWhiteText(id);
    BindLamp(11246, 11341, -1, 500);
    BindThermo(11243, 1, true);
    BindWhiteText(11244);
    BindWhiteText(11401);
    SetPicture(11250, 11285);
    BindBar(11288, 0x5F5F5F, false);
    BindLamp(11402, 11341, -1, 500);
    ShowCtrl(10340, false);
    ShowCtrl(10341, false);
    auto rectOf = [this](int id) {
        CRect rc;
        if (CWnd* w = GetDlgItem(id)) {
            w->GetWindowRect(&rc);
            ScreenToClient(&rc);
        }
        return rc;
    };
    for (int i = 0; i < 6; ++i) m_rcBlocks[i] = rectOf(kBlockIds[i]);
    const CRect place1 = rectOf(10340), place2 = rectOf(10341);
    m_ptShiftBottle = CPoint(place1.left - m_rcBlocks[0].left, place1.top - m_rcBlocks[0].top);
    m_ptShiftThermo = CPoint(place2.left - m_rcBlocks[2].left, place2.top - m_rcBlocks[2].top);
    if (theApp.m_bDemo) {
        m_PollRecord.SetDemoData();
        UpdateDisplay(m_PollRecord, CUsbIf(theApp.m_nCurDevice));
    }
    SetPicture(11331, 11279);
    SetPicture(11337, 11340);
    ShowVirtualPanel(false);
    StartStatusPoll();
    m_nLastProgressJob = -1;
    m_bTabRefreshForced = false;
    return 1;
}

bool CPanelInfoZW::TrafficSignShown() const {
    return theApp.Kind().HasExternalDryer() || (theApp.TrafficSignModeUnlocked && theApp.TrafficSignModeOn);
}

void CPanelInfoZW::OnTrafficSignModeChanged() { ShowVirtualPanel(IsDlgButtonChecked(11249) == BST_CHECKED); }

int CPanelInfoZW::SaveMenuPdf(int nLanguage, const std::wstring& strPrefix) {
    if (nLanguage < 0 || nLanguage > 7) nLanguage = 0;
    if (theApp.m_bDemo) return 1;
    std::vector<uint8_t> data;
    CUsbIf value(theApp.m_nCurDevice);
    if (!value.GetBulkData(data, static_cast<uint16_t>(16 + nLanguage)) || data.empty()) return 1;
    std::wstring path = theApp.m_strLogFolder + strPrefix + orvn::FromUtf8(kMenuFiles[nLanguage]);
    CAtomicFile::WriteWhole(orvn::ToUtf8(path),
                            std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    return 1;
}

int CPanelInfoZW::SaveLogsDaily() {
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    const unsigned level = theApp.Kind().FeatureLevel();
    int r = s_pfnSaveAllLogs(vkeys::Family::ZW, false, prefix);
    if (r == 1) return 0;
    if (level < 4 || r == 3) return 1;
    CUsbIf value(theApp.m_nCurDevice);
    CInfoPrinterZW info;
    bool ok = value.GetPrinterInfo(info) >= 0;
    if (!ok || (info.GetUInt8(31) != 0 && info.GetUInt8(31) != 1)) SaveMenuPdf(0, prefix);
    SaveMenuPdf(1, prefix);
    SaveMenuPdf(2, prefix);
    return 1;
}

BOOL CPanelInfoZW::UpdateFromPoll(CUsbIf& value, bool) {
    if (theApp.m_bDemo && GetKeyState(VK_MENU) < 0) {
        EnableVirtualKeys(false);
        return FALSE;
    }
    value = m_PollUsbIf;
    IViewHost* pView = theApp.m_pView;
    const bool keysShown = IsDlgButtonChecked(11249) == BST_CHECKED;
    if (m_nPollResult < 0) {
        if (keysShown) EnableVirtualKeys(false);
        DimMirror();
        uint8_t snap[16];
        theApp.GetUnitStatusZW(snap);
        snap[14] = 1;  // the flag for record byte 170
        theApp.SetUnitStatusZW(snap);
        if (pView) pView->ForwardBusyChange();
        return FALSE;
    }
    if (!Printing(value.m_Status.DEVICE_STATUS))
        EnableVirtualKeys(true);
    else if (keysShown)
        EnableVirtualKeys(false);
    const CInfoCurrent& rec = m_PollRecord;
    if (pView) {
        uint8_t before[16], after[16];
        theApp.GetUnitStatusZW(before);
        theApp.UpdateUnitStatusZW(rec.GetData(), m_PollUsbIf.m_Status);
        theApp.GetUnitStatusZW(after);
        m_bTabRefreshForced = std::memcmp(before + 8, after + 8, 4) != 0;
        int v160 = rec.GetInt32(160);
        if (!m_bHaveLast160 || v160 != m_nLast160) {
            m_nLast160 = v160;
            m_bHaveLast160 = true;
            pView->ForwardStatusChangeA();
        }
        bool busy = theApp.m_bDemo || (theApp.Kind().IsZW() && (value.m_Status.WARNING & 0x0004));
        if ((busy ? 1 : 0) != m_nLastB) {
            m_nLastB = value.IsZWBusyFlag() ? 1 : 0;
            pView->ForwardStatusChangeB();
        }
        if (before[14] != after[14]) pView->ForwardBusyChange();
    }
    m_nJobNumber = rec.GetUInt8(385);
    m_nJobProgress = rec.GetUInt8(384);
    UpdateDisplay(rec, value);
    FeedRemoteMessage();
    char progress[16];
    std::snprintf(progress, sizeof progress, "%d%%", m_nJobProgress);
    m_RemoteMessage.m_strProgress = progress;
    return TRUE;
}

void CPanelInfoZW::UpdateDisplay(const CInfoCurrent& record, const CUsbIf& value) {
    using namespace statustext;
    if (&record != &m_ShownRecord) {
        std::memcpy(m_ShownRecord.GetData(), record.GetData(), 512);
        m_ShownUsbIf = value;
        m_bHaveShown = true;
    }
    MirrorStep(record, value, 55);
    SetLamp(11209, LampState(record.GetUInt8(8)));
    SetLamp(11273, LampState(record.GetUInt8(7)));
    SetLamp(11205, LampState(record.GetUInt8(9)));
    const int online = record.GetUInt8(6);
    if (CBmpIndStatic* l = GetLamp(11207)) {
        if (online == 3 || online == 1) {
            const UINT period = online == 3 ? 2000 : 500;
            if (m_nOnlinePeriod != period) {
                // A new period takes effect only when the blinking starts again.
                l->SetBitmaps(11359, 11361, period);
                m_nOnlinePeriod = period;
                if (l->GetState() == 2) l->SetState(0);
            }
            l->SetState(2);
        } else {
            l->SetState(online == 2 ? 1 : 0);
        }
    }
    const bool mm = value.m_nSizeUnit != 0;
    const statuslayout::Units units{value.m_nTempUnit != 0, mm};
    ShowTexts(statuslayout::kRoom, record, units);
    ShowTexts(statuslayout::HeaterTexts(32), record, units);
    SetThermo(11243, RoomTemperaturePointer(record.GetInt32(11)));
    const uint8_t waste = record.GetUInt8(99);
    SetBar(11288, WasteInkLevel(waste));
    SetPicture(11250, WasteInkPicture(waste));
    const int media = record.GetUInt8(15);
    const std::string origin = res::Resources::LoadString(11349);
    const std::string manual = res::Resources::LoadString(11350);
    SetPicture(11211, media == 0 ? 11343 : media == 1 ? 11345 : media == 2 ? 11344 : 11346);
    SetText(11347, media == 0 || media == 1 ? "" : origin);
    SetText(11348, media == 0 || media == 2 ? "" : manual);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", mm ? record.GetInt32(108) : record.GetInt32(112));
    SetText(11327, buf);
    std::snprintf(buf, sizeof buf, "%d", mm ? record.GetInt32(16) : record.GetInt32(100));
    SetText(11212, buf);
    SetText(11328, mm ? "mm" : "inch");
    SetText(11214, mm ? "mm" : "inch");
    const bool hidden = theApp.Kind().FeatureLevel() >= 4 && record.GetUInt8(171) == 0;
    SetText(11213, RemainingLengthZW(record.GetUInt32(20), mm, hidden));
    SetText(11215, mm ? "m" : "ft");
    SetText(11210, MediaNameZW(record.GetUInt8(10), record.GetData() + 24));
    SetLamp(11246, record.GetUInt8(45) == 1 ? 1 : 0);
    if (TrafficSignShown()) {
        const int t = record.GetUInt8(140);
        SetText(11401, t <= 2 ? res::Resources::LoadString(11562 + t) : "");
        SetLamp(11402, record.GetUInt8(141) == 1 ? 1 : 0);
    }
    for (int i = 0; i < 7; ++i) {
        const InkSlot& s = kInk[i];
        int level = record.GetInt8(46 + i);
        SetText(m_bSixColourSet ? s.text6 : s.text7, InkLevel(level));
        SetBar(m_bSixColourSet ? s.bar6 : s.bar7, level);
    }
    const bool cartridges = theApp.Kind().HasModelVariant();
    m_bInkDrawer = cartridges && record.GetUInt8(116) == 1;
    m_bAnyDrop = false;
    for (int i = 0; i < 7; ++i) {
        m_bDrop[i] = i < theApp.m_nInkColors && record.GetUInt8(120 + i) == 1;
        m_bAnyDrop = m_bAnyDrop || m_bDrop[i];
        if (cartridges && i < theApp.m_nInkColors) {
            int n = record.GetUInt8(128 + i);
            const InkSlot& s = kInk[i];
            SetPicture(m_bSixColourSet ? s.cart6 : s.cart7, n >= 1 && n <= 3 ? 17116 + n + 3 * i : 17138);
        }
    }
    UpdateInkSlotControls();
    Invalidate(TRUE);
}

void CPanelInfoZW::UpdateInkSlotControls() {
    const int n = theApp.m_nInkColors > 7 ? 7 : theApp.m_nInkColors;
    const bool keysShown = IsDlgButtonChecked(11248) != BST_CHECKED;
    const bool cartridges = theApp.Kind().HasModelVariant();
    auto slotIds = [this](const InkSlot& s) {
        return m_bSixColourSet ? std::array<int, 5>{s.text6, s.bar6, s.label6, s.cart6, s.drop6}
                               : std::array<int, 5>{s.text7, s.bar7, s.label7, s.cart7, s.drop7};
    };
    if (keysShown || m_bInkDrawer) {
        ShowCtrl(17116, !keysShown && m_bInkDrawer);
        for (int i = 0; i < n; ++i)
            for (int id : slotIds(kInk[i])) ShowCtrl(id, false);
    } else {
        ShowCtrl(17116, false);
        for (int i = 0; i < n; ++i) {
            auto ids = slotIds(kInk[i]);
            ShowCtrl(ids[0], true);
            ShowCtrl(ids[1], true);
            ShowCtrl(ids[2], true);
            ShowCtrl(ids[4], m_bDrop[i]);
            ShowCtrl(ids[3], !m_bDrop[i] && !m_bAnyDrop && cartridges);
        }
    }
    for (int i = n; i < 7; ++i)
        for (int id : slotIds(kInk[i])) ShowCtrl(id, false);
}

void CPanelInfoZW::ShowVirtualPanel(bool bShow) {
    for (int id : kKeyPictures) ShowCtrl(id, bShow);
    for (auto& [id, key] : m_keys) key->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    for (int id : kStatusFields) ShowCtrl(id, !bShow);
    UpdateInkSlotControls();
    for (int id : kTemperatures) ShowCtrl(id, !bShow);
    const bool traffic = TrafficSignShown() && !bShow;
    for (int i = 0; i < 6; ++i) {
        CWnd* w = GetDlgItem(kBlockIds[i]);
        if (!w) continue;
        CRect rc = m_rcBlocks[i];
        if (traffic) {
            const CPoint& shift = i < 2 ? m_ptShiftBottle : m_ptShiftThermo;
            rc.OffsetRect(shift.x, shift.y);
        }
        w->MoveWindow(rc, TRUE);
        w->ShowWindow(SW_SHOW);
    }
    for (int id : {11339, 11401, 11402}) ShowCtrl(id, traffic);
    if (m_bHaveShown) UpdateDisplay(m_ShownRecord, m_ShownUsbIf);
}

void CPanelInfoZW::CheckRadios(bool bPanel) {
    CheckDlgButton(11248, bPanel ? BST_UNCHECKED : BST_CHECKED);
    CheckDlgButton(11249, bPanel ? BST_CHECKED : BST_UNCHECKED);
    // The coloured radios draw their own check mark.
    if (m_radioDisplay.GetSafeHwnd()) m_radioDisplay.SetCheck(bPanel ? 0 : 1);
    if (m_radioPanel.GetSafeHwnd()) m_radioPanel.SetCheck(bPanel ? 1 : 0);
}

void CPanelInfoZW::OnDisplayRadio() {
    CheckRadios(false);
    ShowVirtualPanel(false);
}

void CPanelInfoZW::OnPanelRadio() {
    CheckRadios(true);
    ShowVirtualPanel(true);
}

bool CPanelInfoZW::IsPrintEndMail(const CUsbIf&) {
    const bool prev = Printing(m_PrevPoll.m_Status.DEVICE_STATUS);
    const bool cur = Printing(m_PollUsbIf.m_Status.DEVICE_STATUS);
    return (prev && !cur) || (cur && m_nLastProgressJob != -1 && m_nLastProgressJob != m_nJobNumber);
}

bool CPanelInfoZW::IsProgressMail(const CUsbIf&) {
    const int64_t now = GetUnixTime();
    if (!Printing(m_PollUsbIf.m_Status.DEVICE_STATUS)) {
        m_nLastProgressJob = -1;
        m_tLastProgressMail = 0;
        return false;
    }
    if (m_nJobProgress == 100) return false;
    bool due = m_nJobNumber != m_nLastProgressJob;
    if (now - m_tLastProgressMail >= 300) due = true;
    if (due) {
        m_nLastProgressJob = m_nJobNumber;
        m_tLastProgressMail = now;
    }
    return due;
}

void CPanelInfoZW::ShowPrintingDialog() {
    std::vector<int> pictures = {11390, theApp.Kind().FeatureLevel() >= 4 ? 17053 : 17046};
    const uint16_t w = m_PrevPoll.m_Status.WARNING;
    if (w & 0x6000) pictures.push_back(17050);
    if (w & 0x0004) pictures.push_back(17045);
    if (w & 0x0040) pictures.push_back(17049);
    if (w & 0x0400) pictures.push_back(17047);
    if (w & 0x0800) pictures.push_back(17048);
    m_pPrintingDlg = new CDlgPrintingZK(this);
    if (!m_pPrintingDlg->Create(this)) {
        delete m_pPrintingDlg;
        m_pPrintingDlg = nullptr;
        return;
    }
    m_pPrintingDlg->SetImages(pictures.data(), static_cast<int>(pictures.size()));
    m_pPrintingDlg->ShowWindow(SW_SHOW);
}

void CPanelInfoZW::ClosePrintingDialog() {
    if (m_pPrintingDlg) m_pPrintingDlg->DestroyWindow();
    m_pPrintingDlg = nullptr;
}

const std::vector<int>& CPanelInfoZW::GetPrintingImages() const {
    static const std::vector<int> kNone;
    return m_pPrintingDlg ? m_pPrintingDlg->GetImages() : kNone;
}

void CPanelInfoZW::OnPrintTimeEstimate() {
    CDlgPrintTimeEstimate dlg;
    dlg.DoModal();
}

LRESULT CPanelInfoZW::OnOpenPrinterUsage() {
    CDlgPrinterManualZW dlg;
    if (theApp.GetSettingInt(L"DontOpenPrinterUsage") == 0) dlg.DoModal();
    return 0;
}

void CPanelInfoZW::OnVersionClick() {
    if (GetKeyState(VK_CONTROL) >= 0) return;
    if (theApp.m_bServiceMode && !(theApp.m_bDemo && !theApp.TrafficSignModeUnlocked)) return;
    CDlgPassword dlg(this);
    if (dlg.DoModal() != IDOK) return;
    IViewHost* pView = theApp.m_pView;
    if (theApp.CheckServicePassword(dlg.m_strPassword)) {
        if (pView) {
            if (!theApp.m_bServiceMode) pView->EnableServiceMode();
            pView->SwitchPanel(2);
        }
        return;
    }
    // The access code is kept as a salted hash like the service password; unset or empty never matches.
    const std::wstring stored = theApp.GetSettingString(L"TrafficSignCodeHash");
    if (!stored.empty() && !dlg.m_strPassword.empty() &&
        orvn::VerifyPasswordHash(stored, dlg.m_strPassword)) {
        if (pView) pView->UnlockTrafficSignMode();
        theApp.TrafficSignModeOn = 1;
        if (!theApp.m_bPrinterBusy && pView) pView->NotifyTrafficSignModeChanged();
        return;
    }
    PanelMessageBox(res::Resources::LoadString(16011), MB_OK);
}

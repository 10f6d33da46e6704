// The real main view with its panels, against simulated printers served in this process (the real
// Tintlink and ktxusb talk to them) and in demonstration mode. The tests read what the printers
// received from their byte logs and what the window shows from its controls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "TestSupport.h"
#include "TextFit.h"
#include "controls/FontStatic.h"
#include "controls/TriangleThermoStatic.h"
#include "core/OrvnApp.h"
#include "core/PasswordHash.h"
#include "core/PathText.h"
#include "dialogs/DlgLargePanel.h"
#include "dialogs/DlgPassword.h"
#include "dialogs/DlgPrinterManualTab.h"
#include "dialogs/DlgPrintingZK.h"
#include "dialogs/DlgPrinting_Rev0.h"
#include "dialogs/DlgPrinting_Rev1.h"
#include "pages/Page.h"
#include "pages/PageFactory.h"
#include "pages/PageMainte.h"
#include "pages/PageSetting.h"
#include "platform/registry/RegKey.h"
#include "platform/res/Resources.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Module.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/Shell.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "print/PageTestPrintGLN.h"
#include "printersim/SimServer.h"
#include "res/print_ids.h"
#include "view/HeaterTimer.h"
#include "view/MainFrame.h"
#include "view/OrvnDoc.h"
#include "view/OrvnView.h"
#include "view/PanelDetail.h"
#include "view/PanelInfoGLN.h"
#include "view/PanelInfoXQ.h"
#include "view/PanelInfoZW.h"
#include "view/PanelSimple.h"
#include "view/ViewMessages.h"

namespace {

namespace fs = std::filesystem;

// Time under the test's control: ticks and calendar move only by sleeps, timed waits and Advance. The
// status poll's 500 ms pause (the only 500 ms wait of the program) is held until the test lets one
// pass, so every poll round is a step of the test.
class StepClock final : public CClock {
public:
    uint64_t GetTickCount64() override { return m_tick; }
    int64_t GetSystemTimeMs() override { return 1772600767089 + static_cast<int64_t>(m_tick); }
    void Sleep(uint32_t ms) override { m_tick += ms; }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override {
        if (ms == INFINITE) {
            cv.wait(lock, ready);
            return true;
        }
        if (ms == 500) {
            m_nPausing++;
            while (!ready() && !TakePermit()) cv.wait_for(lock, std::chrono::milliseconds(2));
            m_nPausing--;
            if (ready()) return true;
            m_tick += ms;
            return false;
        }
        if (ms == CHeaterTimer::kWaitMs) {
            // The heater timer's ten-minute pause ends only when the test lets it.
            while (!ready() && !TakeHeaterPermit()) cv.wait_for(lock, std::chrono::milliseconds(2));
            if (ready()) return true;
            m_tick += ms;
            return false;
        }
        if (!ready()) m_tick += ms;
        return ready();
    }
    void Advance(uint64_t ms) { m_tick += ms; }
    void PermitHeater() { m_nHeaterPermits++; }
    void ClearHeaterPermits() { m_nHeaterPermits = 0; }
    void Permit(int n = 1) { m_nPermits += n; }
    void ClearPermits() { m_nPermits = 0; }
    void FreeRun(bool on) { m_bFree = on; }
    bool IsPausing() const { return m_nPausing > 0; }

private:
    bool TakeHeaterPermit() {
        int n = m_nHeaterPermits.load();
        while (n > 0)
            if (m_nHeaterPermits.compare_exchange_weak(n, n - 1)) return true;
        return false;
    }
    bool TakePermit() {
        if (m_bFree) return true;
        int n = m_nPermits.load();
        while (n > 0)
            if (m_nPermits.compare_exchange_weak(n, n - 1)) return true;
        return false;
    }
    std::atomic<uint64_t> m_tick{0};
    std::atomic<int> m_nPermits{0};
    std::atomic<int> m_nHeaterPermits{0};
    std::atomic<int> m_nPausing{0};
    std::atomic<bool> m_bFree{true};
};

using Printer = testsupport::SimPrinter;
constexpr Printer kPrinters[] = {
    {"GLN00001", "GLN", "VRQKT-1600"},
    {"XQ000001", "XQ", "VRQKT-4100"},
    {"XQ200001", "XQ2", "VRQKT-4100-2x"},
    {"ZW000001", "ZW", "VRQKT-2200"},
};

class SimEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        s_sandbox = std::make_unique<testsupport::Sandbox>("view");
        s_dir = s_sandbox->Dir();
        // A box nobody answers would hold the test: every box is logged and answered by default.
        s_sandbox->UseInThisProcess();
        ASSERT_TRUE(testsupport::ProvisionProgramKey());
        s_printers = std::make_unique<testsupport::SimPrinters>(s_dir / "usb", kPrinters);
        s_server = &s_printers->Server();
        s_pOldClock = SetClock(&s_clock);
        theApp.m_TraceLog.Init(1000);
        UiEnsureApplication();

        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        int n = usb.GetConnectPrinterList(entries);
        for (int i = 0; i < n; ++i) s_devices[entries[i].serial] = entries[i];
    }
    void TearDown() override {
        s_server = nullptr;
        s_printers.reset();
        SetClock(s_pOldClock);
        s_sandbox.reset();
    }

    static inline std::unique_ptr<testsupport::Sandbox> s_sandbox;
    static inline fs::path s_dir;
    static inline std::unique_ptr<testsupport::SimPrinters> s_printers;
    static inline printersim::SimServer* s_server = nullptr;
    static inline StepClock s_clock;
    static inline CClock* s_pOldClock = nullptr;
    static inline std::map<std::string, SharedPrinterEntry> s_devices;
};

const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

uint16_t Be16(const std::vector<uint8_t>& b, size_t at) {
    return b.size() >= at + 2 ? static_cast<uint16_t>(b[at] << 8 | b[at + 1]) : 0;
}

class ViewPanels : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        SimEnvironment::s_clock.FreeRun(true);
        SimEnvironment::s_clock.ClearPermits();
        SimEnvironment::s_clock.ClearHeaterPermits();
        for (const Printer& p : kPrinters) {
            Sim(p.serial, {"status", "auto"});
            Sim(p.serial, {"field-clear"});
            SimEnvironment::s_server->clearLog(p.serial);
        }
        theApp.m_TraceLog.Clear();
        theApp.m_bDemo = 0;
        theApp.m_bPrinterBusy = 0;
        theApp.m_bBusyCode = 0;
        theApp.m_bPrintingSeen = 0;
        theApp.m_bImagePrintActive = 0;
        theApp.m_bServiceMode = 0;
        theApp.TrafficSignModeUnlocked = 0;
        theApp.TrafficSignModeOn = 0;
        theApp.m_bOperationLock = 0;
        theApp.m_nViewMode = 0;
        theApp.m_nSizeUnit = 1;
        theApp.m_nTempUnit = 1;
        theApp.m_bIsBackColor = 1;
        theApp.m_clrBackColor = RGB(40, 48, 60);
        // The printer-usage window would hold every XQ3 and ZW test; its own test turns it on.
        theApp.SetSettingInt(L"DontOpenPrinterUsage", 1);
        SetSoundHook([this](const std::string& path) { m_sounds.push_back(path); });
        SetKeyStateHook([this](int vk) -> short { return m_heldKeys.count(vk) ? short(-128) : short(0); });
    }
    void TearDown() override {
        Close();
        SetSoundHook({});
        SetKeyStateHook({});
        RemoteMessage::SetSender({});
        SimEnvironment::s_clock.FreeRun(true);
    }

    static void Sim(const char* serial, std::vector<std::string> args) {
        SimEnvironment::s_server->control(serial, args);
    }
    // The application set to the listed printer with that serial number.
    void UsePrinter(const char* serial) {
        const SharedPrinterEntry& e = SimEnvironment::s_devices.at(serial);
        m_serial = serial;
        theApp.m_bDemo = 0;
        theApp.m_nCurDevice = e.deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(e.model);
        theApp.m_dwCapability = e.capability;
        theApp.m_nInkColors = e.inkColors;
        theApp.m_nColorVariant = e.colorVariant;
        theApp.m_nInkSlots = std::string(e.model).starts_with("VRQKT-1") ? 6 : e.inkColors;
    }
    void UseDemo(const wchar_t* model, uint32_t capability, int inkColors) {
        m_serial.clear();
        theApp.m_bDemo = 1;
        theApp.m_nCurDevice = -1;
        theApp.m_strCurDevice = model;
        theApp.m_dwCapability = capability;
        theApp.m_nInkColors = inkColors;
        theApp.m_nColorVariant = 0;
        theApp.m_nInkSlots = inkColors;
    }
    void Open() {
        m_frame = std::make_unique<CMainFrame>();
        m_view = new COrvnView;
        ASSERT_TRUE(m_frame->LoadFrame("Orvant", CRect(0, 0, 1000, 720), &m_doc, m_view));
        m_frame->ShowWindow(SW_SHOWNORMAL);
        ASSERT_EQ(theApp.m_pView, m_view);
    }
    void Close() {
        if (!m_frame) return;
        m_frame->DestroyWindow();
        delete m_view;
        m_view = nullptr;
        m_frame.reset();
        UiPumpEvents();
    }
    CPanelInfo* Info() const { return static_cast<CPanelInfo*>(m_view->m_pPanelInfo); }
    // Status reads and key events the printer received, as request codes in order.
    std::vector<std::vector<uint8_t>> Requests(uint16_t code) const {
        std::vector<std::vector<uint8_t>> out;
        for (auto& e : SimEnvironment::s_server->byteLog(m_serial))
            if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == code) out.push_back(e.bytes);
        return out;
    }
    // Every poll round handled: the polls until the handler has seen n more results.
    // Pumps until the status panel has handled n poll results in all.
    bool Handled(int n) {
        return UiPumpUntil([&] { return Info()->GetStatusUpdateCount() >= n; }, 10000);
    }
    // One more poll round (the pause let through when the clock holds it).
    bool NextPoll() {
        int n = Info()->GetStatusUpdateCount();
        SimEnvironment::s_clock.Permit();
        return Handled(n + 1);
    }
    size_t RequestCount() const {
        size_t n = 0;
        for (auto& e : SimEnvironment::s_server->byteLog(m_serial)) n += e.toPrinter && e.pipe == 1;
        return n;
    }
    std::string Text(int id) const { return Info()->GetDlgItemText(id); }
    // Saves the window's picture; every text shown on it, the ones the program set included, must fit.
    void Shot(const std::string& name) {
        UiPumpEvents();
        testsupport::ExpectTextsFit(m_frame->GetSafeHwnd(), name);
#ifdef ORVANT_SCREENSHOT_DIR
        fs::create_directories(ORVANT_SCREENSHOT_DIR);
        uitest::Render(m_frame->GetSafeHwnd())
            .SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + name + ".png");
#else
        (void)name;
#endif
    }

    std::unique_ptr<CMainFrame> m_frame;
    COrvnDoc m_doc;
    COrvnView* m_view = nullptr;
    std::string m_serial;
    std::vector<std::string> m_sounds;
    std::set<int> m_heldKeys;
};

}  // namespace

namespace {

// Types the text into the password prompt once it is open and confirms it, as a user would.
void AnswerPassword(const std::string& text, int attempt) {
    UiPost([text, attempt] {
        CWnd* focus = CWnd::GetFocus();
        auto* dlg = focus ? dynamic_cast<CDlgPassword*>(focus->GetTopLevelParent()) : nullptr;
        if (!dlg) {
            if (attempt < 5000) AnswerPassword(text, attempt + 1);
            return;
        }
        uitest::Type(dlg->GetDlgItemHwnd(11051), text);
        uitest::Click(dlg->GetDlgItemHwnd(IDOK));
    });
}

TEST_F(ViewPanels, NextStatusReadWaitsForTheHandlerAndItsPauseAndStopsWithThePanel) {
    UsePrinter("GLN00001");
    SimEnvironment::s_clock.FreeRun(false);
    Open();
    ASSERT_TRUE(Handled(1));
    // Handled, and the thread now pauses: nothing more reaches the printer until the pause ends.
    ASSERT_TRUE(UiPumpUntil([] { return SimEnvironment::s_clock.IsPausing(); }, 5000));
    const size_t afterFirst = RequestCount();
    EXPECT_GT(afterFirst, 0u);
    UiPumpUntil([] { return false; }, 200);
    EXPECT_EQ(RequestCount(), afterFirst);
    EXPECT_EQ(Info()->GetStatusUpdateCount(), 1);
    ASSERT_TRUE(NextPoll());
    ASSERT_TRUE(UiPumpUntil([] { return SimEnvironment::s_clock.IsPausing(); }, 5000));
    const size_t afterSecond = RequestCount();
    EXPECT_GT(afterSecond, afterFirst);

    // Destroyed while the thread pauses: it ends without another read, even when the pause could end.
    Close();
    SimEnvironment::s_clock.Permit(3);
    UiPumpUntil([] { return false; }, 200);
    EXPECT_EQ(RequestCount(), afterSecond);
}

TEST_F(ViewPanels, GlnDemonstrationDisplayInBothUnitSystems) {
    struct Case {
        int sizeUnit, tempUnit;
        const char *room, *heater, *width, *widthUnit, *lengthUnit;
    };
    for (const Case& c : {Case{1, 1, " 20 \u00B0C", " 20 \u00B0C", "1625", "mm", "m"},
                          Case{0, 0, " 68 \u00B0F", " 68 \u00B0F", "64", "inch", "ft"}}) {
        UseDemo(L"VRQKT-1600", 2, 6);
        theApp.m_nSizeUnit = c.sizeUnit;
        theApp.m_nTempUnit = c.tempUnit;
        Open();
        ASSERT_TRUE(Handled(1));
        EXPECT_EQ(Text(11244), c.room);
        for (int id : {11235, 11234, 11233}) EXPECT_EQ(Text(id), "OFF") << id;
        for (int id : {11238, 11237, 11236}) EXPECT_EQ(Text(id), c.heater) << id;
        EXPECT_EQ(Text(11212), c.width);
        EXPECT_EQ(Text(11214), c.widthUnit);
        EXPECT_EQ(Text(11213), "0");
        EXPECT_EQ(Text(11215), c.lengthUnit);
        EXPECT_EQ(Text(11210), "PAPER ");
        for (int id = 11216; id <= 11221; ++id) EXPECT_EQ(Text(id), "100") << id;
        EXPECT_EQ(Info()->GetBar(11224)->GetLevel(), 100);
        EXPECT_EQ(Info()->GetPicture(11211), 11363);
        EXPECT_EQ(Info()->GetLampState(11207), 1);
        EXPECT_EQ(Info()->GetLampState(11205), 1);
        EXPECT_EQ(Info()->GetLampState(11204), 1);
        EXPECT_EQ(Info()->GetLampState(11206), 0);
        EXPECT_EQ(Info()->GetLampState(11209), 0);
        Close();
    }
}

// The room temperature's scale is drawn in the unit its text is in, on every family.
TEST_F(ViewPanels, TheThermometerScaleIsInTheUnitOfTheRoomTemperature) {
    for (const wchar_t* model : {L"VRQKT-1600", L"VRQKT-4100", L"VRQKT-2200"}) {
        for (int unit : {1, 0}) {
            UseDemo(model, 4, 7);
            theApp.m_nTempUnit = unit;
            Open();
            ASSERT_TRUE(Handled(1));
            EXPECT_EQ(Text(11244).back(), unit ? 'C' : 'F');
            EXPECT_EQ(Info()->GetPicture(11332), unit ? 11386 : 61000) << orvn::ToUtf8(model);
            Close();
        }
    }
}

// The main window ends where its panels end: no band of back colour right of them or below them,
// whatever size it is given, in every view mode.
TEST_F(ViewPanels, TheWindowEndsWithItsPanels) {
    for (const wchar_t* model : {L"VRQKT-1600", L"VRQKT-4100", L"VRQKT-2200"}) {
        UseDemo(model, 4, 7);
        Open();
        for (int mode : {0, 1, 2, 0}) {
            ASSERT_TRUE(m_view->SwitchPanel(mode));
            CPanel* shown = mode == 0   ? m_view->m_pPanelSimple
                            : mode == 1 ? m_view->m_pPanelDetail
                                        : m_view->m_pPanelMainte;
            CRect info, right;
            Info()->GetWindowRect(&info);
            shown->GetWindowRect(&right);
            const CSize content(info.Width() + right.Width(), std::max(info.Height(), 10 + right.Height()));
            // as the mode is chosen, and when the window is then asked to be larger
            for (bool enlarged : {false, true}) {
                if (enlarged) m_frame->MoveWindow(CRect(20, 20, 1620, 1220), TRUE);
                UiPumpEvents();
                CRect client;
                m_frame->GetClientRect(&client);
                EXPECT_EQ(client.Width(), content.cx) << orvn::ToUtf8(model) << " mode " << mode;
                EXPECT_EQ(client.Height(), content.cy) << orvn::ToUtf8(model) << " mode " << mode;
            }
        }
        Close();
    }
}

// The status panels' own labels speak the pack's language; the heater columns keep their Latin names.
TEST_F(ViewPanels, StatusPanelLabelsInThePacksLanguage) {
    using Texts = std::vector<std::string>;
    struct Case {
        const wchar_t* model;
        bool english;
        Texts shown;
    };
    const Texts kJa = {"室温", "ヒーター", "Pre", "Print", "Post", "設定", "現在"};
    const Texts kEn = {"Room", "Heater", "Pre", "Print", "Post", "Set", "Now"};
    const Case cases[] = {{L"VRQKT-1600", false, kJa},          {L"VRQKT-4100", false, kJa},
                          {L"VRQKT-2200", false, {"ヒーター"}}, {L"VRQKT-1600", true, kEn},
                          {L"VRQKT-4100", true, kEn},           {L"VRQKT-2200", true, {"Heater"}}};
    const std::set<std::string> kLabels = {"室温", "ヒーター", "設定", "現在",  "Room", "Heater",
                                           "Set",  "Now",      "Pre",  "Print", "Post"};
    for (const Case& c : cases) {
        if (c.english) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(
                (GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL").string()));
        }
        UseDemo(c.model, 4, 7);
        Open();
        Texts shown;
        for (CWnd* w : Info()->GetChildren()) {
            const std::string text = w->GetWindowText();
            if (kLabels.count(text)) shown.push_back(text);
        }
        EXPECT_EQ(shown, c.shown) << orvn::ToUtf8(c.model) << (c.english ? " en" : " ja");
        Close();
        res::Resources::UnloadLanguagePack();
    }
}

// The ink bars of GLN and XQ stand below the strip of ink names, so no bar hides a name ("Lg").
TEST_F(ViewPanels, InkBarsLeaveTheirNamesInView) {
    struct Case {
        const wchar_t* model;
        int colours, labels;
    };
    for (const Case& c : {Case{L"VRQKT-1600", 6, 11247}, Case{L"VRQKT-4100", 8, 11301}}) {
        UseDemo(c.model, 1, c.colours);
        Open();
        ASSERT_TRUE(Handled(1));
        CWnd* labels = Info()->GetDlgItem(c.labels);
        ASSERT_NE(labels, nullptr);
        ASSERT_TRUE(labels->IsWindowVisible());
        CRect strip;
        labels->GetWindowRect(&strip);
        int bars = 0;
        for (int id = 11224; id <= 11231; ++id) {
            CWnd* bar = Info()->GetDlgItem(id);
            if (!bar || !bar->IsWindowVisible()) continue;
            CRect r;
            bar->GetWindowRect(&r);
            EXPECT_GE(r.top, strip.bottom) << orvn::ToUtf8(c.model) << " bar " << id;
            ++bars;
        }
        EXPECT_EQ(bars, c.colours) << orvn::ToUtf8(c.model);
        Close();
    }
}

// The ZW panel view: its keys and keypad pictures lie over nothing else the status panel shows (the
// heater row, the bottle, the thermometer and the room temperature make way for them).
TEST_F(ViewPanels, ZwPanelViewKeysCoverNothingElse) {
    for (int unit : {0, 1}) {
        UseDemo(L"VRQKT-2200", 4, 7);
        theApp.m_nTempUnit = unit;
        Open();
        ASSERT_TRUE(Handled(1));
        auto* zw = static_cast<CPanelInfoZW*>(Info());
        uitest::Click(zw->GetDlgItemHwnd(11249));
        UiPumpEvents();
        ASSERT_EQ(zw->IsDlgButtonChecked(11249), BST_CHECKED);
        const std::set<int> keypad = {11306, 11307, 11308, 11309, 11310, 11311, 11312,
                                      11313, 11314, 11318, 11319, 11276, 11277, 11278,
                                      11315, 11316, 11317, 11267, 11268, 11269, 11270};
        std::vector<std::pair<int, CRect>> keys, others;
        for (CWnd* c = zw->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            CRect r;
            c->GetWindowRect(&r);
            zw->ScreenToClient(&r);
            if (!c->IsWindowVisible() || r.IsRectEmpty()) continue;
            (keypad.count(c->GetDlgCtrlID()) ? keys : others).emplace_back(c->GetDlgCtrlID(), r);
        }
        ASSERT_FALSE(keys.empty());
        std::string overlaps;
        for (const auto& [k, kr] : keys) {
            for (const auto& [o, r] : others) {
                if (std::max(kr.left, r.left) < std::min(kr.right, r.right) &&
                    std::max(kr.top, r.top) < std::min(kr.bottom, r.bottom))
                    overlaps += std::to_string(k) + " over " + std::to_string(o) + "\n";
            }
        }
        EXPECT_EQ(overlaps, "") << "unit " << unit;
        if (unit == 0) Shot("demo-ZW-panel");
        Close();
    }
}

// Closes the printer-usage window once it is up and remembers its template; gives up after a bounded
// number of rounds of the event loop when none comes.
void CloseUsageWindowWhenShown(UINT& nTemplate, int nRounds = 50) {
    UiPost([&nTemplate, nRounds] {
        CWnd* focus = CWnd::GetFocus();
        if (auto* dlg = dynamic_cast<CDlgPrinterManualTab*>(focus ? focus->GetTopLevelParent() : nullptr)) {
            nTemplate = dynamic_cast<CDlgPrinterManualXQ3*>(dlg) ? 38704u : 15502u;
            dlg->EndDialog(IDCANCEL);
        } else if (nRounds > 0) {
            CloseUsageWindowWhenShown(nTemplate, nRounds - 1);
        }
    });
}

TEST_F(ViewPanels, XqThreeAndZwStatusPanelsOfferThePrinterUsageWindowWhenShown) {
    struct Case {
        const wchar_t* model;
        uint32_t capability;
        int dontOpen;
        UINT nTemplate;  // 0: no window
    };
    const Case cases[] = {
        {L"VRQKT-4100-2x", 4 | PrinterKind::kXQ3Bit, 0, 38704},
        {L"VRQKT-4300-2x", 4 | PrinterKind::kXQ3Bit, 1, 0},
        {L"VRQKT-4100-2x", 4, 0, 0},  // XQ2
        {L"VRQKT-4300", 0, 0, 0},
        {L"VRQKT-2200", 4, 0, 15502},
        {L"VRQKT-2200", 4, 1, 0},
        {L"VRQKT-1600", 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << orvn::ToUtf8(c.model) << " DontOpenPrinterUsage=" << c.dontOpen);
        theApp.SetSettingInt(L"DontOpenPrinterUsage", c.dontOpen);
        UseDemo(c.model, c.capability, 6);
        UINT shown = 0;
        Open();
        CloseUsageWindowWhenShown(shown);
        UiPumpEvents();
        EXPECT_EQ(shown, c.nTemplate);
        // Shown again, the panel offers the window again.
        if (c.nTemplate != 0) {
            shown = 0;
            Info()->ShowWindow(SW_HIDE);
            Info()->ShowWindow(SW_SHOW);
            CloseUsageWindowWhenShown(shown);
            UiPumpEvents();
            EXPECT_EQ(shown, c.nTemplate);
        }
        Close();
    }
}

TEST_F(ViewPanels, TheDemonstrationPanelMirrorShowsItsTextInEveryFamily) {
    for (const wchar_t* model : {L"VRQKT-1600", L"VRQKT-4100", L"VRQKT-2200"}) {
        SCOPED_TRACE(orvn::ToUtf8(model));
        UseDemo(model, 4, 6);
        Open();
        ASSERT_TRUE(Handled(1));
        int lit = 0;
        for (int c = 0; c < CPanelStatic::kMaxCells; ++c)
            for (uint16_t row : Info()->GetMirrorCells()[c].rows) lit += row != 0;
        EXPECT_GT(lit, 20) << "the demonstration status carries the panel text";
        Close();
    }
}

TEST_F(ViewPanels, StatusTextsAndPointersTakeTheirColoursAndTheBackColourSetting) {
    const COLORREF back = RGB(40, 48, 60);
    UseDemo(L"VRQKT-1600", 2, 6);
    Open();
    ASSERT_TRUE(Handled(1));
    struct Colours {
        int id;
        COLORREF text, back;
    };
    for (const Colours& c :
         {Colours{11244, 0xFFFFFF, back}, Colours{11235, 0xFFFFFF, back}, Colours{11234, 0xFFFFFF, 0x323232},
          Colours{11237, 0xFFFFFF, 0x323232}, Colours{11236, 0xFFFFFF, back}, Colours{11213, 0xFFFFFF, back},
          Colours{11221, 0xFFFFFF, back}}) {
        CColorStatic* t = Info()->GetColorText(c.id);
        ASSERT_NE(t, nullptr) << c.id;
        EXPECT_EQ(t->GetTextColor(), c.text) << c.id;
        EXPECT_EQ(t->GetBackColor(), c.back) << c.id;
    }
    EXPECT_NE(dynamic_cast<CFontStatic*>(Info()->GetColorText(11210)), nullptr);
    EXPECT_EQ(Info()->GetVersionText().GetBackColor(), back);
    EXPECT_EQ(Text(11245), "Ver4.2.0");
    // Demonstration room temperature 20 degrees: both pointers at 20 on the 0 to 50 scale.
    for (int id : {11243, 11242}) {
        CThermoStatic* p = Info()->GetThermo(id);
        ASSERT_NE(p, nullptr) << id;
        EXPECT_EQ(p->GetValue(), 20) << id;
        EXPECT_EQ(p->PointerLeft(110), 40) << id;
    }
    Close();

    UseDemo(L"VRQKT-2200", 4, 7);
    Open();
    ASSERT_TRUE(Handled(1));
    EXPECT_EQ(Info()->GetColorText(11327)->GetTextColor(), 0x000000u);
    EXPECT_EQ(Info()->GetColorText(11327)->GetBackColor(), 0x999999u);
    EXPECT_NE(Info()->GetColorText(11271), nullptr);
    auto* zw = static_cast<CPanelInfoZW*>(Info());
    EXPECT_EQ(zw->GetDisplayRadio().GetCheck(), 1);
    EXPECT_EQ(zw->GetPanelRadio().GetCheck(), 0);
    uitest::Click(zw->GetDlgItemHwnd(11249));
    UiPumpEvents();
    EXPECT_EQ(zw->GetDisplayRadio().GetCheck(), 0);
    EXPECT_EQ(zw->GetPanelRadio().GetCheck(), 1);
    EXPECT_EQ(zw->IsDlgButtonChecked(11249), BST_CHECKED);
    EXPECT_NE(dynamic_cast<CTriangleThermoStatic*>(Info()->GetThermo(11243)), nullptr);
    EXPECT_EQ(Info()->GetThermo(11242), nullptr);
    Close();

    // Without the back-colour setting the pointers and the ZW captions stay plain statics.
    theApp.m_bIsBackColor = 0;
    for (const wchar_t* model : {L"VRQKT-1600", L"VRQKT-2200"}) {
        UseDemo(model, 4, 7);
        Open();
        EXPECT_EQ(Info()->GetThermo(11243), nullptr);
        EXPECT_EQ(Info()->GetColorText(11271), nullptr);
        EXPECT_NE(Info()->GetColorText(11244), nullptr);
        Close();
    }
}

TEST_F(ViewPanels, RoomTemperaturePointerFollowsThePrinter) {
    UsePrinter("GLN00001");
    Sim("GLN00001", {"field", "current", "11", "00000C4E"});  // 3150: 35 degrees Celsius
    Open();
    ASSERT_TRUE(Handled(1));
    EXPECT_EQ(Text(11244), " 35 \u00B0C");
    for (int id : {11243, 11242}) {
        ASSERT_NE(Info()->GetThermo(id), nullptr) << id;
        EXPECT_EQ(Info()->GetThermo(id)->GetValue(), 35) << id;
        EXPECT_EQ(Info()->GetThermo(id)->PointerLeft(110), 70) << id;
    }
    // On the drawing: the pointer's centre column is red, the scale's ends show the back colour.
    UiPumpEvents();
    CThermoStatic* top = Info()->GetThermo(11243);
    CRect rc;
    top->GetClientRect(&rc);
    const CBitmap shot = uitest::Render(top->GetSafeHwnd());
    const int centre = top->PointerLeft(rc.Width()) + 5;
    const int y = rc.Height() / 3;
    EXPECT_EQ(shot.GetPixel(centre, y), 0x0000FFu) << rc.Width() << "x" << rc.Height();
    EXPECT_EQ(shot.GetPixel(0, y), static_cast<COLORREF>(theApp.m_clrBackColor));
    EXPECT_EQ(shot.GetPixel(rc.Width() - 1, y), static_cast<COLORREF>(theApp.m_clrBackColor));
}

TEST_F(ViewPanels, HeaterTimerSetsTheHoursOperationOnceAndStopsWithThePanel) {
    UsePrinter("XQ000001");
    Sim("XQ000001", {"field", "current", "45", "00"});
    uint8_t table[16];
    std::fill(std::begin(table), std::end(table), uint8_t{1});
    theApp.SetHeaterTimerSetting(table);
    theApp.SetSettingInt(L"EnableHeaterTimer", 1);
    Open();
    CHeaterTimer& timer = Info()->GetHeaterTimer();
    ASSERT_TRUE(timer.IsRunning());
    // The first run comes at once: only the heater operation is marked present, set to always.
    ASSERT_TRUE(UiPumpUntil([&] { return timer.GetRunCount() >= 1; }, 10000));
    auto sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Be16(sent[0], 4), 0u);
    EXPECT_EQ(sent[0][22], 0x04);
    EXPECT_EQ(sent[0][25], 1);

    // Ten minutes later the printer already heats always: nothing is sent.
    Sim("XQ000001", {"field", "current", "45", "01"});
    SimEnvironment::s_clock.PermitHeater();
    ASSERT_TRUE(UiPumpUntil([&] { return timer.GetRunCount() >= 2; }, 10000));
    EXPECT_EQ(Requests(0x9501).size(), 1u);

    // Switching the timer on signals the event: the new schedule applies at once, without the wait.
    std::fill(std::begin(table), std::end(table), uint8_t{0});
    theApp.SetHeaterTimerSetting(table);
    theApp.HeaterTimerEvent.SetEvent();
    ASSERT_TRUE(UiPumpUntil([&] { return timer.GetRunCount() >= 3; }, 10000));
    sent = Requests(0x9501);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1][25], 0);

    // A stored byte other than 0 and 1 leaves the printer as it is.
    std::fill(std::begin(table), std::end(table), uint8_t{2});
    theApp.SetHeaterTimerSetting(table);
    SimEnvironment::s_clock.PermitHeater();
    ASSERT_TRUE(UiPumpUntil([&] { return timer.GetRunCount() >= 4; }, 10000));
    EXPECT_EQ(Requests(0x9501).size(), 2u);
    theApp.SetSettingInt(L"EnableHeaterTimer", 0);
    Close();  // joins the timer's thread while it waits
}

TEST_F(ViewPanels, OperationLockFollowsReadinessAndHoldsForASecond) {
    UsePrinter("GLN00001");
    Sim("GLN00001", {"status", "0x0081", "0", "0", "0", "0", "0x0001"});  // ready with a warning
    SimEnvironment::s_clock.FreeRun(false);
    Open();
    ASSERT_TRUE(Handled(1));
    SimEnvironment::s_clock.Advance(1000);
    ASSERT_TRUE(NextPoll());
    EXPECT_EQ(theApp.m_bOperationLock, 1);

    // Every round pauses 500 ms: the next poll is half a second after the change, the one after it a
    // whole second.
    Sim("GLN00001", {"status", "0x0101", "0", "0", "0", "0", "0"});
    ASSERT_TRUE(NextPoll());
    EXPECT_EQ(theApp.m_bOperationLock, 1) << "re-decided within a second of its last change";
    ASSERT_TRUE(NextPoll());
    EXPECT_EQ(theApp.m_bOperationLock, 0);
}

TEST_F(ViewPanels, PrintingWindowOpensOnceWhilePrintingAndClosesAfter) {
    UsePrinter("XQ000001");
    Sim("XQ000001", {"status", "0x0003", "0", "0", "0", "0", "0"});
    Open();
    ASSERT_TRUE(Handled(1));
    EXPECT_TRUE(Info()->IsPrintingDialogShown());
    EXPECT_EQ(theApp.m_bPrintingSeen, 1);
    ASSERT_TRUE(Handled(3));
    EXPECT_TRUE(Info()->IsPrintingDialogShown());
    Sim("XQ000001", {"status", "0x0007", "0", "0", "0", "0", "0"});  // refusing while busy: not printing
    int n = Info()->GetStatusUpdateCount();
    ASSERT_TRUE(Handled(n + 2));
    EXPECT_FALSE(Info()->IsPrintingDialogShown());
    EXPECT_EQ(theApp.m_bPrintingSeen, 0);
}

TEST_F(ViewPanels, ZwPrintingWindowShowsThePicturesOfTheWarningsThatOpenedIt) {
    UsePrinter("ZW000001");
    Sim("ZW000001", {"status", "0x0083", "0", "0", "0", "0", "0x0404"});  // printing, two warnings
    Open();
    ASSERT_TRUE(Handled(1));
    ASSERT_TRUE(Info()->IsPrintingDialogShown());
    const int second = (theApp.m_dwCapability & 0x00FFFFFFu) >= 4 ? 17053 : 17046;
    EXPECT_EQ(static_cast<CPanelInfoZW*>(Info())->GetPrintingImages(),
              (std::vector<int>{11390, second, 17045, 17047}));
}

// The printing windows open: at most one, whatever the number of polls.
std::vector<CDialog*> PrintingWindows() {
    std::vector<CDialog*> out;
    for (HWND h : uitest::TopLevelWindows()) {
        CWnd* w = CWnd::FromHandle(h);
        if (dynamic_cast<CDlgPrinting_Rev0*>(w) || dynamic_cast<CDlgPrinting_Rev1*>(w) ||
            dynamic_cast<CDlgPrintingZK*>(w))
            out.push_back(static_cast<CDialog*>(w));
    }
    return out;
}

TEST_F(ViewPanels, OnePrintingWindowPerPrintItsFramesOnBlackAndNoKeyClosesIt) {
    struct Case {
        const char* serial;
        const char* status;  // DEVICE_STATUS while printing
        const char* score;   // record byte 225, the maintenance score (XQ family)
        int xqState;         // the XQ window's frame list, -1 other families
        const char* shot;
    };
    const Case cases[] = {
        {"GLN00001", "0x0003", nullptr, -1, "printing_window_gln"},
        {"XQ200001", "0x0003", "5A", 0, "printing_window_xq2"},
        {"XQ200001", "0x0003", "32", 1, "printing_window_xq2_advice"},
        {"ZW000001", "0x0083", nullptr, -1, "printing_window_zw"},
    };
    for (const Case& c : cases) {
        UsePrinter(c.serial);
        if (c.score) Sim(c.serial, {"field", "current", "225", c.score});
        Sim(c.serial, {"status", c.status, "0", "0", "0", "0", "0"});
        Open();
        ASSERT_TRUE(Handled(3)) << c.serial;
        const auto open = PrintingWindows();
        ASSERT_EQ(open.size(), 1u) << c.serial << ": one window over three printing polls";
        CDialog* dlg = open[0];
        EXPECT_TRUE(dlg->IsWindowVisible()) << c.serial;
        if (auto* gln = dynamic_cast<CDlgPrinting_Rev0*>(dlg)) {
            EXPECT_TRUE(gln->Picture().IsBlinking());
        }
        if (c.xqState >= 0) {
            EXPECT_EQ(static_cast<CPanelInfoXQ*>(Info())->GetPrintingDialogState(), c.xqState) << c.shot;
        }
        // Nothing on the window answers the keys that close a dialog.
        for (const char* key : {"Enter", "Escape"}) uitest::Key(dlg->GetSafeHwnd(), key);
        UiPumpEvents();
        ASSERT_EQ(PrintingWindows().size(), 1u) << c.serial;
        const CBitmap image = uitest::Render(dlg->GetSafeHwnd());
        EXPECT_EQ(image.GetPixel(1, 1), RGB(0, 0, 0)) << c.serial;
        if (dynamic_cast<CDlgPrinting_Rev0*>(dlg)) {
            // The blink's first phase shows the printer and its three lit dots on the black.
            int lit = 0, drawn = 0;
            for (int y = 0; y < image.Height(); ++y)
                for (int x = 0; x < image.Width(); ++x) {
                    lit += image.GetPixel(x, y) == RGB(0x32, 0xFF, 0x32);
                    drawn += image.GetPixel(x, y) != RGB(0, 0, 0);
                }
            EXPECT_GT(lit, 3 * 40) << "three lit dots";
            EXPECT_GT(drawn, image.Width() * image.Height() / 4) << "the printer is drawn";
        }
#ifdef ORVANT_SCREENSHOT_DIR
        fs::create_directories(ORVANT_SCREENSHOT_DIR);
        image.SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + c.shot + ".png");
#endif
        // Printing ends: the window goes, and the panel no longer counts it.
        Sim(c.serial, {"status", "0x0001", "0", "0", "0", "0", "0"});
        const int n = Info()->GetStatusUpdateCount();
        ASSERT_TRUE(Handled(n + 2)) << c.serial;
        EXPECT_FALSE(Info()->IsPrintingDialogShown()) << c.serial;
        EXPECT_TRUE(PrintingWindows().empty()) << c.serial;
        Close();
        if (c.score) Sim(c.serial, {"field-clear"});
    }
    // The main window closes while the printer prints: the printing window goes with its panel.
    UsePrinter("XQ200001");
    Sim("XQ200001", {"status", "0x0003", "0", "0", "0", "0", "0"});
    Open();
    ASSERT_TRUE(Handled(1));
    ASSERT_EQ(PrintingWindows().size(), 1u);
    Close();
    EXPECT_TRUE(PrintingWindows().empty());
}

TEST(PrintingWindowFrames, TheJobMenuModelsPointAtTheirJobStartWindow) {
    UiEnsureApplication();
    const std::wstring model = theApp.m_strCurDevice;
    const uint32_t capability = theApp.m_dwCapability;
    struct Case {
        const wchar_t* model;
        uint32_t capability;
        int sixth;
    };
    for (const Case& c :
         {Case{L"VRQKT-4100-2x", 0x20000001u, 11399}, Case{L"VRQKT-4300-2x", 0x20000000u, 11399},
          Case{L"VRQKT-4100-2x", 0x00000001u, 11397}, Case{L"VRQKT-4100", 0x20000000u, 11397}}) {
        theApp.m_strCurDevice = c.model;
        theApp.m_dwCapability = c.capability;
        int plain[2];
        int advice[7];
        CDlgPrinting_Rev1::FrameLists(plain, advice);
        EXPECT_EQ(std::vector<int>(plain, plain + 2), (std::vector<int>{11390, 11391}));
        EXPECT_EQ(std::vector<int>(advice, advice + 7),
                  (std::vector<int>{11392, 11393, 11394, 11395, 11396, c.sixth, 11398}))
            << orvn::ToUtf8(c.model);
    }
    theApp.m_strCurDevice = model;
    theApp.m_dwCapability = capability;
}

TEST_F(ViewPanels, FirstPollAnnouncesNothingANewWarningBitOnce) {
    theApp.SetSettingInt(L"WaringMailOn", 1);
    theApp.SetSettingInt(L"WarningOn", 1);
    theApp.SetSettingString(L"WarningFile", L"warning.wav");
    std::vector<RemoteMessage::Kind> mails;
    RemoteMessage::SetSender([&](RemoteMessage::Kind k, const RemoteMessage&) { mails.push_back(k); });
    UsePrinter("GLN00001");
    Sim("GLN00001", {"status", "0x0081", "0", "0", "0", "0", "0x0001"});
    SimEnvironment::s_clock.FreeRun(false);
    Open();
    ASSERT_TRUE(Handled(1));
    ASSERT_TRUE(NextPoll());
    EXPECT_TRUE(mails.empty()) << "a warning that is there from the start is not news";
    EXPECT_TRUE(m_sounds.empty());
    Sim("GLN00001", {"status", "0x0081", "0", "0", "0", "0", "0x0003"});
    ASSERT_TRUE(NextPoll());
    ASSERT_TRUE(NextPoll());
    EXPECT_EQ(mails, std::vector<RemoteMessage::Kind>{RemoteMessage::Warning});
    ASSERT_EQ(m_sounds.size(), 1u);
    EXPECT_TRUE(m_sounds[0].ends_with("warning.wav")) << m_sounds[0];
    theApp.SetSettingInt(L"WaringMailOn", 0);
    theApp.SetSettingInt(L"WarningOn", 0);
}

TEST_F(ViewPanels, KeyPressesReachThePrinterAsPressAndRelease) {
    struct Case {
        const char* serial;
        int id;
        uint16_t code;
    };
    for (const Case& c : {Case{"GLN00001", 11310, 0x0002}, Case{"ZW000001", 11276, 0x000C}}) {
        UsePrinter(c.serial);
        Open();
        ASSERT_TRUE(Handled(1));
        if (Info()->GetFamily() == vkeys::Family::ZW)
            static_cast<CPanelInfoZW*>(Info())->OnPanelRadio();
        else
            Info()->ShowVirtualPanel(true);
        UiPumpEvents();
        SimEnvironment::s_server->clearLog(c.serial);
        HWND key = Info()->GetDlgItemHwnd(c.id);
        ASSERT_NE(key, nullptr);
        uitest::Click(key);
        ASSERT_TRUE(UiPumpUntil([&] { return Requests(0x9603).size() >= 2; }, 5000)) << c.serial;
        auto keys = Requests(0x9603);
        EXPECT_EQ(Be16(keys[0], 4), 0x0300) << c.serial;
        EXPECT_EQ(Be16(keys[0], 8), 0x8000 | c.code) << c.serial;
        EXPECT_EQ(Be16(keys[1], 8), c.code) << c.serial;
        // A message of an id the family has no key for sends nothing.
        Info()->SendMessage(WM_VPANEL_KEYDOWN, 4242);
        EXPECT_EQ(Requests(0x9603).size(), 2u);
        Close();
    }
}

TEST_F(ViewPanels, MirrorShowsTheCellsTheRecordFillsWithItsCursorAndDimsOnFailure) {
    UsePrinter("GLN00001");
    // Page 0, cursor on cell 3, 10 cells "HELLO WRLD".
    Sim("GLN00001", {"field", "current", "50", "00030b48454c4c4f2057524c44"});
    SimEnvironment::s_clock.FreeRun(false);
    Open();
    ASSERT_TRUE(Handled(1));
    ASSERT_TRUE(NextPoll());
    const CPanelStatic& m = Info()->GetMirror();
    EXPECT_TRUE(m.IsDisplayOn());
    EXPECT_EQ(m.GetCellCount(), 10);
    EXPECT_EQ(m.GetCursorPos(), 3);
    auto lit = [&](int i) {
        for (uint16_t r : Info()->GetMirrorCells()[i].rows)
            if (r) return true;
        return false;
    };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(5)) << "a blank";
    EXPECT_TRUE(lit(9));
    EXPECT_FALSE(lit(10)) << "cells the record does not fill stay blank";

    EXPECT_TRUE(Info()->GetDlgItem(11310)->IsWindowEnabled());
    Sim("GLN00001", {"silent", "2"});
    ASSERT_TRUE(NextPoll());
    EXPECT_FALSE(m.IsDisplayOn());
    EXPECT_FALSE(Info()->GetDlgItem(11310)->IsWindowEnabled()) << "the keys wait for the printer to answer";
    EXPECT_TRUE(lit(0)) << "a failed poll keeps the last glyphs";
    EXPECT_EQ(theApp.m_bPrinterBusy, 1);
}

TEST_F(ViewPanels, LargePanelMirrorsTheDisplayAndHidesItWhenThePrinterIsSilent) {
    UsePrinter("GLN00001");
    Sim("GLN00001", {"field", "current", "50", "00030b48454c4c4f2057524c44"});
    SimEnvironment::s_clock.FreeRun(false);
    Open();
    ASSERT_TRUE(Handled(1));
    CDlgLargePanel::ShowLargePanel();
    CDlgLargePanel* large = LargePanelInstance;
    ASSERT_NE(large, nullptr);
    EXPECT_FALSE(large->m_panel.IsDisplayOn()) << "a fresh panel waits for the next poll";
    CDlgLargePanel::ShowLargePanel();
    EXPECT_EQ(LargePanelInstance, large) << "at most one large panel";
    ASSERT_TRUE(NextPoll());
    EXPECT_TRUE(large->m_panel.IsDisplayOn());
    EXPECT_EQ(large->m_panel.GetCellCount(), 10);
#ifdef ORVANT_SCREENSHOT_DIR
    fs::create_directories(ORVANT_SCREENSHOT_DIR);
    UiPumpEvents();
    uitest::Render(large->GetSafeHwnd())
        .SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/large_panel_gln.png");
#endif
    EXPECT_EQ(large->m_panel.GetCursorPos(), 3);
    Sim("GLN00001", {"silent", "2"});
    ASSERT_TRUE(NextPoll());
    EXPECT_FALSE(large->m_panel.IsDisplayOn());
    large->SendMessage(WM_COMMAND, IDCANCEL, 0);
    UiPumpEvents();
    EXPECT_EQ(LargePanelInstance, nullptr);
}

TEST_F(ViewPanels, ANewWarningHandsTheFrontToTheDesktopSoTheLargePanelFlashes) {
    struct Case {
        bool foregroundOnError;
        const char* warning;  // the WARNING word of the next poll
        bool released;        // none of the program's windows is in front afterwards
    };
    const Case cases[] = {{false, "0", false}, {false, "0x0004", true}, {true, "0x0004", true}};
    UsePrinter("GLN00001");
    SimEnvironment::s_clock.FreeRun(false);
    for (const Case& c : cases) {
        Sim("GLN00001", {"status", "0x0001", "0", "0", "0", "0", "0"});
        Open();
        theApp.m_pMainWnd = m_frame.get();
        ASSERT_TRUE(NextPoll());
        CDlgLargePanel::ShowLargePanel();
        ASSERT_NE(LargePanelInstance, nullptr);
        LargePanelInstance->m_bForegroundOnError = c.foregroundOnError;
        m_frame->SetForegroundWindow();
        UiPumpEvents();
        ASSERT_EQ(CWnd::GetForegroundWindow(), m_frame.get()) << "the main window in front";
        Sim("GLN00001", {"status", "0x0001", "0", "0", "0", "0", c.warning});
        ASSERT_TRUE(NextPoll());
        UiPumpEvents();
        EXPECT_EQ(CWnd::GetForegroundWindow() == nullptr, c.released) << c.warning << c.foregroundOnError;
        LargePanelInstance->SendMessage(WM_COMMAND, IDCANCEL, 0);
        UiPumpEvents();
        EXPECT_EQ(LargePanelInstance, nullptr);
        theApp.m_pMainWnd = nullptr;
        Close();
    }
}

TEST_F(ViewPanels, PagesComeFromTheTemplatesOfModelGroupAndFeatureLevel) {
    struct Case {
        const wchar_t* model;
        uint32_t capability;
        bool mainte;
        int tab;
        unsigned want;
    };
    const Case cases[] = {
        {L"VRQKT-4100-2x", 2, true, 2, 13720},  {L"VRQKT-4100-2x", 2, true, 4, 13801},
        {L"VRQKT-4100-2x", 2, true, 10, 14174}, {L"VRQKT-4100-2x", 3, true, 4, 13807},
        {L"VRQKT-4100-2x", 3, true, 10, 14145}, {L"VRQKT-4300", 0, false, 2, 12003},
        {L"VRQKT-4300", 0, true, 2, 13700},
    };
    for (const Case& c : cases) {
        UseDemo(c.model, c.capability, 8);
        Open();
        auto* panel = static_cast<CPanel*>(c.mainte ? m_view->m_pPanelMainte : m_view->m_pPanelDetail);
        ASSERT_EQ(panel->GetPageCount(), c.mainte ? 12 : 9);
        ASSERT_NE(panel->GetPage(c.tab), nullptr);
        EXPECT_EQ(panel->GetPage(c.tab)->GetRequestedTemplate(), c.want) << c.tab << " / " << c.capability;
        Close();
    }
}

// Every tab of both tabbed panels, for every model group and feature level, holds a page made from
// its own template: none falls back to the empty page.
TEST_F(ViewPanels, NoTabOfAnyPanelShowsTheEmptyPage) {
    struct Group {
        const char* name;
        const wchar_t* model;
        uint32_t bits;
        int colours;
    };
    const Group groups[] = {{"GLN", L"VRQKT-1600", 0, 6},
                            {"XQ", L"VRQKT-4100", 0, 8},
                            {"XQ2", L"VRQKT-4100-2x", 0, 8},
                            {"XQ3", L"VRQKT-4100-2x", 0x20000000u, 8},
                            {"ZW", L"VRQKT-2200", 0, 7}};
    std::vector<std::string> empty;
    for (const Group& g : groups) {
        for (uint32_t level = 0; level <= 4; ++level) {
            UseDemo(g.model, g.bits | level, g.colours);
            Open();
            for (bool mainte : {false, true}) {
                auto* panel = static_cast<CPanel*>(mainte ? m_view->m_pPanelMainte : m_view->m_pPanelDetail);
                ASSERT_NE(panel, nullptr);
                for (int i = 0; i < panel->GetPageCount(); ++i) {
                    CPage* page = panel->GetPage(i);
                    ASSERT_NE(page, nullptr) << g.name << " tab " << i;
                    // The fallback: the empty template, or a bare page whose controls nothing drives.
                    if (page->GetTemplateId() != page->GetRequestedTemplate() ||
                        typeid(*page) == typeid(CPage))
                        empty.push_back(std::string(g.name) + " level " + std::to_string(level) +
                                        (mainte ? " maintenance" : " detail") + " tab " + std::to_string(i) +
                                        " (" + std::to_string(page->GetRequestedTemplate()) + ")");
                }
            }
            Close();
        }
    }
    std::string list;
    for (const std::string& e : empty) list += e + "\n";
    EXPECT_TRUE(empty.empty()) << list;
}

TEST_F(ViewPanels, DetailViewOpensOnItsMaintenanceTabAndRefusesWhileBusy) {
    UseDemo(L"VRQKT-1600", 2, 6);
    Open();
    auto* detail = static_cast<CPanelDetail*>(m_view->m_pPanelDetail);
    ASSERT_TRUE(m_view->SwitchPanel(1));
    EXPECT_EQ(detail->GetCurrentPageIndex(), 2);
    detail->GetTabCtrl().SetCurSel(5);
    detail->OnTabSelChange();
    EXPECT_EQ(detail->GetCurrentPageIndex(), 5);
    ASSERT_TRUE(m_view->SwitchPanel(0));
    ASSERT_TRUE(m_view->SwitchPanel(1));
    EXPECT_EQ(detail->GetCurrentPageIndex(), 2) << "every switch to the detail view selects maintenance";
    EXPECT_TRUE(detail->IsWindowVisible());

    theApp.m_bPrinterBusy = 1;
    detail->GetTabCtrl().SetCurSel(4);
    detail->OnTabSelChange();
    EXPECT_EQ(detail->GetCurrentPageIndex(), 2);
    EXPECT_EQ(detail->GetTabCtrl().GetCurSel(), 2);
    EXPECT_FALSE(m_view->SwitchPanel(0));
    theApp.m_bPrinterBusy = 0;
}

TEST_F(ViewPanels, ServiceModeOnlyWithCtrlAndTheExactPassword) {
    UseDemo(L"VRQKT-1600", 2, 6);
    theApp.m_strServicePassword = orvn::FromUtf8(orvn::MakePasswordHash(L"Svc-123", "view-test", 1000));
    Open();
    CScriptedMessageBoxes boxes;
    auto typeAtPrompt = [](std::string text) { AnswerPassword(text, 0); };
    Info()->OnVersionClick();  // without Ctrl: nothing
    EXPECT_TRUE(boxes.Shown().empty());

    m_heldKeys.insert(VK_CONTROL);
    for (const char* wrong : {"svc-123", "wrong"}) {
        typeAtPrompt(wrong);
        Info()->OnVersionClick();
        EXPECT_EQ(theApp.m_bServiceMode, 0) << wrong;
    }
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "パスワードが違います");

    typeAtPrompt("Svc-123");
    Info()->OnVersionClick();
    EXPECT_EQ(theApp.m_bServiceMode, 1);
    EXPECT_EQ(theApp.m_nViewMode, 2);
    EXPECT_TRUE(m_view->m_pPanelMainte->IsWindowVisible());
    auto* simple = static_cast<CPanelSimple*>(m_view->m_pPanelSimple);
    if (simple->GetSafeHwnd()) {  // the family simple panels bring the template
        EXPECT_EQ(simple->GetViewModeList().GetCount(), 3);
    }
    m_heldKeys.clear();
}

TEST_F(ViewPanels, UnsetServicePasswordNeverMatches) {
    UseDemo(L"VRQKT-1600", 2, 6);
    theApp.m_strServicePassword.clear();
    Open();
    CScriptedMessageBoxes boxes;
    m_heldKeys.insert(VK_CONTROL);
    AnswerPassword("", 0);
    Info()->OnVersionClick();
    EXPECT_EQ(theApp.m_bServiceMode, 0);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    m_heldKeys.clear();
}

TEST_F(ViewPanels, ErrorCodesAndPrintEndsAreAnnouncedWhenTheyAreNew) {
    theApp.SetSettingInt(L"ErrorMailOn", 1);
    theApp.SetSettingInt(L"PrintEndMailOn", 1);
    std::vector<RemoteMessage::Kind> mails;
    RemoteMessage::SetSender([&](RemoteMessage::Kind k, const RemoteMessage&) { mails.push_back(k); });
    UsePrinter("GLN00001");
    SimEnvironment::s_clock.FreeRun(false);
    Sim("GLN00001", {"status", "0x0021", "0", "0", "0x0005", "0", "0"});
    Open();
    ASSERT_TRUE(Handled(1));
    ASSERT_TRUE(NextPoll());
    EXPECT_TRUE(mails.empty()) << "the first poll and the same code again announce nothing";
    Sim("GLN00001", {"status", "0x0021", "0", "0", "0x0006", "0", "0"});
    ASSERT_TRUE(NextPoll());
    ASSERT_TRUE(NextPoll());
    EXPECT_EQ(mails, std::vector<RemoteMessage::Kind>{RemoteMessage::Error})
        << "another non-zero code is news";

    mails.clear();
    Sim("GLN00001", {"status", "0x0003", "0", "0", "0", "0", "0"});
    ASSERT_TRUE(NextPoll());
    ASSERT_TRUE(NextPoll());
    EXPECT_TRUE(mails.empty());
    Sim("GLN00001", {"status", "0x0001", "0", "0", "0", "0", "0"});
    ASSERT_TRUE(NextPoll());
    EXPECT_EQ(mails, std::vector<RemoteMessage::Kind>{RemoteMessage::PrintEnd});
    theApp.SetSettingInt(L"ErrorMailOn", 0);
    theApp.SetSettingInt(L"PrintEndMailOn", 0);
}

TEST_F(ViewPanels, DailyLogSaveAtMostOncePerDayAndRecordedOnlyWhenItWorked) {
    static int s_nSaves = 0;
    static int s_nAnswer = 0;
    s_nSaves = 0;
    s_nAnswer = 0;
    auto previous = CPanelInfo::s_pfnSaveAllLogs;
    CPanelInfo::s_pfnSaveAllLogs = [](vkeys::Family, bool, const std::wstring&) {
        ++s_nSaves;
        return s_nAnswer;
    };
    theApp.SetSettingInt(L"LastLogTime", 0);
    UseDemo(L"VRQKT-1600", 2, 6);
    Open();
    EXPECT_EQ(s_nSaves, 1) << "the first save runs at start";
    const int first = theApp.GetSettingInt(L"LastLogTime");
    EXPECT_NE(first, 0);
    Info()->CheckDailyLogSave(false);
    EXPECT_EQ(s_nSaves, 1) << "not again within a day";
    SimEnvironment::s_clock.Advance(86400ull * 1000);
    s_nAnswer = 1;  // this one fails
    Info()->CheckDailyLogSave(false);
    EXPECT_EQ(s_nSaves, 2);
    EXPECT_EQ(theApp.GetSettingInt(L"LastLogTime"), first) << "a failed save is not recorded";
    Info()->CheckDailyLogSave(false);
    EXPECT_EQ(s_nSaves, 2) << "and waits a day before it tries again";
    CPanelInfo::s_pfnSaveAllLogs = previous;
}

TEST_F(ViewPanels, TrafficSignCodeOnlyOnZwAndNeverWhenUnset) {
    theApp.m_strServicePassword = orvn::FromUtf8(orvn::MakePasswordHash(L"Svc-123", "view-test", 1000));
    theApp.SetSettingString(L"TrafficSignCodeHash",
                            orvn::FromUtf8(orvn::MakePasswordHash(L"Sign-9", "view-test", 1000)));
    CScriptedMessageBoxes boxes;
    m_heldKeys.insert(VK_CONTROL);

    UseDemo(L"VRQKT-1600", 2, 6);
    Open();
    AnswerPassword("Sign-9", 0);
    Info()->OnVersionClick();
    EXPECT_EQ(theApp.TrafficSignModeUnlocked, 0) << "the access code is a wrong password on GLN";
    EXPECT_EQ(boxes.Shown().size(), 1u);
    Close();

    UseDemo(L"VRQKT-2200", 4, 7);
    Open();
    AnswerPassword("Svc-123", 0);
    Info()->OnVersionClick();
    EXPECT_EQ(theApp.m_bServiceMode, 1);
    // In demonstration mode the prompt opens again after the service password, for the access code.
    AnswerPassword("Sign-9", 0);
    Info()->OnVersionClick();
    EXPECT_EQ(theApp.TrafficSignModeUnlocked, 1);
    EXPECT_EQ(theApp.TrafficSignModeOn, 1);
    Close();

    theApp.SetSettingString(L"TrafficSignCodeHash", L"");
    theApp.TrafficSignModeUnlocked = 0;
    theApp.TrafficSignModeOn = 0;
    theApp.m_bServiceMode = 0;
    Open();
    AnswerPassword("", 0);
    Info()->OnVersionClick();
    EXPECT_EQ(theApp.TrafficSignModeUnlocked, 0) << "an unset code never matches, not even an empty text";
    m_heldKeys.clear();
}

// A maintenance page that records what the panels relay to it.
struct RelayLog {
    static inline std::vector<int> online;
};
class CRecordingMaintePage : public CPage {
public:
    void OnOnlineStateChanged(int bOnline) override { RelayLog::online.push_back(bOnline); }
};

TEST_F(ViewPanels, OnlineStateReachesTheMaintenancePagesOnlyWhenItChanges) {
    for (bool mainte : {false, true})
        CPageFactory::Register(PageKind::Mainte, PageFamily::XQ, mainte,
                               [] { return std::unique_ptr<CPage>(new CRecordingMaintePage); });
    RelayLog::online.clear();
    UsePrinter("XQ000001");
    ASSERT_NE(theApp.m_dwCapability & 0x00FFFFFFu, 0u);
    SimEnvironment::s_clock.FreeRun(false);
    Open();
    ASSERT_TRUE(Handled(1));
    ASSERT_TRUE(NextPoll());
    EXPECT_TRUE(RelayLog::online.empty()) << "a printer that answers from the start is online already";
    Sim("XQ000001", {"silent", "2"});
    ASSERT_TRUE(NextPoll());
    ASSERT_TRUE(NextPoll());
    ASSERT_TRUE(NextPoll());
    // Detail and maintenance panel each: offline once, then online once.
    EXPECT_EQ(RelayLog::online, (std::vector<int>{FALSE, FALSE, TRUE, TRUE}));
    Close();
    for (bool mainte : {false, true})
        CPageFactory::Register(PageKind::Mainte, PageFamily::XQ, mainte, nullptr);
}

TEST_F(ViewPanels, ARealPrinterIsNeverShownWithDemonstrationData) {
    for (const char* serial : {"XQ000001", "ZW000001"}) {
        UsePrinter(serial);
        // The printer answers nothing yet: neither the first poll nor the reads the panels make when
        // they are shown (which could otherwise use up a shorter silence before the poll comes).
        Sim(serial, {"silent", "50"});
        SimEnvironment::s_clock.FreeRun(false);  // and no later poll overtakes the first before we look
        Open();
        ASSERT_TRUE(Handled(1));
        EXPECT_EQ(Text(11244), "") << serial;
        EXPECT_EQ(Text(11210), "") << serial;
        EXPECT_EQ(Text(11216), "") << serial;
        Close();
    }
}

TEST_F(ViewPanels, TrafficSignStateMovesTheBottleAndThermometerAside) {
    UseDemo(L"VRQKT-2200", 4, 7);
    Open();
    ASSERT_TRUE(Handled(1));
    auto* zw = static_cast<CPanelInfoZW*>(Info());
    auto left = [&](int id) {
        CRect rc;
        zw->GetDlgItem(id)->GetWindowRect(&rc);
        zw->ScreenToClient(&rc);
        return rc.left;
    };
    const int bottle = left(11250), scale = left(11332);
    EXPECT_FALSE(zw->GetDlgItem(11401)->IsWindowVisible());
    theApp.TrafficSignModeUnlocked = 1;
    theApp.TrafficSignModeOn = 1;
    zw->OnTrafficSignModeChanged();
    EXPECT_TRUE(zw->GetDlgItem(11401)->IsWindowVisible());
    EXPECT_LT(left(11250), bottle);
    EXPECT_LT(left(11332), scale);
    EXPECT_EQ(left(11250), left(10340));
    EXPECT_EQ(left(11332), left(10341));
    Shot("demo-ZW-traffic-sign");
    zw->OnPanelRadio();  // the keys: the blocks go back and the traffic-sign state hides
    EXPECT_EQ(left(11250), bottle);
    EXPECT_FALSE(zw->GetDlgItem(11401)->IsWindowVisible());
}

// Pages of the GLN detail panel whose answers the test sets.
struct PageScript {
    static inline bool modified = false;
    static inline std::map<int, bool> attention;  // by page kind
    static inline std::map<int, bool> refreshFails;
};
template <PageKind K>
class CScriptedPage : public CPage {
public:
    bool IsModified() override { return PageScript::modified; }
    bool RefreshState() override { return !PageScript::refreshFails[static_cast<int>(K)]; }
    bool NeedsAttention() override { return PageScript::attention[static_cast<int>(K)]; }
};

TEST_F(ViewPanels, TabsAskBeforeLeavingUnsentEditsAndBlinkForThePagesThatNeedAttention) {
    CPageFactory::Register(PageKind::Mainte, PageFamily::GLN, false,
                           [] { return std::unique_ptr<CPage>(new CScriptedPage<PageKind::Mainte>); });
    CPageFactory::Register(PageKind::Media, PageFamily::GLN, false,
                           [] { return std::unique_ptr<CPage>(new CScriptedPage<PageKind::Media>); });
    CPageFactory::Register(PageKind::Heater, PageFamily::GLN, false,
                           [] { return std::unique_ptr<CPage>(new CScriptedPage<PageKind::Heater>); });
    PageScript::modified = false;
    PageScript::attention = {{static_cast<int>(PageKind::Media), true},
                             {static_cast<int>(PageKind::Heater), true}};
    PageScript::refreshFails = {{static_cast<int>(PageKind::Heater), true}};
    UsePrinter("GLN00001");
    Open();
    auto* detail = static_cast<CPanelDetail*>(m_view->m_pPanelDetail);
    ASSERT_TRUE(m_view->SwitchPanel(1));
    ASSERT_EQ(detail->GetCurrentPageIndex(), 2);

    // The shown page holds unsent edits: the question, Cancel keeps the tab, OK leaves it.
    PageScript::modified = true;
    {
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        detail->GetTabCtrl().SetCurSel(5);
        detail->OnTabSelChange();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "設定内容が更新されていません。設定値を削除してよろしいですか？");
        EXPECT_EQ(detail->GetCurrentPageIndex(), 2);
        EXPECT_EQ(detail->GetTabCtrl().GetCurSel(), 2);
        boxes.Answer(IDOK);
        detail->GetTabCtrl().SetCurSel(5);
        detail->OnTabSelChange();
        EXPECT_EQ(detail->GetCurrentPageIndex(), 5);
    }
    PageScript::modified = false;

    // Tab 0 asks for attention; the heater page cannot refresh, so the answer is false and its bit
    // stays as it was.
    EXPECT_FALSE(detail->RefreshTabAttention());
    EXPECT_EQ(detail->GetTabAttention(), 1u);
    PageScript::refreshFails.clear();
    EXPECT_TRUE(detail->RefreshTabAttention());
    EXPECT_EQ(detail->GetTabAttention(), 3u);
    detail->GetTabCtrl().SetTabAttention(20, true);  // beyond the tabs: no change
    EXPECT_EQ(detail->GetTabAttention(), 3u);
    Close();
    for (PageKind k : {PageKind::Mainte, PageKind::Media, PageKind::Heater})
        CPageFactory::Register(k, PageFamily::GLN, false, nullptr);
}

// The tab rows of both tabbed panels, every family, both languages: a row wider than the window gets
// its scroll arrows drawn at the window's edge, where a click reaches them; every tab chosen with
// Ctrl+PgDn is whole in sight, and the key stops at the last tab.
TEST_F(ViewPanels, EveryTabOfEveryRowIsReachableAndInSight) {
    struct Group {
        const char* name;
        const wchar_t* model;
        uint32_t bits;
        int colours;
    };
    const Group groups[] = {{"GLN", L"VRQKT-1600", 2, 6},
                            {"XQ", L"VRQKT-4100", 1, 8},
                            {"XQ2", L"VRQKT-4100-2x", 2, 8},
                            {"XQ3", L"VRQKT-4100-2x", 0x20000000u, 8},
                            {"ZW", L"VRQKT-2200", 4, 7}};
    int overflowing = 0;
    for (bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(res::Resources::LoadLanguagePack(
                (GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL").string()));
        }
        for (const Group& g : groups) {
            for (int mode : {1, 2}) {
                UseDemo(g.model, g.bits, g.colours);
                theApp.m_nViewMode = mode;
                Open();
                auto* panel =
                    static_cast<CPanel*>(mode == 2 ? m_view->m_pPanelMainte : m_view->m_pPanelDetail);
                ASSERT_NE(panel, nullptr);
                CBlinkTabCtrl& tabs = panel->GetTabCtrl();
                const std::string what = std::string(g.name) + (english ? " en" : " ja") +
                                         (mode == 2 ? " maintenance" : " detail");
                CRect frame, row;
                m_frame->GetClientRect(&frame);
                tabs.GetWindowRect(&row);
                m_frame->ScreenToClient(&row);
                const int edge = std::min(row.Width(), frame.right - row.left);
                const int n = tabs.GetItemCount();
                CRect first, last;
                ASSERT_TRUE(tabs.GetItemRect(0, &first));
                ASSERT_TRUE(tabs.GetItemRect(n - 1, &last));
                const bool overflow = last.right - first.left + 4 > edge;
                const int arrows = overflow ? edge - 2 * (first.Height() - 2) : edge;
                if (overflow) {
                    ++overflowing;
                    EXPECT_EQ(tabs.HitTest(CPoint(edge - 3, first.top + 5)), -1)
                        << what << ": no arrow at the edge";
                    EXPECT_EQ(tabs.HitTest(CPoint(arrows + 3, first.top + 5)), -1) << what;
                    CBitmap shot = uitest::Render(m_frame->GetSafeHwnd());
                    int dark = 0;
                    for (int y = row.top + first.top; y < row.top + first.bottom; ++y)
                        for (int x = row.left + arrows + 2; x < frame.right; ++x) {
                            const COLORREF c = shot.GetPixel(x, y);
                            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 400;
                        }
                    EXPECT_GT(dark, 8) << what << ": the arrows are not drawn";
                }
                tabs.SetCurSel(0);
                for (int k = 1; k <= n; ++k) {
                    uitest::Key(tabs.GetSafeHwnd(), "Ctrl+PgDn");
                    const int sel = tabs.GetCurSel();
                    EXPECT_EQ(sel, std::min(k, n - 1)) << what << ": Ctrl+PgDn stops at the last tab";
                    CRect r;
                    ASSERT_TRUE(tabs.GetItemRect(sel, &r));
                    EXPECT_TRUE(r.left >= 0 && r.right <= arrows)
                        << what << ": tab " << sel << " \"" << tabs.GetItemText(sel) << "\" at " << r.left
                        << ".." << r.right << ", in sight up to " << arrows;
                }
                Close();
            }
        }
    }
    res::Resources::UnloadLanguagePack();
    EXPECT_GT(overflowing, 0) << "some row must overflow, or the check above checks nothing";
}

TEST_F(ViewPanels, ScreenshotsOfEveryFamily) {
    struct Demo {
        const char* name;
        const wchar_t* model;
        uint32_t capability;
        int colours;
    };
    for (const Demo& d : {Demo{"demo-GLN", L"VRQKT-1600", 2, 6}, Demo{"demo-XQ", L"VRQKT-4100", 1, 8},
                          Demo{"demo-ZW", L"VRQKT-2200", 4, 7}}) {
        UseDemo(d.model, d.capability, d.colours);
        Open();
        ASSERT_TRUE(Handled(1));
        Shot(d.name);
        Close();
    }
    // The English panels in inches and degrees F, their longer texts included.
    ASSERT_TRUE(res::Resources::LoadLanguagePack(
        (GetModuleFileName().parent_path() / "DLL" / "Orvant_ENG.DLL").string()));
    for (const Demo& d :
         {Demo{"demo-GLN-en", L"VRQKT-1600", 2, 6}, Demo{"demo-XQ-en", L"VRQKT-4100", 1, 8},
          Demo{"demo-XQ3-en", L"VRQKT-4100", 0x20000000, 8}, Demo{"demo-ZW-en", L"VRQKT-2200", 4, 7}}) {
        for (int mode : {0, 1, 2}) {
            UseDemo(d.model, d.capability, d.colours);
            theApp.m_nSizeUnit = 0;
            theApp.m_nTempUnit = 0;
            theApp.m_nViewMode = mode;
            Open();
            ASSERT_TRUE(Handled(1));
            Shot(std::string(d.name) + (mode == 0 ? "" : mode == 1 ? "-detail" : "-mainte"));
            Close();
        }
    }
    res::Resources::UnloadLanguagePack();
    for (const Printer& p : kPrinters) {
        UsePrinter(p.serial);
        Sim(p.serial, {"status", "0x0081", "0", "0", "0", "0", "0x0004"});
        Open();
        ASSERT_TRUE(Handled(2));
        EXPECT_TRUE(Info()->GetMirror().IsDisplayOn()) << p.serial;
        Shot(std::string("warning-") + p.family);
        Close();
    }
}

}  // namespace

// The settings page's large-panel button, as a user clicks it: the window opens in front and mirrors
// the cells of the status panel from the next poll on.
TEST_F(ViewPanels, TheSettingsPageButtonOpensTheLargePanelShowingTheMirror) {
    UsePrinter("ZW000001");
    Open();
    ASSERT_TRUE(Handled(1));
    auto* detail = static_cast<CPanelDetail*>(m_view->m_pPanelDetail);
    ASSERT_TRUE(m_view->SwitchPanel(1));
    int settings = -1;
    for (int i = 0; i < detail->GetPageCount(); ++i)
        if (dynamic_cast<CPageSetting*>(detail->GetPage(i))) settings = i;
    ASSERT_GE(settings, 0);
    detail->GetTabCtrl().SetCurSel(settings);
    detail->OnTabSelChange();
    ASSERT_EQ(detail->GetCurrentPageIndex(), settings);
    CPage* page = detail->GetPage(settings);
    ASSERT_TRUE(page->IsWindowVisible());
    ASSERT_EQ(LargePanelInstance, nullptr);
    uitest::Click(page->GetDlgItemHwnd(14967));
    UiPumpEvents();
    ASSERT_NE(LargePanelInstance, nullptr) << "the button opens the large panel";
    CDlgLargePanel* large = LargePanelInstance;
    EXPECT_TRUE(large->IsWindowVisible());
    EXPECT_EQ(CWnd::GetForegroundWindow(), large);
    const int before = Info()->GetStatusUpdateCount();
    ASSERT_TRUE(Handled(before + 1));
    UiPumpEvents();
    EXPECT_TRUE(large->m_panel.IsDisplayOn());
    EXPECT_EQ(large->m_panel.GetCellCount(), Info()->GetMirror().GetCellCount());
    EXPECT_GT(large->m_panel.GetCellCount(), 0);
    {
        // On screen: the window shows the lit dots of the mirrored text.
        const CBitmap shown = uitest::Render(large->GetSafeHwnd());
        int black = 0;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) black += shown.GetPixel(x, y) == RGB(0, 0, 0);
        EXPECT_GT(black, 500);
#ifdef ORVANT_SCREENSHOT_DIR
        fs::create_directories(ORVANT_SCREENSHOT_DIR);
        shown.SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/large_panel_zw_from_settings.png");
#endif
    }
    // A second click brings the same window to the front.
    uitest::Click(page->GetDlgItemHwnd(14967));
    UiPumpEvents();
    EXPECT_EQ(LargePanelInstance, large);
    large->SendMessage(WM_COMMAND, IDCANCEL, 0);
    UiPumpEvents();
    EXPECT_EQ(LargePanelInstance, nullptr);
}

// The detail view's maintenance page shows the score (XQ family) or maintenance rate (ZW) the status
// polls bring, as the simple panel does, and follows a change.
TEST_F(ViewPanels, DetailMaintenancePageShowsTheScoreAndRateOfThePoll) {
    struct Case {
        const char* serial;
        const char* offset;  // where the next status carries its new value
        const char* bytes;
        const char* score;  // 11490 before and after
        const char* scoreAfter;
        const char* month;  // 11492 before and after; null: not on the page
        const char* monthAfter;
    };
    const Case cases[] = {
        {"XQ200001", "224", "503b", "100", "59", "100", "80"},
        {"ZW000001", "160", "00000059", "100", "89", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        UsePrinter(c.serial);
        SimEnvironment::s_clock.FreeRun(false);
        Open();
        ASSERT_TRUE(Handled(1));
        ASSERT_TRUE(m_view->SwitchPanel(1));
        auto* detail = static_cast<CPanelDetail*>(m_view->m_pPanelDetail);
        CPage* mainte = nullptr;
        for (int i = 0; i < detail->GetPageCount(); ++i)
            if (dynamic_cast<CPageMainte*>(detail->GetPage(i))) mainte = detail->GetPage(i);
        ASSERT_NE(mainte, nullptr);
        ASSERT_TRUE(NextPoll());
        EXPECT_EQ(mainte->GetDlgItemText(11490), c.score);
        if (c.month) {
            EXPECT_EQ(mainte->GetDlgItemText(11492), c.month);
        }
        Sim(c.serial, {"field", "current", c.offset, c.bytes});
        ASSERT_TRUE(NextPoll());
        EXPECT_EQ(mainte->GetDlgItemText(11490), c.scoreAfter);
        if (c.month) {
            EXPECT_EQ(mainte->GetDlgItemText(11492), c.monthAfter);
        }
        Close();
    }
}

// A demonstration run in English: every poll's status and every record read pass their checks
// (no correction in the trace), and the mirror shows the status's katakana text "ﾌﾟﾘﾝﾄﾃﾞｷﾏｽ" and
// "ﾛｰﾙ:0/" cell for cell as the simulated printer of the family shows its own.
TEST_F(ViewPanels, DemonstrationDataPassesItsChecksAndTheMirrorShowsItsText) {
    struct Case {
        const char* serial;  // the simulated printer of the family, showing the same text when ready
        const wchar_t* model;
        uint32_t capability;
        int colours;
    };
    for (const Case& c :
         {Case{"ZW000001", L"VRQKT-2200", 4, 7}, Case{"ZW000001", L"VRQKT-2200", 4 | 0x40000000, 6},
          Case{"XQ000001", L"VRQKT-4100", 4, 8}, Case{"XQ000001", L"VRQKT-4100-2x", 4 | 0x20000000, 8},
          Case{"GLN00001", L"VRQKT-1600", 4, 6}}) {
        SCOPED_TRACE(orvn::ToUtf8(c.model) + " " + std::to_string(c.capability));
        UsePrinter(c.serial);
        Open();
        ASSERT_TRUE(Handled(2));
        std::vector<PanelCellBitmap> printer(Info()->GetMirrorCells(), Info()->GetMirrorCells() + 40);
        Close();

        UseDemo(c.model, c.capability, c.colours);
        theApp.m_nLaguage = 0;
        theApp.m_TraceLog.Clear();
        Open();
        ASSERT_TRUE(Handled(3));
        ASSERT_TRUE(m_view->SwitchPanel(1));
        UiPumpEvents();
        std::string corrections;
        const TraceRecord* ring = theApp.m_TraceLog.GetRing();
        for (int i = 0; ring && i < theApp.m_TraceLog.GetCapacity(); ++i) {
            std::u16string name(ring[i].szName);
            if (name.rfind(u"CInfoData::", 0) == 0)
                corrections +=
                    std::string(name.begin(), name.end()) + "," + std::to_string(ring[i].nValue2) + " ";
        }
        EXPECT_EQ(corrections, "");
        const PanelCellBitmap* demo = Info()->GetMirrorCells();
        for (int cell : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 22, 23, 24, 25}) {
            bool lit = false;
            for (int r = 0; r < 7; ++r) lit |= demo[cell].rows[r] != 0;
            EXPECT_TRUE(lit) << "cell " << cell;
            EXPECT_EQ(std::memcmp(&demo[cell], &printer[static_cast<size_t>(cell)], sizeof demo[cell]), 0)
                << "cell " << cell;
        }
        Close();
    }
}

// A printer that stops answering: it counts as busy (nothing is sent), but it is not printing. The
// lamps go dark, the mirror hides its cells, and no printing window opens; once it answers again the
// panel shows it as before.
TEST_F(ViewPanels, APrinterThatDoesNotAnswerIsShownSoAndOpensNoPrintingWindow) {
    const int kOnline = 11207, kWarning = 11209;
    const int lamps[] = {kOnline, 11206, kWarning, 11205, 11204, 11273};  // ZW: 11273 the heater lamp
    for (const char* serial : {"GLN00001", "XQ000001", "ZW000001"}) {
        SCOPED_TRACE(serial);
        UsePrinter(serial);
        Sim(serial, {"status", "0x0081", "0", "0", "0", "0", "0x0004"});  // ready, a warning lit
        SimEnvironment::s_clock.FreeRun(false);
        Open();
        ASSERT_TRUE(Handled(1));
        ASSERT_TRUE(NextPoll());
        EXPECT_GT(Info()->GetLampState(kOnline), 0);
        EXPECT_GT(Info()->GetLampState(kWarning), 0);
        EXPECT_TRUE(Info()->GetMirror().IsDisplayOn());

        SimEnvironment::s_server->unplug(serial);
        ASSERT_TRUE(NextPoll());
        ASSERT_TRUE(NextPoll());
        UiPumpEvents();
        for (int id : lamps)
            EXPECT_LE(Info()->GetLampState(id), 0) << "lamp " << id;  // -1: not in the family
        EXPECT_FALSE(Info()->GetMirror().IsDisplayOn());
        EXPECT_FALSE(Info()->IsPrintingDialogShown());
        EXPECT_TRUE(PrintingWindows().empty());
        EXPECT_EQ(theApp.m_bPrinterBusy, 1) << "nothing is sent to a printer that does not answer";
        {
            // The mirror's dots fade to half strength: no black dot is left, a faded one is.
            const CBitmap mirror = uitest::Render(Info()->GetMirror().GetSafeHwnd());
            int black = 0, faded = 0;
            for (int y = 0; y < mirror.Height(); ++y)
                for (int x = 0; x < mirror.Width(); ++x) {
                    const COLORREF p = mirror.GetPixel(x, y);
                    black += GetRValue(p) < 40 && GetGValue(p) < 40;
                    faded += GetGValue(p) > 80 && GetGValue(p) < 140;
                }
            EXPECT_EQ(black, 0);
            EXPECT_GT(faded, 0);
        }

        SimEnvironment::s_server->replug(serial);
        bool back = false;
        for (int round = 0; round < 40 && !back; ++round) {
            ASSERT_TRUE(NextPoll());
            back = Info()->GetLampState(kOnline) > 0 && Info()->GetMirror().IsDisplayOn();
        }
        EXPECT_TRUE(back) << "shown again once it answers";
        EXPECT_FALSE(Info()->IsPrintingDialogShown());
        Close();
    }
}

// An error of the first correctable class (COR1 14) on each family: the error mail says an error is
// present, the ZW mail adds its text; the GLN and XQ mails carry no error text. The status panel's
// mirror shows the printer's own error screen with its code, and the warning lamp lights.
TEST_F(ViewPanels, AnErrorReachesTheMailAndTheStatusPanelInEveryFamily) {
    struct Case {
        const char* serial;
        const char* errorText;  // in the body after the status section; null: none
    };
    theApp.SetSettingInt(L"ErrorMailOn", 1);
    for (const Case& c : {Case{"GLN00001", nullptr}, Case{"XQ000001", nullptr},
                          Case{"ZW000001", "USB接続に問題発生しました。"}}) {
        SCOPED_TRACE(c.serial);
        std::vector<std::string> bodies;
        RemoteMessage::SetSender([&](RemoteMessage::Kind k, const RemoteMessage& m) {
            if (k == RemoteMessage::Error) bodies.push_back(orvn::ToUtf8(m.GetErrorBody()));
        });
        UsePrinter(c.serial);
        Sim(c.serial, {"status", "0x0001", "0", "0", "0", "0", "0"});
        SimEnvironment::s_clock.FreeRun(false);
        Open();
        ASSERT_TRUE(Handled(1));
        ASSERT_TRUE(NextPoll());
        Sim(c.serial, {"status", "0x0021", "0", "0", "14", "0", "0"});
        ASSERT_TRUE(NextPoll());
        ASSERT_TRUE(NextPoll());
        ASSERT_EQ(bodies.size(), 1u);
        const std::string& body = bodies[0];
        EXPECT_NE(body.find("エラーが発生しました。\n[Status]\nエラーが発生中です。\n"), std::string::npos)
            << body;
        if (c.errorText) {
            EXPECT_NE(body.find(c.errorText), std::string::npos) << body;
        }
        EXPECT_GT(Info()->GetLampState(11209), 0) << "the warning lamp";
        // The printer's error screen "ERROR" / "COR1 0x000E": cells 25 to 28 are "0x00", and the
        // digit 0 has the font's shape.
        const uint16_t zero[7] = {0x70, 0x88, 0x98, 0xA8, 0xC8, 0x88, 0x70};
        for (int cell : {25, 27, 28}) {
            for (int r = 0; r < 7; ++r)
                EXPECT_EQ(Info()->GetMirrorCells()[cell].rows[r], zero[r]) << "cell " << cell << " row " << r;
        }
        EXPECT_TRUE(Info()->GetMirror().IsDisplayOn());
        Shot(std::string("error-") + c.serial);
        Close();
        Sim(c.serial, {"status", "auto"});
    }
    RemoteMessage::SetSender({});
    theApp.SetSettingInt(L"ErrorMailOn", 0);
}

namespace {

// The GLN test-print page of the service panel, shown on its tab.
CPageTestPrintGLN* ShowTestPrintPage(COrvnView& view) {
    auto* mainte = static_cast<CPanelDetail*>(view.m_pPanelMainte);
    if (!mainte || !view.SwitchPanel(2)) return nullptr;
    for (int i = 0; i < mainte->GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CPageTestPrintGLN*>(mainte->GetPage(i))) {
            mainte->GetTabCtrl().SetCurSel(i);
            mainte->OnTabSelChange();
            return page;
        }
    return nullptr;
}

}  // namespace

// A pattern pressed on the service panel's test-print page against the simulated printer: the printer
// takes it, the page's command buttons go grey at once and stay so while the status poll finds the
// printer at work (here still printing, ready for requests), and come back once it finds it ready.
TEST_F(ViewPanels, AfterAnAcceptedPatternPrintTheCommandButtonsWaitForTheReadyPrinter) {
    UsePrinter("GLN00001");
    theApp.m_bServiceMode = 1;
    Open();
    ASSERT_TRUE(Handled(1));
    CPageTestPrintGLN* page = ShowTestPrintPage(*m_view);
    ASSERT_NE(page, nullptr);
    SimEnvironment::s_clock.Advance(1000);
    int n = Info()->GetStatusUpdateCount();
    ASSERT_TRUE(Handled(n + 2));
    CWnd* zebra = page->GetDlgItem(IDC_TP_PAT_0);
    CWnd* nozzle = page->GetDlgItem(IDC_TP_CHK_NOZ);
    ASSERT_NE(zebra, nullptr);
    ASSERT_NE(nozzle, nullptr);
    ASSERT_TRUE(zebra->IsWindowEnabled());
    SimEnvironment::s_server->clearLog(m_serial);
    // From the moment it takes the pattern, the printer is at work (printing, ready for requests).
    Sim("GLN00001", {"status", "0x0009", "2", "0", "0", "0", "0"});
    uitest::Click(zebra->GetSafeHwnd());
    ASSERT_EQ(Requests(0x9105).size(), 1u) << "the pattern reached the printer";
    EXPECT_EQ(Be16(Requests(0x9105)[0], 8), 0) << "pattern 0";
    EXPECT_FALSE(zebra->IsWindowEnabled()) << "accepted: the command buttons wait for the printer";
    EXPECT_FALSE(nozzle->IsWindowEnabled());
    // The printer still at work: every poll finds it not ready, the buttons stay grey.
    for (int i = 0; i < 4; ++i) {
        SimEnvironment::s_clock.Advance(1000);
        n = Info()->GetStatusUpdateCount();
        ASSERT_TRUE(Handled(n + 1));
        EXPECT_FALSE(zebra->IsWindowEnabled()) << "poll " << i;
        EXPECT_FALSE(nozzle->IsWindowEnabled()) << "poll " << i;
    }
    Sim("GLN00001", {"status", "auto"});
    SimEnvironment::s_clock.Advance(1000);
    n = Info()->GetStatusUpdateCount();
    ASSERT_TRUE(Handled(n + 2));
    EXPECT_TRUE(zebra->IsWindowEnabled()) << "ready again";
    EXPECT_TRUE(nozzle->IsWindowEnabled());
    theApp.m_bServiceMode = 0;
}

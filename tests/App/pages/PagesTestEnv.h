// Shared set-up of the page tests: simulated printers of every family served in the test process
// (the real Tintlink and ktxusb talk to them), a host window for the page under test, and helpers
// to read what a printer received and to render what a page shows.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TextFit.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelect.h"
#include "pages/Page.h"
#include "pages/PageFactory.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "printersim/SimServer.h"

namespace pagetest {

namespace fs = std::filesystem;

// One simulated printer. The serial is the key by which tests, the server and the device table
// find it.
struct Printer {
    const char* serial;
    const char* family;
    const char* model;
};
// XQ2 and XQ3 carry the same model text, so a printer is picked by serial and not by model.
inline constexpr Printer kPrinters[] = {
    {"GLN00021", "GLN", "VRQKT-1600"},    {"XQ000021", "XQ", "VRQKT-4100"},
    {"XQ200021", "XQ2", "VRQKT-4100-2x"}, {"ZW000021", "ZW", "VRQKT-2200"},
    {"XQ300021", "XQ3", "VRQKT-4100-2x"},
};

// Built once for the whole test process and shared by its tests. It keeps registry, key file, run
// folder and simulated USB inside one temporary folder, so a run does not touch the settings of
// the machine.
class SimEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "pages-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so tmpl holds the real
        // folder name from here on.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        s_dir = tmpl;
        setenv("ORVANT_REGISTRY", (s_dir / "registry.db").c_str(), 1);
        setenv("ORVANT_PROTECT_KEY", (s_dir / "machine.key").c_str(), 1);
        setenv("ORVANT_RUNTIME_DIR", (s_dir / "run").c_str(), 1);
        // Qt reads this when the application object is made, so it has to be set before
        // UiEnsureApplication below. With it the tests need no display.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        for (const Printer& p : kPrinters) {
            printersim::DeviceOptions o;
            o.family = p.family;
            o.model = p.model;
            o.serial = p.serial;
            engines.push_back(printersim::makeEngine(o));
            engines.back()->control({"timing", "0", "0"});
        }
        // The engines are moved into the server, which owns them from now on. Later access goes
        // through s_server by serial.
        s_server = std::make_unique<printersim::SimServer>(s_dir / "usb", std::move(engines));
        // The same folder the server was given, which is how the real USB code and the simulators
        // meet.
        setenv("ORVANT_USB_SIM", (s_dir / "usb").c_str(), 1);
        setenv("ORVANT_USB_BACKEND", "sim", 1);
        setenv("ORVANT_USB_TIMEOUT_MS", "300", 1);
        theApp.m_TraceLog.Init(1000);
        // The program's settings key, as an installed program has it.
        CRegKey key;
        ASSERT_TRUE(key.Create("SOFTWARE\\Varnholt\\Orvant"));
        for (const char* sub : {"Setting", "Current"}) {
            CRegKey s;
            ASSERT_TRUE(s.Create(key, sub));
        }
        UiEnsureApplication();
        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        const int n = usb.GetConnectPrinterList(entries);
        // Indexes what the real enumeration found by serial. A printer that did not come up is
        // missing from the map, and UsePrinter then throws for it.
        for (int i = 0; i < n; ++i) s_devices[entries[i].serial] = entries[i];
    }
    void TearDown() override {
        // The server goes first, because it works in a folder below s_dir that the next line
        // deletes.
        s_server.reset();
        fs::remove_all(s_dir);
    }

    static inline fs::path s_dir;
    static inline std::unique_ptr<printersim::SimServer> s_server;
    static inline std::map<std::string, SharedPrinterEntry> s_devices;
};

// Reads two bytes with the high byte first: 92 05 gives 0x9205. A buffer too short for the
// position gives 0, so a 0 can also mean that the bytes are not there.
inline uint16_t Be16(const std::vector<uint8_t>& b, size_t at) {
    return b.size() >= at + 2 ? static_cast<uint16_t>(b[at] << 8 | b[at + 1]) : 0;
}
// Joins two halves, high half first: 00 01 00 02 gives 65538. The length is checked for four bytes
// up front, so a half value is never returned.
inline uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return b.size() >= at + 4 ? static_cast<uint32_t>(Be16(b, at)) << 16 | Be16(b, at + 2) : 0;
}

// Base of the page tests. A test calls UsePrinter first, then Show, then clicks and reads the
// printer's log; the helpers without a serial argument rely on the m_serial that UsePrinter sets.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SimEnvironment::s_server);
        // The simulators outlive a single test, so each one is put back to a common start,
        // whichever printer the last test used.
        for (const Printer& p : kPrinters) {
            Sim(p.serial, {"status", "auto"});
            Sim(p.serial, {"field-clear"});
            SimEnvironment::s_server->clearLog(p.serial);
        }
        // These are globals that tests change freely, view mode 2 for example. Setting them here
        // means that a test which stops early cannot pass its values on to the next.
        theApp.m_bDemo = 0;
        theApp.m_bPrinterBusy = 0;
        theApp.m_bOperationLock = 1;
        theApp.m_nViewMode = 1;
        theApp.m_nTempUnit = 1;
        theApp.m_nSizeUnit = 1;
        theApp.m_TraceLog.Clear();
        ASSERT_TRUE(m_host.Create(15922, nullptr));
        m_host.MoveWindow(0, 0, 1000, 760);
        m_host.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The page may be absent, when a test opened none or has already dropped it.
        if (m_page) {
            m_page->DestroyWindow();
            m_page.reset();
        }
        m_host.DestroyWindow();
        // A hook that was never called would still hold references to locals of the finished test.
        CDlgColorSelect::s_onShown = nullptr;
        UiPumpEvents();
    }

    static void Sim(const char* serial, std::vector<std::string> args) {
        SimEnvironment::s_server->control(serial, args);
    }
    void Sim(std::vector<std::string> args) { Sim(m_serial.c_str(), std::move(args)); }
    // Does for the globals what choosing a printer does in the program. An unknown serial makes
    // at() throw, which fails the test at once.
    void UsePrinter(const char* serial) {
        const SharedPrinterEntry& e = SimEnvironment::s_devices.at(serial);
        m_serial = serial;
        theApp.m_nCurDevice = e.deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(e.model);
        theApp.m_dwCapability = e.capability;
        theApp.m_nInkColors = e.inkColors;
        theApp.m_nColorVariant = e.colorVariant;
    }
    // The page made and shown from its template, as a panel shows it; the printer's log starts
    // empty after the page's own first reads.
    template <class Page>
    Page* Show(UINT nTemplate) {
        auto p = std::make_unique<Page>();
        Page* raw = p.get();
        // The fixture owns the page; raw stays valid until m_page is reset or replaced. A test
        // that shows a second page destroys the first one before calling again.
        m_page = std::move(p);
        EXPECT_TRUE(raw->Create(nTemplate, &m_host));
        EXPECT_EQ(raw->GetRequestedTemplate(), nTemplate);
        raw->ShowWindow(SW_SHOW);
        UiPumpEvents();
        SimEnvironment::s_server->clearLog(m_serial);
        return raw;
    }
    // The requests of one command the printer received, in order.
    std::vector<std::vector<uint8_t>> Requests(uint16_t code) const {
        // Keeps what went to the printer on pipe 1 and starts with the wanted code, high byte
        // first. Data sent back by the printer is left out.
        std::vector<std::vector<uint8_t>> out;
        for (auto& e : SimEnvironment::s_server->byteLog(m_serial))
            if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == code) out.push_back(e.bytes);
        return out;
    }
    size_t RequestCount() const {
        size_t n = 0;
        for (auto& e : SimEnvironment::s_server->byteLog(m_serial))
            if (e.toPrinter && e.pipe == 1) ++n;
        return n;
    }
    void Click(int nID) { uitest::Click(m_page->GetDlgItemHwnd(nID)); }
    std::string Text(int nID) const { return m_page->GetDlgItemText(nID); }
    // A control that does not exist counts as not visible, so a false here does not prove that the
    // control is there and hidden.
    bool Visible(int nID) const {
        CWnd* p = m_page->GetDlgItem(nID);
        return p && p->IsWindowVisible();
    }
    bool Enabled(int nID) const {
        CWnd* p = m_page->GetDlgItem(nID);
        return p && p->IsWindowEnabled();
    }
    // Trace records of a name (the log keeps its first 39 characters).
    int Traces(const char* name) const {
        // The name is cut before the commas are added. Otherwise a name longer than 39 characters
        // would never match its shortened record.
        const std::string key = "," + std::string(name).substr(0, 39) + ",";
        int n = 0;
        const TraceRecord* ring = theApp.m_TraceLog.GetRing();
        for (int i = 0; ring && i < theApp.m_TraceLog.GetCapacity(); ++i)
            if (CTraceLog::FormatRecord(ring[i]).find(key) != std::string::npos) ++n;
        return n;
    }
    // Runs fn on the next head-selection dialog once it is up.
    static void InNextDialog(std::function<void(CWnd&)> fn) {
        CDlgColorSelect::s_onShown = [fn](CDlgColorSelect& dlg) {
            CDlgColorSelect::s_onShown = nullptr;
            fn(dlg);
        };
    }
    // The clicks are copied into the hook, because this call returns before the dialog opens. OK
    // comes last, after the boxes have their final state.
    static void AnswerNextDialog(std::vector<int> clicks) {
        InNextDialog([clicks](CWnd& dlg) {
            for (int id : clicks) uitest::Click(dlg.GetDlgItemHwnd(id));
            uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        });
    }
    // Saves the page's picture; every text it shows, the ones the page set included, must fit.
    void Shot(const std::string& name) {
        UiPumpEvents();
        // Runs in each build; only the saving of the picture depends on ORVANT_SCREENSHOT_DIR.
        testsupport::ExpectTextsFit(m_page->GetSafeHwnd(), name);
#ifdef ORVANT_SCREENSHOT_DIR
        fs::create_directories(ORVANT_SCREENSHOT_DIR);
        uitest::Render(m_page->GetSafeHwnd())
            .SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + name + ".png");
#else
        (void)name;
#endif
    }

    CDialog m_host;
    // Declared after the host, so it is destroyed before it even when TearDown did not run.
    std::unique_ptr<CPage> m_page;
    std::string m_serial;
};

}  // namespace pagetest

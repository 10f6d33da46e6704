// The pictures of the user's guide: the real main view, offscreen, against simulated printers served
// in this process (or in demonstration mode), driven by a script of one command a line and each
// window saved as the guide's text describes it. A window that a button opens is saved once it is
// up and then closed with its close box, so every picture is the program's own answer.
//
//   orvant-guide-shots SCRIPT OUT_DIR [ENGLISH_PACK]
//
// Script commands (blank lines and lines starting with # are skipped):
//   printer FAMILY                  use the simulated printer of the family (GLN XQ XQ2 XQ3 ZW)
//   demo MODEL CAPABILITY COLOURS   demonstration mode as the model
//   sim ARG...                      a control command for the printer in use (orvant-printer-sim ctl)
//   view N                          the panel the window opens with (0 simple, 1 detail)
//   open | close                    the main window
//   rounds N                        waits for N more status polls (a fixed time in demonstration mode)
//   service                         service mode on, the maintenance panel shown
//   frame NAME                      saves the whole window
//   tab d|m TEMPLATE NAME           shows the tab of the detail or maintenance panel whose page is made
//                                   from that dialog template and saves the page
//   tabs d|m                        lists the panel's tabs on stdout: index, template, caption
//   click s|d|m ID NAME             presses button ID of the simple panel or the shown page and saves
//                                   the window it opens
//   press s|d|m ID                  presses button ID (a check box) and waits for a status poll
// Pictures are cut to what the window shows: the even background right of and below it is left out.
// A command that fails is reported on stderr and the script goes on: the guide leaves that picture out.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "pages/Page.h"
#include "platform/res/Resources.h"
#include "platform/sys/Mutex.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "view/MainFrame.h"
#include "view/OrvnDoc.h"
#include "view/OrvnView.h"
#include "view/Panel.h"
#include "view/PanelInfo.h"

namespace fs = std::filesystem;

namespace {

using testsupport::SimPrinter;
const std::vector<SimPrinter> kPrinters = {
    {"GLN00017", "GLN", "VRQKT-1600", 2},    {"XQ000017", "XQ", "VRQKT-4100", 2},
    {"XQ200017", "XQ2", "VRQKT-4100-2x", 3}, {"XQ300017", "XQ3", "VRQKT-4100-2x", 0x20000003u},
    {"ZW000017", "ZW", "VRQKT-2200", 2},
};

class Guide {
public:
    Guide(fs::path out, printersim::SimServer& server) : m_out(std::move(out)), m_server(server) {
        SharedPrinterEntry entries[16] = {};
        CUsbIf usb;
        const int n = usb.GetConnectPrinterList(entries);
        for (int i = 0; i < n; ++i) m_devices.push_back(entries[i]);
        // the printer list of the status panel, as the instances share it: every printer free
        m_list.count = n;
        for (int i = 0; i < n; ++i) m_list.entries[i] = entries[i];
        theApp.m_pSharedMutex = new CMutex(false, "OrvnSharedMutex");
    }
    ~Guide() {
        Close();
        theApp.m_pSharedList = nullptr;
        delete theApp.m_pSharedMutex;
        theApp.m_pSharedMutex = nullptr;
    }

    void Run(const std::vector<std::string>& w) {
        const std::string& c = w[0];
        if (c == "printer")
            Printer(Arg(w, 1));
        else if (c == "demo")
            Demo(Arg(w, 1), std::stoul(Arg(w, 2), nullptr, 0), std::stoi(Arg(w, 3)));
        else if (c == "sim")
            m_server.control(m_serial, std::vector<std::string>(w.begin() + 1, w.end()));
        else if (c == "view")
            theApp.m_nViewMode = std::stoi(Arg(w, 1));
        else if (c == "open")
            Open();
        else if (c == "close")
            Close();
        else if (c == "rounds")
            Rounds(std::stoi(Arg(w, 1)));
        else if (c == "service")
            Service();
        else if (c == "frame")
            Save(Frame(), Arg(w, 1));
        else if (c == "tab")
            Tab(Arg(w, 1), std::stoi(Arg(w, 2)), Arg(w, 3));
        else if (c == "tabs")
            Tabs(Arg(w, 1));
        else if (c == "click")
            Click(Arg(w, 1), std::stoi(Arg(w, 2)), Arg(w, 3));
        else if (c == "press")
            Press(Arg(w, 1), std::stoi(Arg(w, 2)));
        else
            throw std::invalid_argument("unknown command " + c);
    }

private:
    static const std::string& Arg(const std::vector<std::string>& w, size_t i) {
        if (i >= w.size())
            throw std::invalid_argument("missing argument " + std::to_string(i) + " of " + w[0]);
        return w[i];
    }
    void Printer(const std::string& family) {
        for (size_t i = 0; i < kPrinters.size(); ++i) {
            if (family != kPrinters[i].family) continue;
            for (size_t k = 0; k < m_devices.size(); ++k) {
                const SharedPrinterEntry& e = m_devices[k];
                if (std::string(e.serial) != kPrinters[i].serial) continue;
                m_serial = e.serial;
                theApp.m_pSharedList = &m_list;
                theApp.m_nCurPrnIdx = static_cast<int>(k);
                theApp.m_bDemo = 0;
                theApp.m_nCurDevice = e.deviceIndex;
                theApp.m_strCurDevice = orvn::FromUtf8(e.model);
                theApp.m_dwCapability = e.capability;
                theApp.m_nInkColors = e.inkColors;
                theApp.m_nColorVariant = e.colorVariant;
                theApp.m_strCurSerial = orvn::FromUtf8(e.serial);
                theApp.m_nInkSlots = COrvnApp::ClampInkSlots(e.inkSlots != 0 ? e.inkSlots : e.inkColors);
                m_server.control(m_serial, {"status", "auto"});
                m_server.control(m_serial, {"field-clear"});
                return;
            }
        }
        throw std::invalid_argument("no simulated printer of the family " + family);
    }
    void Demo(const std::string& model, uint32_t capability, int colours) {
        m_serial.clear();
        theApp.m_pSharedList = nullptr;  // a demonstration lists no attached printers
        theApp.m_nCurPrnIdx = -1;
        theApp.m_bDemo = 1;
        theApp.m_nCurDevice = -1;
        theApp.m_strCurDevice = orvn::FromUtf8(model);
        theApp.m_dwCapability = capability;
        theApp.m_nInkColors = colours;
        theApp.m_nColorVariant = 0;
        theApp.m_nInkSlots = colours;
    }
    void Open() {
        Close();
        theApp.m_bServiceMode = 0;
        m_frame = std::make_unique<CMainFrame>();
        m_view = new COrvnView;
        if (!m_frame->LoadFrame("Orvant", CRect(0, 0, 1000, 720), &m_doc, m_view))
            throw std::runtime_error("the main window did not open");
        m_frame->ShowWindow(SW_SHOWNORMAL);
        UiPumpEvents();
        theApp.RefreshPrinterList();
        if (theApp.m_nViewMode == 1) m_view->SwitchPanel(1);
        Rounds(2);
    }
    void Close() {
        if (!m_frame) return;
        m_frame->DestroyWindow();
        delete m_view;
        m_view = nullptr;
        m_frame.reset();
        UiPumpEvents();
    }
    // Status requests the printer has answered so far.
    size_t Polls() const {
        size_t n = 0;
        for (const auto& e : m_server.byteLog(m_serial)) n += !e.toPrinter;
        return n;
    }
    void Pump(int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            UiPumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Each poll round asks the printer several times; a round is done when the replies go quiet.
    void Rounds(int n) {
        if (m_serial.empty()) {
            Pump(700 * n);
            return;
        }
        for (int r = 0; r < n; ++r) {
            const size_t before = Polls();
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (Polls() == before && std::chrono::steady_clock::now() < end) Pump(50);
            size_t last = Polls();
            while (std::chrono::steady_clock::now() < end) {
                Pump(300);
                if (Polls() == last) break;
                last = Polls();
            }
        }
        Pump(200);
    }
    void Service() {
        m_view->EnableServiceMode();
        if (!m_view->m_pPanelDetail->SwitchView(2)) throw std::runtime_error("no maintenance panel");
        UiPumpEvents();
    }
    CPanel* Panel(const std::string& which) const {
        if (which == "s") return m_view->m_pPanelSimple;
        if (which == "d") return m_view->m_pPanelDetail;
        if (which == "m") return m_view->m_pPanelMainte;
        throw std::invalid_argument("no panel " + which);
    }
    HWND Frame() const {
        if (!m_frame) throw std::runtime_error("the main window is not open");
        return m_frame->GetSafeHwnd();
    }
    void Tabs(const std::string& which) {
        CPanel* panel = Panel(which);
        for (int i = 0; i < panel->GetPageCount(); ++i)
            std::cout << which << " " << i << " " << panel->GetPage(i)->GetRequestedTemplate() << " "
                      << panel->GetTabCtrl().GetItemText(i) << "\n";
    }
    void Tab(const std::string& which, int nTemplate, const std::string& name) {
        CPanel* panel = Panel(which);
        int index = -1;
        for (int i = 0; i < panel->GetPageCount(); ++i)
            if (static_cast<int>(panel->GetPage(i)->GetRequestedTemplate()) == nTemplate) index = i;
        if (index < 0) throw std::invalid_argument("no tab of the template " + std::to_string(nTemplate));
        panel->GetTabCtrl().SetCurSel(index);
        panel->OnTabSelChange();
        Rounds(1);
        Save(panel->GetPage(index)->GetSafeHwnd(), name);
    }
    CWnd* Button(const std::string& which, int id) {
        CWnd* owner = Panel(which);
        if (which != "s") {
            CPanel* panel = static_cast<CPanel*>(owner);
            owner = panel->GetPage(panel->GetCurrentPageIndex());
        }
        CWnd* button = owner ? owner->GetDlgItem(id) : nullptr;
        // a button the first polls enable is waited for
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (button && !(button->IsWindowVisible() && button->IsWindowEnabled()) &&
               std::chrono::steady_clock::now() < end)
            Pump(100);
        if (!button || !button->IsWindowVisible() || !button->IsWindowEnabled())
            throw std::runtime_error("button " + std::to_string(id) + " is not there to press");
        return button;
    }
    // A press that opens no window: one that does is closed again, so the script never stalls.
    void Press(const std::string& which, int id) { Click(which, id, std::string()); }
    void Click(const std::string& which, int id, const std::string& name) {
        CWnd* button = Button(which, id);
        std::vector<HWND> before = uitest::TopLevelWindows();
        bool saved = false;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(name.empty() ? 3 : 20);
        // The window opens in a loop of its own: it is looked for from a timer running in that loop.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            for (HWND h : uitest::TopLevelWindows()) {
                if (std::find(before.begin(), before.end(), h) != before.end()) continue;
                CWnd* w = CWnd::FromHandle(h);
                if (!w || !w->IsWindowVisible()) continue;
                if (!m_settled) {  // one more turn, so the window has read what it shows
                    m_settled = true;
                    return;
                }
                timer->stop();
                if (!name.empty()) Save(h, name);
                saved = true;
                uitest::CloseBox(h);
                return;
            }
            if (std::chrono::steady_clock::now() > end) timer->stop();
        });
        m_settled = false;
        timer->start(name.empty() ? 100 : 400);
        uitest::Click(button->GetSafeHwnd());
        while (timer->isActive()) Pump(50);
        delete timer;
        Rounds(1);
        if (!saved && !name.empty())
            throw std::runtime_error("button " + std::to_string(id) + " opened no window");
    }
    // The window's picture without the even background right of and below what it shows.
    static CBitmap Trimmed(const CBitmap& shot) {
        const int w = shot.Width(), h = shot.Height();
        if (w < 2 || h < 2) return shot;
        const COLORREF bg = shot.GetPixel(w - 1, h - 1);
        int right = 0, bottom = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (shot.GetPixel(x, y) != bg) {
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        const int cw = std::min(w, right + 9), ch = std::min(h, bottom + 9);
        if (cw == w && ch == h) return shot;
        CBitmap out;
        out.Create(cw, ch, bg);
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) out.SetPixel(x, y, shot.GetPixel(x, y));
        return out;
    }
    void Save(HWND h, const std::string& name) {
        UiPumpEvents();
        CBitmap shot = Trimmed(uitest::Render(h));
        if (!shot.SaveToPng((m_out / (name + ".png")).string()))
            throw std::runtime_error("cannot write the picture " + name);
    }

    fs::path m_out;
    printersim::SimServer& m_server;
    std::vector<SharedPrinterEntry> m_devices;
    SharedPrinterList m_list = {};
    std::string m_serial;
    std::unique_ptr<CMainFrame> m_frame;
    COrvnDoc m_doc;
    COrvnView* m_view = nullptr;
    bool m_settled = false;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: orvant-guide-shots SCRIPT OUT_DIR [ENGLISH_PACK]\n";
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::cerr << "orvant-guide-shots: cannot read " << argv[1] << "\n";
        return 1;
    }
    const fs::path out = argv[2];
    fs::create_directories(out);
    testsupport::Sandbox sandbox("orvant-guide");
    sandbox.UseInThisProcess();
    int failures = 0;
    {
        testsupport::SimPrinters sim(sandbox.Dir() / "usb", kPrinters);
        if (!testsupport::ProvisionProgramKey()) {
            std::cerr << "orvant-guide-shots: the settings store cannot be written\n";
            return 1;
        }
        // every family's component installed, as the installation registers them
        CRegKey setting = testsupport::ProgramSubKey("Setting");
        for (const char* family : {"GL", "XR", "XQ3", "ZK"}) {
            setting.SetDWORDValue((std::string("Accept") + family).c_str(), 1);
            setting.SetStringValue((std::string(family) + "Version").c_str(), L"4.2.0.0");
        }
        theApp.LoadSettings();
        theApp.m_TraceLog.Init(1000);
        UiEnsureApplication();
        if (argc > 3 && !res::Resources::LoadLanguagePack(argv[3])) {
            std::cerr << "orvant-guide-shots: cannot load " << argv[3] << "\n";
            return 1;
        }
        theApp.m_bOperationLock = 1;  // the printer ready for operations, as after its first poll
        theApp.m_bAskBeforeClose = 0;
        theApp.m_nTempUnit = 1;
        theApp.m_nSizeUnit = 1;
        theApp.SetSettingInt(L"DontOpenPrinterUsage", 1);
        // the daily log save at start writes into the sandbox only
        CPanelInfo::s_pfnSaveAllLogs = [](vkeys::Family, bool, const std::wstring&) { return 0; };
        Guide guide(out, sim.Server());
        int n = 0;
        for (std::string line; std::getline(script, line);) {
            ++n;
            const std::vector<std::string> w = Words(line);
            if (w.empty() || w[0][0] == '#') continue;
            try {
                guide.Run(w);
            } catch (const std::exception& e) {
                std::cerr << argv[1] << ":" << n << ": " << e.what() << "\n";
                ++failures;
            }
        }
    }
    res::Resources::UnloadLanguagePack();
    std::cerr << "orvant-guide-shots: " << failures << " commands failed\n";
    return 0;
}

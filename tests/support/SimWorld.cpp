// The simulated-printer world of a test program and its fixture base.
#include "SimWorld.h"

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "dialogs/DlgColorSelect.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"

namespace testsupport {

// The bytes 0x12 0x34 give 0x1234. A field that is cut off by the end reads as 0, so a caller
// cannot tell it from a real 0.
uint16_t Be16(const std::vector<uint8_t>& b, size_t at) {
    return b.size() >= at + 2 ? static_cast<uint16_t>(b[at] << 8 | b[at + 1]) : 0;
}

// Checks all four bytes first; otherwise a request cut after two would give its upper half with a
// zero lower half.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return b.size() >= at + 4 ? static_cast<uint32_t>(Be16(b, at)) << 16 | Be16(b, at + 2) : 0;
}

SimWorld::SimWorld(std::string prefix, std::vector<SimPrinter> printers)
    : m_prefix(std::move(prefix)), m_printers(std::move(printers)) {}

// The order matters: the sandbox's variables must be in place before the program key is made, so
// that it goes to the sandbox's store, and the printers must be served before the scan that fills
// s_devices.
void SimWorld::SetUp() {
    m_sandbox = std::make_unique<Sandbox>(m_prefix);
    s_dir = m_sandbox->Dir();
    m_sandbox->UseInThisProcess();
    m_sim = std::make_unique<SimPrinters>(s_dir / "usb", m_printers);
    s_server = &m_sim->Server();
    ASSERT_TRUE(ProvisionProgramKey());
    theApp.m_TraceLog.Init(1000);
    UiEnsureApplication();
    SharedPrinterEntry entries[16] = {};
    CUsbIf usb;
    const int n = usb.GetConnectPrinterList(entries);
    for (int i = 0; i < n; ++i) s_devices[entries[i].serial] = entries[i];
    s_serials.clear();
    for (const SimPrinter& p : m_printers) s_serials.push_back(p.serial);
}

// The pointer goes first because m_sim owns the server, and the sandbox last because the printers'
// folder lies inside it.
void SimWorld::TearDown() {
    s_server = nullptr;
    m_sim.reset();
    m_sandbox.reset();
}

// The world outlives a single test, so whatever a test changed has to be put back here. The
// current printer is not touched; UsePrinter sets it.
void SimTest::ResetWorld(int nViewMode) {
    for (const std::string& serial : SimWorld::s_serials) {
        Sim(serial, {"status", "auto"});
        Sim(serial, {"field-clear"});
        Sim(serial, {"refuse", "0"});
        SimWorld::s_server->clearLog(serial);
    }
    theApp.m_bDemo = 0;
    theApp.m_bPrinterBusy = 0;
    theApp.m_bOperationLock = 1;
    theApp.m_nViewMode = nViewMode;
    theApp.m_nTempUnit = 1;
    theApp.m_nSizeUnit = 1;
}

void SimTest::UsePrinter(const char* serial) {
    // at() throws std::out_of_range for a serial that the scan in SetUp did not list.
    const SharedPrinterEntry& e = SimWorld::s_devices.at(serial);
    m_serial = serial;
    theApp.m_nCurDevice = e.deviceIndex;
    theApp.m_strCurDevice = orvn::FromUtf8(e.model);
    theApp.m_dwCapability = e.capability;
    theApp.m_nInkColors = e.inkColors;
    theApp.m_nColorVariant = e.colorVariant;
}

void SimTest::Sim(const std::string& serial, std::vector<std::string> args) {
    SimWorld::s_server->control(serial, args);
}

// Looks at the command pipe of the printer that UsePrinter chose. A request starting 02 02 has
// code 0x0202; replies and raster data are passed over.
std::vector<std::vector<uint8_t>> SimTest::Requests(uint16_t code) const {
    std::vector<std::vector<uint8_t>> out;
    for (auto& e : SimWorld::s_server->byteLog(m_serial))
        if (e.toPrinter && e.pipe == 1 && Be16(e.bytes, 0) == code) out.push_back(e.bytes);
    return out;
}

void SimTest::InNextDialog(std::function<void(CWnd&)> fn) {
    CDlgColorSelect::s_onShown = [fn](CDlgColorSelect& dlg) {
        CDlgColorSelect::s_onShown = nullptr;
        fn(dlg);
    };
}

void SimTest::AnswerNextDialog(std::vector<int> clicks) {
    InNextDialog([clicks](CWnd& dlg) {
        // The boxes are clicked in the order given, and OK comes last because it ends the dialog.
        for (int id : clicks) uitest::Click(dlg.GetDlgItemHwnd(id));
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
    });
}

}  // namespace testsupport

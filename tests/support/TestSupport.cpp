// The sandbox folder, the program key and the in-process simulated printers of the tests.
#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "printersim/Engine.h"

namespace fs = std::filesystem;

namespace testsupport {

namespace {

void SetAll(const std::vector<std::string>& vars) {
    for (const std::string& v : vars) {
        const size_t eq = v.find('=');
        setenv(v.substr(0, eq).c_str(), v.substr(eq + 1).c_str(), 1);
    }
}

}  // namespace

Sandbox::Sandbox(const std::string& prefix) {
    std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder for the test from " + tmpl);
    m_dir = tmpl;
}

Sandbox::~Sandbox() {
    std::error_code ec;
    if (!m_bKeep) fs::remove_all(m_dir, ec);
}

std::vector<std::string> Sandbox::ProgramEnvironment() const {
    return {"ORVANT_REGISTRY=" + (m_dir / "registry.db").string(),
            "ORVANT_PROTECT_KEY=" + (m_dir / "machine.key").string(),
            "ORVANT_RUNTIME_DIR=" + (m_dir / "run").string(),
            "ORVANT_MSGBOX_LOG=" + BoxLog().string(),
            "XDG_DATA_HOME=" + (m_dir / "data").string(),
            "QT_QPA_PLATFORM=offscreen"};
}

void Sandbox::UseInThisProcess() const { SetAll(ProgramEnvironment()); }

std::string Sandbox::ReadBoxLog() const {
    std::ifstream in(BoxLog(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> SimUsbEnvironment(const fs::path& usbDir) {
    return {"ORVANT_USB_SIM=" + usbDir.string(), "ORVANT_USB_BACKEND=sim", "ORVANT_USB_TIMEOUT_MS=300"};
}

bool ProvisionProgramKey() {
    CRegKey key, setting, current;
    return key.Create(kOrvantKey) && setting.Create(key, "Setting") && current.Create(key, "Current");
}

CRegKey ProgramSubKey(const char* pszSub) {
    CRegKey key, sub;
    key.Open(kOrvantKey);
    sub.Create(key, pszSub);
    return sub;
}

SimPrinters::SimPrinters(const fs::path& usbDir, const std::vector<SimPrinter>& printers) {
    std::vector<std::unique_ptr<printersim::Engine>> engines;
    for (const SimPrinter& p : printers) {
        printersim::DeviceOptions o;
        o.family = p.family;
        o.model = p.model;
        o.serial = p.serial;
        o.capability = p.capability;
        o.hasCapability = p.capability != 0;
        engines.push_back(printersim::makeEngine(o));
        engines.back()->control({"timing", "0", "0"});
    }
    m_server = std::make_unique<printersim::SimServer>(usbDir, std::move(engines));
    SetAll(SimUsbEnvironment(usbDir));
}

}  // namespace testsupport

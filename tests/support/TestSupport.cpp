// The sandbox folder, the program key and the in-process simulated printers of the tests.
#include "TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "printersim/Engine.h"

extern char** environ;

namespace fs = std::filesystem;

namespace testsupport {

namespace {

// Splits at the first '=', so a value may contain more of them: "A=b=c" sets A to "b=c". Values
// already in the environment are replaced.
void SetAll(const std::vector<std::string>& vars) {
    for (const std::string& v : vars) {
        const size_t eq = v.find('=');
        setenv(v.substr(0, eq).c_str(), v.substr(eq + 1).c_str(), 1);
    }
}

}  // namespace

// mkdtemp writes the folder's real name over the six X in place, which is why it works on the
// string's own buffer and the string is the path afterwards.
Sandbox::Sandbox(const std::string& prefix) {
    std::string tmpl = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder for the test from " + tmpl);
    m_dir = tmpl;
}

Sandbox::~Sandbox() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!m_bKeep) fs::remove_all(m_dir, ec);
}

// Given as NAME=value strings so that the same list can serve a started program or, through
// UseInThisProcess, this one.
std::vector<std::string> Sandbox::ProgramEnvironment() const {
    return {"ORVANT_REGISTRY=" + (m_dir / "registry.db").string(),
            "ORVANT_PROTECT_KEY=" + (m_dir / "machine.key").string(),
            "ORVANT_RUNTIME_DIR=" + (m_dir / "run").string(),
            "ORVANT_MSGBOX_LOG=" + BoxLog().string(),
            "XDG_DATA_HOME=" + (m_dir / "data").string(),
            "QT_QPA_PLATFORM=offscreen"};
}

void Sandbox::UseInThisProcess() const { SetAll(ProgramEnvironment()); }

// A log that does not exist reads as an empty string, the same as one with no boxes.
std::string Sandbox::ReadBoxLog() const {
    std::ifstream in(BoxLog(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> SimUsbEnvironment(const fs::path& usbDir) {
    return {"ORVANT_USB_SIM=" + usbDir.string(), "ORVANT_USB_BACKEND=sim", "ORVANT_USB_TIMEOUT_MS=300"};
}

// Each key is created under the one before it, and the chain stops at the first failure.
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
        // A capability of 0 in the table means that none is given; 0 cannot be asked for as a
        // value.
        o.hasCapability = p.capability != 0;
        engines.push_back(printersim::makeEngine(o));
        // Sent while the engine is still at hand here, before the server takes over the whole
        // list.
        engines.back()->control({"timing", "0", "0"});
    }
    m_server = std::make_unique<printersim::SimServer>(usbDir, std::move(engines));
    SetAll(SimUsbEnvironment(usbDir));
}

// Has a separate sqlite3 process take the exclusive lock, so that the program under test meets a
// lock from outside its own process. m_bHeld is set only once the shell has answered.
StoreLockHolder::StoreLockHolder(const fs::path& store) {
    int in[2], out[2];
    // not inherited by the programs a test starts meanwhile, which would keep the shell from its end
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies that dup2 makes as 0 and 1 do not carry the close-on-exec flag, so the shell
    // keeps these two ends.
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string shell = "sqlite3", db = store.string();
    char* argv[] = {shell.data(), db.data(), nullptr};
    if (posix_spawnp(&m_pid, "sqlite3", &actions, nullptr, argv, environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    m_in = in[1];
    // The shell works through its input in order, so its answer to the SELECT comes after the
    // BEGIN has been run.
    const std::string take = "BEGIN EXCLUSIVE;\nSELECT 'held';\n";
    if (m_pid < 0 || ::write(m_in, take.data(), take.size()) != static_cast<ssize_t>(take.size())) {
        ::close(out[0]);
        return;
    }
    // Reading stops at the word, or at end of file if the shell quits first; that end is seen
    // because this process has closed its own copy of out[1].
    std::string said;
    char c;
    while (said.find("held") == std::string::npos && ::read(out[0], &c, 1) == 1) said += c;
    ::close(out[0]);
    m_bHeld = said.find("held") != std::string::npos;
}

// End of input makes the shell exit, which gives up the lock. The close must come before the wait,
// or both processes would wait for each other. The members are reset, so a second call does
// nothing.
void StoreLockHolder::Release() {
    if (m_in >= 0) ::close(m_in);
    m_in = -1;
    if (m_pid > 0) ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

}  // namespace testsupport

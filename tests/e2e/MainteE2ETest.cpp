// The real program against a simulated printer, driven through the accessibility stack as an
// assistive tool drives it: the maintenance tab of the detail panel, its head cleaning, the
// waste-ink question answered, and the cleaning request at the printer's end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "E2eSupport.h"
#include "TestSupport.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/Module.h"
#include "printersim/SimServer.h"

namespace fs = std::filesystem;

namespace {

using e2e::WaitFor;

class MainteE2E : public ::testing::Test {
protected:
    void SetUp() override {
        if (access("/usr/bin/dbus-run-session", X_OK) != 0 || access("/usr/bin/Xvfb", X_OK) != 0)
            GTEST_SKIP() << "no D-Bus session runner or X server";
        sandbox = std::make_unique<testsupport::Sandbox>("orvant-e2e-mainte");
        dir = sandbox->Dir();
        setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        ASSERT_TRUE(testsupport::ProvisionProgramKey());
        CRegKey setting = testsupport::ProgramSubKey("Setting");
        setting.SetDWORDValue("AcceptGL", 1);
        setting.SetStringValue("GLVersion", L"4.2.0.0");
    }
    void TearDown() override {
        for (pid_t pid : pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (sandbox && HasFailure()) sandbox->Keep();
        sandbox.reset();
    }
    pid_t Spawn(const std::string& program, std::vector<std::string> args,
                const std::vector<std::string>& env) {
        pid_t pid = e2e::SpawnWithEnvironment(program, std::move(args), env);
        EXPECT_NE(pid, -1) << program;
        pids.push_back(pid);
        return pid;
    }
    int Finish(pid_t pid, int ms) {
        int status = 0;
        const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, ms);
        pids.erase(std::remove(pids.begin(), pids.end(), pid), pids.end());
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    fs::path Usb() const { return dir / "usb"; }

    std::unique_ptr<testsupport::Sandbox> sandbox;
    fs::path dir;
    std::vector<pid_t> pids;
};

TEST_F(MainteE2E, HeadCleaningFromTheMaintenancePageReachesThePrinter) {
    const fs::path bin = GetModuleFileName().parent_path();
    Spawn((bin / "orvant-printer-sim").string(), {"--dir", Usb().string(), "--family", "GLN"}, {});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Usb() / "sim.sock"); }));
    std::vector<std::string> env = sandbox->ProgramEnvironment();
    for (const std::string& v : testsupport::SimUsbEnvironment(Usb())) env.push_back(v);
    const std::string display = ":" + std::to_string(90 + getpid() % 500);
    const pid_t driver = Spawn("/usr/bin/dbus-run-session",
                               {"--", "/usr/bin/python3", ORVANT_ATSPI_DRIVER, (bin / "Orvant").string(),
                                display, "press:Head cleaning(normal)"},
                               env);
    ASSERT_EQ(Finish(driver, 120000), 0) << "the driver did every step";
    // The detail panel opens on its maintenance page (in English, the language of a fresh
    // installation). The question was answered with its default, OK; the printer got the cleaning.
    EXPECT_NE(sandbox->ReadBoxLog().find("Please check the waste ink bottle."), std::string::npos)
        << sandbox->ReadBoxLog();
    std::istringstream log(printersim::RemoteControl(Usb(), "", {"log"}));
    int cleanings = 0;
    for (std::string line; std::getline(log, line);)
        if (line == "1 in 920500020014") ++cleanings;  // maintenance request, code 20
    EXPECT_EQ(cleanings, 1) << sandbox->ReadBoxLog()
                            << printersim::RemoteControl(Usb(), "", {"log"}).substr(0, 3000);
}

}  // namespace

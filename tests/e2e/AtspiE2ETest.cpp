// The real program against simulated printers, driven through the accessibility stack as an
// assistive tool drives it: the XQ2 simple panel's job-start guidance walked through its first row
// with the row's question answered both ways, and the ZW head service window opened from the
// maintenance page with its requests at the printer's end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

class AtspiE2E : public ::testing::Test {
protected:
    void SetUp() override {
        if (access("/usr/bin/dbus-run-session", X_OK) != 0 || access("/usr/bin/Xvfb", X_OK) != 0)
            GTEST_SKIP() << "no D-Bus session runner or X server";
        sandbox = std::make_unique<testsupport::Sandbox>("orvant-e2e-atspi");
        dir = sandbox->Dir();
        setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        ASSERT_TRUE(testsupport::ProvisionProgramKey());
        CRegKey setting = testsupport::ProgramSubKey("Setting");
        for (const char* family : {"XR", "ZK"}) {
            setting.SetDWORDValue(std::string("Accept") + family, 1);
            setting.SetStringValue(std::string(family) + "Version", L"4.2.0.0");
        }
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
    // Starts the simulated printer, then the program on it through the driver with the steps;
    // true when the driver did every step.
    bool Drive(const char* family, const std::vector<std::string>& steps) {
        const fs::path bin = GetModuleFileName().parent_path();
        Spawn((bin / "orvant-printer-sim").string(), {"--dir", Usb().string(), "--family", family}, {});
        if (!WaitFor([&] { return fs::exists(Usb() / "sim.sock"); })) return false;
        std::vector<std::string> env = sandbox->ProgramEnvironment();
        for (const std::string& v : testsupport::SimUsbEnvironment(Usb())) env.push_back(v);
        // The accessibility bus puts its socket under the runtime folder: one of its own, so tests
        // running side by side never share a bus.
        const fs::path runtime = dir / "xdg";
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
        env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        const std::string display = ":" + std::to_string(600 + getpid() % 300);
        std::vector<std::string> args = {"--", "/usr/bin/python3", ORVANT_ATSPI_DRIVER,
                                         (bin / "Orvant").string(), display};
        args.insert(args.end(), steps.begin(), steps.end());
        return Finish(Spawn("/usr/bin/dbus-run-session", args, env), 150000) == 0;
    }
    // The maintenance requests the printer received, as "code parameter" in hex.
    std::vector<std::string> Maintenance() const {
        std::istringstream log(printersim::RemoteControl(Usb(), "", {"log"}));
        std::vector<std::string> out;
        for (std::string line; std::getline(log, line);)
            if (line.rfind("1 in 9205", 0) == 0 && line.size() >= 21)
                out.push_back(line.substr(13, 4) + " " + line.substr(17, 4));
        return out;
    }

    std::unique_ptr<testsupport::Sandbox> sandbox;
    fs::path dir;
    std::vector<pid_t> pids;
};

TEST_F(AtspiE2E, JobStartGuidanceFromTheSimplePanelWalksItsRowBothWays) {
    testsupport::ProgramSubKey("Current").SetDWORDValue("Mode", 0);  // the simple view at start
    // The phase guidance opens on the media row (the cover is closed): open it, answer that the
    // media is wrinkled, smooth it, look again, answer that it is smooth, and close on the last step.
    ASSERT_TRUE(Drive("XQ2", {"press:Beforethe job", "press:Next", "press:Yes", "press:Next", "press:Next",
                              "press:Next", "press:Next", "press:No", "press:Close"}))
        << "the driver did every step";
    EXPECT_EQ(sandbox->ReadBoxLog(), "");
}

TEST_F(AtspiE2E, HeadServiceFromTheZWMaintenancePageReachesThePrinter) {
    // The detail view opens on the maintenance page; its head maintenance button opens the user-level
    // head service window. The fill-cap command asks nothing; the service cleaning's two questions
    // are answered with their default, OK.
    ASSERT_TRUE(
        Drive("ZW", {"press:Head maintenance", "press:Fill cap", "press:Service cleaning", "press:Close"}))
        << "the driver did every step";
    const std::vector<std::string> sent = Maintenance();
    EXPECT_EQ(sent, (std::vector<std::string>{"0003 0000", "0001 0000"})) << sandbox->ReadBoxLog();
    EXPECT_NE(sandbox->ReadBoxLog().find("waste ink"), std::string::npos) << sandbox->ReadBoxLog();
}

}  // namespace

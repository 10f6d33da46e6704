// The real program against a simulated printer (the daemon), offscreen: its status panel polls the
// printer while it runs, keeps polling through a time the printer does not answer, and stops with
// the program.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "E2eSupport.h"
#include "TestSupport.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/Module.h"
#include "printersim/SimServer.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using e2e::WaitFor;

class ProgramWithPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox = std::make_unique<testsupport::Sandbox>("orvant-e2e-view");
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
        if (HasFailure()) sandbox->Keep();
        sandbox.reset();
    }
    pid_t Spawn(const std::string& program, std::vector<std::string> args,
                const std::vector<std::string>& env) {
        pid_t pid = e2e::SpawnWithEnvironment(program, std::move(args), env);
        EXPECT_NE(pid, -1) << program;
        pids.push_back(pid);
        return pid;
    }
    void StartPrinterAndProgram() {
        const fs::path bin = GetModuleFileName().parent_path();
        Spawn((bin / "orvant-printer-sim").string(), {"--dir", Usb().string(), "--family", "GLN"}, {});
        ASSERT_TRUE(WaitFor([&] { return fs::exists(Usb() / "sim.sock"); }));
        program = Spawn((bin / "Orvant").string(), {}, ProgramEnvironment());
    }
    int Finish(pid_t pid, int ms = 30000) {
        int status = 0;
        bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, ms);
        pids.erase(std::remove(pids.begin(), pids.end(), pid), pids.end());
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // The sandbox's program settings and the simulated printers in its USB folder.
    std::vector<std::string> ProgramEnvironment() const {
        std::vector<std::string> env = sandbox->ProgramEnvironment();
        for (const std::string& v : testsupport::SimUsbEnvironment(Usb())) env.push_back(v);
        return env;
    }
    fs::path Usb() const { return dir / "usb"; }
    std::string Ctl(const std::vector<std::string>& args) const {
        return printersim::RemoteControl(Usb(), "", args);
    }
    // The requests on the command pipe since the last clear of the byte log.
    int Requests() const {
        std::istringstream log(Ctl({"log"}));
        int n = 0;
        for (std::string line; std::getline(log, line);) n += line.rfind("1 in ", 0) == 0;
        return n;
    }
    std::unique_ptr<testsupport::Sandbox> sandbox;
    fs::path dir;
    std::vector<pid_t> pids;
    pid_t program = -1;
};

TEST_F(ProgramWithPrinter, PollsThroughASilentPrinterAndStopsWithTheProgram) {
    StartPrinterAndProgram();
    ASSERT_TRUE(WaitFor([&] { return Requests() >= 6; })) << "the status panel polls its printer";

    // The printer stops answering for a while: the poll goes on at its pace and picks up again.
    Ctl({"silent", "4"});
    Ctl({"log-clear"});
    ASSERT_TRUE(WaitFor([&] { return Requests() >= 8; }));

    kill(program, SIGTERM);
    EXPECT_NE(Finish(program), -1);
    Ctl({"log-clear"});
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(Requests(), 0) << "nothing reaches the printer after the program ended";
    std::ifstream boxes(dir / "boxes.log");
    std::string text((std::istreambuf_iterator<char>(boxes)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "") << "the program ran without a message box";
}

}  // namespace

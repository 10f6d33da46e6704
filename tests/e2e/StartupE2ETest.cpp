// The real program: a first instance without a printer waits in the demonstration start with its
// shared list published; a further instance started then finds no printer to serve and ends with
// its box.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "E2eSupport.h"
#include "TestSupport.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/Module.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using e2e::WaitFor;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox = std::make_unique<testsupport::Sandbox>("orvant-e2e");
        dir = sandbox->Dir();
        setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        ASSERT_TRUE(testsupport::ProvisionProgramKey());
    }
    void TearDown() override {
        for (pid_t pid : pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (HasFailure()) sandbox->Keep();
        sandbox.reset();
    }
    pid_t Start() {
        std::vector<std::string> strings;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("ORVANT_", 0) != 0) strings.push_back(*e);
        for (const std::string& v : sandbox->ProgramEnvironment()) strings.push_back(v);
        strings.push_back("ORVANT_USB_SIM=" + (dir / "usb").string());
        std::vector<char*> envp;
        for (auto& s : strings) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::string program = (GetModuleFileName().parent_path() / "Orvant").string();
        char* argv[] = {program.data(), nullptr};
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);
        pids.push_back(pid);
        return pid;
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
    std::unique_ptr<testsupport::Sandbox> sandbox;
    fs::path dir;
    std::vector<pid_t> pids;
};

TEST_F(Program, FurtherInstanceWithoutFreePrinterEndsWithItsBox) {
    pid_t first = Start();
    // The first instance has published the shared list once its segment exists.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "run" / "OrvnShared.shm"); }));
    pid_t second = Start();
    EXPECT_NE(Finish(second), -1);
    EXPECT_EQ(Read(dir / "boxes.log"), "Orvant\tCan't find device to connect.\n");
    kill(first, SIGTERM);
    Finish(first);
}

TEST_F(Program, BindsToAnAttachedSimulatedPrinter) {
    fs::path bin = GetModuleFileName().parent_path();
    if (!fs::exists(bin / "orvant-printer-sim")) GTEST_SKIP() << "the simulated printer is not built";
    CRegKey key, setting;
    ASSERT_TRUE(key.Open(kOrvantKey));
    ASSERT_TRUE(setting.Create(key, "Setting"));
    setting.SetDWORDValue("AcceptZK", 1);
    setting.SetStringValue("ZKVersion", L"4.2.0.0");
    fs::path usb = dir / "usb";
    fs::create_directories(usb);
    std::string sim = (bin / "orvant-printer-sim").string(), usbArg = usb.string();
    std::vector<std::string> args = {sim, "--dir", usbArg, "--family", "ZW", "--serial", "SIM00001"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t simPid = -1;
    ASSERT_EQ(posix_spawn(&simPid, sim.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    pids.push_back(simPid);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(usb / "sim.sock"); }));

    pid_t program = Start();
    // The data folders of the printer it serves exist once the boot has passed its language step.
    fs::path logs = dir / "data" / "Orvant" / "LOG" / "VRQKT-2200" / "SIM00001";
    ASSERT_TRUE(WaitFor([&] { return fs::is_directory(logs); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(waitpid(program, nullptr, WNOHANG), 0) << "the program ended instead of showing its window";
    EXPECT_FALSE(fs::exists(dir / "boxes.log")) << Read(dir / "boxes.log");

    // The printer was asked for its information record during the discovery.
    std::string out = (dir / "bytes.txt").string();
    std::string cmd = "'" + sim + "' ctl --dir '" + usbArg + "' log > '" + out + "' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_NE(Read(out).find(" in "), std::string::npos) << Read(out);

    kill(program, SIGTERM);
    Finish(program);
    kill(simPid, SIGTERM);
    Finish(simPid);
}

}  // namespace

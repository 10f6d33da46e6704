// The real program: a first instance without a printer waits in the demonstration start with its
// shared list published; a further instance started then finds no printer to serve and ends with
// its box.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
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
    // The program with the sandbox's settings plus `extra` ("NAME=value"); its standard error goes
    // to `errFile` when one is given.
    pid_t Start(const std::vector<std::string>& extra = {}, const fs::path& errFile = {}) {
        std::vector<std::string> strings;
        for (char** e = environ; *e; ++e)
            if (std::string(*e).rfind("ORVANT_", 0) != 0) strings.push_back(*e);
        for (const std::string& v : sandbox->ProgramEnvironment()) strings.push_back(v);
        strings.push_back("ORVANT_USB_SIM=" + (dir / "usb").string());
        strings.insert(strings.end(), extra.begin(), extra.end());
        std::vector<char*> envp;
        for (auto& s : strings) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::string program = (GetModuleFileName().parent_path() / "Orvant").string();
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!errFile.empty())
            posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        pids.push_back(pid);
        return pid;
    }
    // Installs the ZW family and starts one simulated ZW printer; false when the simulator is not built.
    bool StartZwPrinter(const std::string& serial) {
        fs::path bin = GetModuleFileName().parent_path();
        if (!fs::exists(bin / "orvant-printer-sim")) return false;
        CRegKey key, setting;
        EXPECT_TRUE(key.Open(kOrvantKey));
        EXPECT_TRUE(setting.Create(key, "Setting"));
        setting.SetDWORDValue("AcceptZK", 1);
        setting.SetStringValue("ZKVersion", L"4.2.0.0");
        fs::create_directories(dir / "usb");
        simPid = e2e::SpawnWithEnvironment(
            (bin / "orvant-printer-sim").string(),
            {"--dir", (dir / "usb").string(), "--family", "ZW", "--serial", serial}, {});
        EXPECT_GT(simPid, 0);
        pids.push_back(simPid);
        EXPECT_TRUE(WaitFor([&] { return fs::exists(dir / "usb" / "sim.sock"); }));
        return true;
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
    pid_t simPid = -1;
};

// Whether the process has the settings store open (it is then past its signal set-up and in its
// first look at the store).
bool HasOpen(pid_t pid, const fs::path& file) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code rc;
        if (fs::read_symlink(e.path(), rc) == file) return true;
    }
    return false;
}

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

// A killed instance leaves its printer taken no more, and SIGTERM ends the program as closing its
// window does: the printer is free again and its message port is gone.
TEST_F(Program, PrintersOfKilledOrTerminatedInstancesAreFreeAgain) {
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
    pid_t simPid = e2e::SpawnWithEnvironment(
        sim,
        {"--dir", usbArg, "--family", "ZW", "--serial", "SIM00001", "--family", "ZW", "--serial", "SIM00002"},
        {});
    ASSERT_GT(simPid, 0);
    pids.push_back(simPid);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(usb / "sim.sock"); }));
    auto up = [&](pid_t pid) {
        // a failed boot ends with its box within moments; one that is up keeps running
        return !WaitFor([&] { return waitpid(pid, nullptr, WNOHANG) == pid; }, 4000);
    };
    auto port = [&](pid_t pid) { return dir / "run" / ("msg-" + std::to_string(pid) + ".sock"); };

    pid_t first = Start();
    ASSERT_TRUE(up(first));
    pid_t second = Start();
    ASSERT_TRUE(up(second));
    kill(second, SIGKILL);
    Finish(second);
    ASSERT_TRUE(fs::exists(port(second))) << "a killed process leaves its port file";

    pid_t third = Start();
    EXPECT_TRUE(up(third)) << Read(dir / "boxes.log");
    EXPECT_FALSE(fs::exists(port(second))) << "the gone owner's port file is removed";
    kill(third, SIGTERM);
    EXPECT_EQ(Finish(third), 0);
    EXPECT_FALSE(fs::exists(port(third)));

    pid_t fourth = Start();
    EXPECT_TRUE(up(fourth)) << Read(dir / "boxes.log");
    EXPECT_FALSE(fs::exists(dir / "boxes.log")) << Read(dir / "boxes.log");
    kill(fourth, SIGTERM);
    Finish(fourth);
    kill(first, SIGTERM);
    EXPECT_EQ(Finish(first), 0);
    kill(simPid, SIGTERM);
    Finish(simPid);
}

// The shared list's file cut short under a running instance (by anyone who can write the runtime
// folder): it goes on polling its printer and ends cleanly at SIGTERM, with no fault.
TEST_F(Program, AListCutShortUnderARunningInstanceEndsCleanly) {
    fs::path bin = GetModuleFileName().parent_path();
    if (!fs::exists(bin / "orvant-printer-sim")) GTEST_SKIP() << "the simulated printer is not built";
    CRegKey key, setting;
    ASSERT_TRUE(key.Open(kOrvantKey));
    ASSERT_TRUE(setting.Create(key, "Setting"));
    setting.SetDWORDValue("AcceptXR", 1);
    setting.SetStringValue("XRVersion", L"4.2.0.0");
    fs::path usb = dir / "usb";
    fs::create_directories(usb);
    pid_t simPid =
        e2e::SpawnWithEnvironment((bin / "orvant-printer-sim").string(),
                                  {"--dir", usb.string(), "--family", "XQ", "--serial", "CUT00001"}, {});
    ASSERT_GT(simPid, 0);
    pids.push_back(simPid);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(usb / "sim.sock"); }));
    auto requests = [&] {
        std::istringstream lines(printersim::RemoteControl(usb, "", {"requests"}));
        uint64_t total = 0;
        long pid = 0;
        for (uint64_t n = 0; lines >> pid >> n;) total += n;
        return total;
    };
    pid_t app = Start();
    const fs::path shm = dir / "run" / "OrvnShared.shm";
    // Up and polling its printer.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(shm) && requests() > 200; }, 60000))
        << Read(dir / "boxes.log");
    fs::resize_file(shm, 0);
    const uint64_t before = requests();
    EXPECT_TRUE(WaitFor([&] { return requests() > before + 100; }, 60000)) << "it goes on polling";
    ASSERT_EQ(waitpid(app, nullptr, WNOHANG), 0) << "it is still running";
    kill(app, SIGTERM);
    EXPECT_EQ(Finish(app), 0);
    EXPECT_EQ(Read(dir / "boxes.log").find("Exception"), std::string::npos) << Read(dir / "boxes.log");
    kill(simPid, SIGTERM);
    Finish(simPid);
}

// Sixteen instances started at once against sixteen printers: each printer is claimed exactly once,
// every instance comes up, and a seventeenth finds no printer left.
TEST_F(Program, SixteenInstancesStartedAtOnceEachServeOnePrinter) {
    fs::path bin = GetModuleFileName().parent_path();
    if (!fs::exists(bin / "orvant-printer-sim")) GTEST_SKIP() << "the simulated printer is not built";
    CRegKey key, setting;
    ASSERT_TRUE(key.Open(kOrvantKey));
    ASSERT_TRUE(setting.Create(key, "Setting"));
    setting.SetDWORDValue("AcceptZK", 1);
    setting.SetStringValue("ZKVersion", L"4.2.0.0");
    fs::path usb = dir / "usb";
    fs::create_directories(usb);
    std::string sim = (bin / "orvant-printer-sim").string();
    std::vector<std::string> args = {"--dir", usb.string()};
    std::vector<std::string> serials;
    for (int i = 1; i <= 16; ++i) {
        serials.push_back("SIM000" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        args.insert(args.end(), {"--family", "ZW", "--serial", serials.back()});
    }
    pid_t simPid = e2e::SpawnWithEnvironment(sim, args, {});
    ASSERT_GT(simPid, 0);
    pids.push_back(simPid);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(usb / "sim.sock"); }));

    std::vector<pid_t> instances;
    for (int i = 0; i < 16; ++i) instances.push_back(Start());
    const fs::path logs = dir / "data" / "Orvant" / "LOG" / "VRQKT-2200";
    auto served = [&] {
        int n = 0;
        for (const auto& s : serials) n += fs::is_directory(logs / s);
        return n;
    };
    EXPECT_TRUE(WaitFor([&] { return served() == 16; }, 120000)) << served() << "\n"
                                                                 << Read(dir / "boxes.log");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (pid_t pid : instances)
        EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "instance " << pid << " ended";
    EXPECT_FALSE(fs::exists(dir / "boxes.log")) << Read(dir / "boxes.log");

    pid_t extra = Start();
    EXPECT_EQ(Finish(extra, 60000), 1);
    EXPECT_EQ(Read(dir / "boxes.log"), "Orvant\tCan't find device to connect.\n");

    for (pid_t pid : instances) kill(pid, SIGTERM);
    for (pid_t pid : instances) EXPECT_EQ(Finish(pid), 0);
    kill(simPid, SIGTERM);
    Finish(simPid);
}

// A store another process holds in an exclusive transaction: the start names it within moments (it
// does not take the unread settings for an uninstalled family), SIGTERM ends a start that waits for
// it, and once it is free the program starts as ever.
TEST_F(Program, ASettingsStoreHeldByAnotherProcessIsNamedAndSigtermEndsTheWait) {
    if (!StartZwPrinter("SIM00001")) GTEST_SKIP() << "the simulated printer is not built";
    const fs::path store = dir / "registry.db";
    {
        testsupport::StoreLockHolder holder(store);
        ASSERT_TRUE(holder.Held());
        pid_t told = Start();
        EXPECT_EQ(Finish(told, 60000), 1);
        const std::string box = Read(dir / "boxes.log");
        EXPECT_EQ(box, "Orvant\tThe settings store cannot be used:\\n" + store.string() +
                           ": locked by another process\n");
        fs::remove(dir / "boxes.log");

        // a wait of ten minutes, cut short by SIGTERM: the program ends without a box
        pid_t waiting = Start({"ORVANT_REGISTRY_WAIT_MS=600000"});
        ASSERT_TRUE(WaitFor([&] { return HasOpen(waiting, store); }));
        kill(waiting, SIGTERM);
        EXPECT_EQ(Finish(waiting, 60000), 1) << "SIGTERM did not end the wait for the store";
        EXPECT_FALSE(fs::exists(dir / "boxes.log")) << Read(dir / "boxes.log");
    }
    pid_t free = Start();
    ASSERT_TRUE(WaitFor(
        [&] { return fs::is_directory(dir / "data" / "Orvant" / "LOG" / "VRQKT-2200" / "SIM00001"); }));
    EXPECT_FALSE(fs::exists(dir / "boxes.log")) << Read(dir / "boxes.log");
    kill(free, SIGTERM);
    EXPECT_EQ(Finish(free), 0);
}

// A store taken by another process while the program runs: SIGTERM still ends it within moments,
// and the state it could not save is said, not lost silently.
TEST_F(Program, AStoreHeldAtTheEndOfARunIsToldAndSigtermStillEndsIt) {
    if (!StartZwPrinter("SIM00001")) GTEST_SKIP() << "the simulated printer is not built";
    const fs::path store = dir / "registry.db", err = dir / "stderr.txt";
    pid_t program = Start({}, err);
    ASSERT_TRUE(WaitFor(
        [&] { return fs::is_directory(dir / "data" / "Orvant" / "LOG" / "VRQKT-2200" / "SIM00001"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ASSERT_EQ(waitpid(program, nullptr, WNOHANG), 0) << Read(dir / "boxes.log");
    testsupport::StoreLockHolder holder(store);
    ASSERT_TRUE(holder.Held());
    kill(program, SIGTERM);
    EXPECT_EQ(Finish(program, 60000), 0);
    const std::string said = Read(err);
    EXPECT_NE(said.find("The settings store cannot be used:\n" + store.string() +
                        ": locked by another process\n"
                        "The state of this run is not saved."),
              std::string::npos)
        << said;
    holder.Release();
    CRegKey key, current;
    ASSERT_TRUE(key.Open(kOrvantKey));
    ASSERT_TRUE(current.Open(key, "Current"));
    std::wstring serial;
    EXPECT_FALSE(current.QueryStringValue("LastConnSerial", serial)) << "nothing was saved";
}

// A runtime folder others may write to is named with its fault; one removed while an instance runs
// does not make the next start think it is the first.
TEST_F(Program, ABadOrVanishedRuntimeFolderIsToldAndNeverSplitsTheInstances) {
    fs::create_directories(dir / "run");
    fs::permissions(dir / "run", fs::perms::all);
    pid_t open = Start();
    EXPECT_EQ(Finish(open), 1);
    const std::string box = Read(dir / "boxes.log");
    EXPECT_NE(box.find("Can't make mutex."), std::string::npos) << box;
    EXPECT_NE(box.find((dir / "run").string()), std::string::npos) << box;
    EXPECT_NE(box.find("open to other users"), std::string::npos) << box;
    fs::remove(dir / "boxes.log");
    fs::permissions(dir / "run", fs::perms::owner_all);

    pid_t first = Start();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "run" / "OrvnShared.shm"); }));
    fs::remove_all(dir / "run");
    pid_t second = Start();
    EXPECT_EQ(Finish(second), 1) << "the second start took itself for the first";
    const std::string told = Read(dir / "boxes.log");
    EXPECT_NE(told.find("was removed while another instance (process " + std::to_string(first)),
              std::string::npos)
        << told;
    kill(first, SIGTERM);
    Finish(first);
}

}  // namespace

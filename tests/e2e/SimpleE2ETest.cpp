// The real program against simulated printers (the daemon), offscreen: with the simple view of each
// family at start and the status poll running, nothing is set or started on the printer and no box
// appears.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "E2eSupport.h"
#include "TestSupport.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/Module.h"
#include "printersim/SimServer.h"

// Starts the program once for each listed printer family against a simulator of that family, and
// proves from the simulator's log that showing the panel only reads. The fixture writes the
// family's settings before the program starts. The test waits for the expected read requests, lets
// the panels settle, checks that no writing request was logged, then stops the program and checks
// that its message box log is empty. Waiting for the reads first matters: without it, an idle
// program would pass too.
extern char** environ;

namespace fs = std::filesystem;

namespace {

using e2e::WaitFor;

// One row of the parameter list at the end. The accept and version names are registry values and
// need not match the family name: ZW is installed through AcceptZK.
struct Family {
    const char* family;
    std::vector<std::string> args;  // more options of the simulated printer
    const char* accept;             // the setting that installs the family's component
    const char* version;
    std::set<uint16_t> reads;  // request codes that show the program is talking to the printer
};

class SimplePanelE2E : public ::testing::TestWithParam<Family> {
protected:
    void SetUp() override {
        sandbox = std::make_unique<testsupport::Sandbox>("orvant-e2e-simple");
        dir = sandbox->Dir();
        setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        ASSERT_TRUE(testsupport::ProvisionProgramKey());
        CRegKey setting = testsupport::ProgramSubKey("Setting");
        setting.SetDWORDValue(GetParam().accept, 1);
        setting.SetStringValue(GetParam().version, L"4.2.0.0");
    }
    // The processes are killed and reaped before the sandbox goes, and Keep must come before reset
    // to have any effect.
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
    // Request codes of what the program sent on the command pipe.
    std::multiset<uint16_t> Requests() const {
        // A line such as "1 in 93020001" gives the four hex digits after the prefix, 0x9302. Nine
        // characters are the least that hold prefix and code, and shorter lines are passed over.
        // Repeats stay in the multiset.
        std::istringstream log(Ctl({"log"}));
        std::multiset<uint16_t> codes;
        for (std::string line; std::getline(log, line);)
            if (line.rfind("1 in ", 0) == 0 && line.size() >= 9)
                codes.insert(static_cast<uint16_t>(std::stoul(line.substr(5, 4), nullptr, 16)));
        return codes;
    }
    // Text for the failure message: each code once, in hex and in rising order.
    std::string Seen() const {
        std::ostringstream out;
        const auto codes = Requests();
        for (uint16_t c : std::set<uint16_t>(codes.begin(), codes.end())) out << std::hex << c << " ";
        return out.str();
    }
    std::unique_ptr<testsupport::Sandbox> sandbox;
    fs::path dir;
    std::vector<pid_t> pids;
};

TEST_P(SimplePanelE2E, AtStartNothingIsSetOrStartedAndNoBoxShows) {
    const Family& f = GetParam();
    const fs::path bin = GetModuleFileName().parent_path();
    std::vector<std::string> simArgs = {"--dir", Usb().string(), "--family", f.family};
    simArgs.insert(simArgs.end(), f.args.begin(), f.args.end());
    Spawn((bin / "orvant-printer-sim").string(), simArgs, {});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(Usb() / "sim.sock"); }));
    const pid_t program = Spawn((bin / "Orvant").string(), {}, ProgramEnvironment());
    // Every code in reads must have been seen at least once; other requests don't matter. The list
    // of seen codes is built only if the wait fails, so it shows the state after the time ran out.
    ASSERT_TRUE(WaitFor([&] {
        const auto codes = Requests();
        for (uint16_t c : f.reads)
            if (codes.count(c) == 0) return false;
        return true;
    })) << "the status panel polls its printer; seen: "
        << Seen();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the panels settle
    // Read again after the pause, so requests sent while the panels settled are checked as well.
    const auto codes = Requests();
    // 0x9205 is the request that a head cleaning sends, so its absence shows that no maintenance
    // was started.
    for (uint16_t write : {0x9501, 0x9205, 0x0C01, 0x8C01})
        EXPECT_EQ(codes.count(write), 0u) << std::hex << write << ": nothing is set or started by showing";

    // The program is stopped before its box log is read, so a box shown during shutdown counts
    // too.
    kill(program, SIGTERM);
    int status = 0;
    ASSERT_TRUE(WaitFor([&] { return waitpid(program, &status, WNOHANG) == program; }, 30000));
    // A log file that was never created reads as empty text, which counts as no box.
    std::ifstream boxes(dir / "boxes.log");
    std::string text((std::istreambuf_iterator<char>(boxes)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "") << "the program showed no box";
}

INSTANTIATE_TEST_SUITE_P(Families, SimplePanelE2E,
                         ::testing::Values(Family{"GLN", {}, "AcceptGL", "GLVersion", {0x9302}},
                                           Family{"ZW", {}, "AcceptZK", "ZKVersion", {0x9302}}),
                         [](const ::testing::TestParamInfo<Family>& p) {
                             // The family becomes the last part of the test's name, so it must be
                             // unique in the list and made of letters, digits or underscores.
                             return std::string(p.param.family);
                         });

}  // namespace

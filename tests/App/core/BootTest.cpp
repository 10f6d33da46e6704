// The boot and shutdown of the real application object, run as separate processes (the boot
// helper) in a sandbox: settings store, runtime folder, data folders and the message-box log.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "core/PathText.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/Module.h"

// The tests start the boot helper as child processes and judge each run by what it leaves behind:
// exit status, report file, printer list file, message-box log and stored values. The fixture
// gathers one environment that its started instances share, so several instances in a test meet in
// the same sandbox. A test stores its settings first, calls Start, waits for the report, which the
// helper writes after its boot, and then compares. A held instance runs on until the test creates
// the ".quit" file next to its report. Finish then collects its status.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// A file that does not exist reads as an empty string. Polling for a file's content therefore
// needs no existence check first.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Splits at the first '=' only, so a value may itself contain one; a line without '=' is dropped.
// Callers look keys up with operator[], so a missing report or key shows up as an empty value in
// the failed comparison instead of an exception.
std::map<std::string, std::string> ReadReport(const fs::path& p) {
    std::map<std::string, std::string> out;
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        if (eq != std::string::npos) out[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return out;
}

// Polls every 20 ms and returns as soon as the condition holds. Finish depends on that early
// return, because waitpid reports an ended child only once.
bool WaitFor(const std::function<bool()>& pred, int ms = 20000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One last look after the deadline, for a condition that came true during the final sleep. It
    // also gives a wait of 0 ms one check.
    return pred();
}

// Owns the sandbox and the processes started in it. Every pid in the list is still to be reaped:
// Start and StartSimulator add to it, Finish takes away, and TearDown kills what a test left
// running, for example after a failed ASSERT.
class Boot : public ::testing::Test {
protected:
    void SetUp() override {
        m_sandbox = std::make_unique<testsupport::Sandbox>("orvant-boot");
        dir = m_sandbox->Dir();
        // The entries have the form NAME=value and are kept as a map, so that Start can replace
        // single variables by name.
        for (const std::string& v : m_sandbox->ProgramEnvironment()) {
            const size_t eq = v.find('=');
            env[v.substr(0, eq)] = v.substr(eq + 1);
        }
        // The test process itself needs the variable too: the registry helpers below run here and
        // have to reach the same store as the started programs. It must be set before the program
        // key is provisioned.
        setenv("ORVANT_REGISTRY", env["ORVANT_REGISTRY"].c_str(), 1);
        ASSERT_TRUE(testsupport::ProvisionProgramKey());
    }
    void TearDown() override {
        // The processes go first, so that none is still writing into the sandbox when it is
        // released. The waitpid after the kill also leaves no zombies behind.
        for (pid_t pid : pids) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        // Has to come before the reset, which destroys the sandbox object. After a failure the
        // sandbox is kept for a look at its files.
        if (HasFailure()) m_sandbox->Keep();
        m_sandbox.reset();
    }

    // The overloads pick the value type: a number is stored as a DWORD, a wide string as text. A
    // literal zero must be written 0u, since a plain 0 converts equally well to a number and to a
    // null pointer and the call would be ambiguous.
    void Setting(const char* name, uint32_t value) {
        testsupport::ProgramSubKey("Setting").SetDWORDValue(name, value);
    }
    void Setting(const char* name, const wchar_t* value) {
        testsupport::ProgramSubKey("Setting").SetStringValue(name, value);
    }
    std::wstring Current(const char* name) {
        std::wstring v;
        testsupport::ProgramSubKey("Current").QueryStringValue(name, v);
        return v;
    }

    // Builds the child's environment from three layers: the caller's extra values win over the
    // fixture's env, and env wins over what the test process inherited. Each name is passed on
    // from one layer only. The helper gets no arguments, so it never takes itself for a "/Reboot"
    // copy.
    pid_t Start(std::map<std::string, std::string> extra) {
        std::vector<std::string> strings;
        for (char** e = environ; *e; ++e) {
            std::string s = *e;
            std::string name = s.substr(0, s.find('='));
            // BOOT_ variables of the calling shell are held back, because a stray BOOT_HOLD or
            // BOOT_CRASH would change the script of every test. The rfind with position 0 matches
            // at the start of the name only; the same idiom serves as a prefix test further down.
            if (!env.count(name) && !extra.count(name) && name.rfind("BOOT_", 0) != 0) strings.push_back(s);
        }
        for (auto& [k, v] : env)
            if (!extra.count(k)) strings.push_back(k + "=" + v);
        for (auto& [k, v] : extra) strings.push_back(k + "=" + v);
        // The pointers are taken only after the last string has been added. A growing vector moves
        // its strings, and the text of a short one is stored inside the string object, so earlier
        // pointers would dangle.
        std::vector<char*> envp;
        for (auto& s : strings) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::string helper = (GetModuleFileName().parent_path() / "orvant_boot_helper").string();
        char* argv[] = {helper.data(), nullptr};
        pid_t pid = -1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The folder change happens in the child alone; the test process keeps its own working
        // directory. The folder must exist by then, or the spawn fails.
        if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        EXPECT_EQ(posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        pids.push_back(pid);
        return pid;
    }
    // The exit status, or -1 when it did not end in time.
    int Finish(pid_t pid, int ms = 30000) {
        int status = 0;
        bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, ms);
        // The pid leaves the list whether or not the process ended in time: it is reaped either
        // above or just below, and TearDown must not signal a number the system may have given to
        // another process.
        pids.erase(std::remove(pids.begin(), pids.end(), pid), pids.end());
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return -1;
        }
        // Follows the shell's convention: an exit code is returned as it is, and death by signal 9
        // gives 128 + 9 = 137. Tests that expect a crash therefore ask for more than 128, and
        // those that only need the process to end compare with -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Each box is one line of the log: title, tab, text, newline. A line break inside the text
    // appears as a backslash followed by n, which is why the expected strings contain "\\n". The
    // result is empty when no box was logged.
    std::string Boxes() { return Read(dir / "boxes.log"); }

    // Starts simulated ZW printers with these serial numbers; false when the simulator is not built.
    bool StartSimulator(const std::vector<std::string>& serials) {
        fs::path bin = GetModuleFileName().parent_path();
        simPath = (bin / "orvant-printer-sim").string();
        if (!fs::exists(simPath)) return false;
        fs::path usb = dir / "usb";
        fs::create_directories(usb);
        std::vector<std::string> args = {simPath, "--dir", usb.string()};
        for (const auto& s : serials) {
            args.insert(args.end(), {"--family", "ZW", "--serial", s});
        }
        // As in Start, the argument list is complete before pointers into its strings are taken.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&simPid, simPath.c_str(), nullptr, nullptr, argv.data(), environ), 0);
        pids.push_back(simPid);
        // The socket file is the sign that the simulator is up. Without this wait an instance
        // started right away could look for printers too early.
        EXPECT_TRUE(WaitFor([&] { return fs::exists(usb / "sim.sock"); }));
        // Only instances started from here on see the simulated printers, so a test calls
        // StartSimulator before its first Start.
        env["ORVANT_USB_SIM"] = usb.string();
        return true;
    }
    // Sends one command to one simulated printer through the simulator's own "ctl" mode and
    // returns the status of the shell call, 0 on success. It needs the path that StartSimulator
    // stored.
    int SimControl(const std::string& serial, const std::string& command) {
        std::string cmd = "'" + simPath + "' ctl --dir '" + (dir / "usb").string() + "' --device " + serial +
                          " " + command + " > /dev/null 2>&1";
        return std::system(cmd.c_str());
    }
    // Asks the simulator to end and accepts any ending within Finish's time limit, including death
    // by the signal itself (128 + 15 = 143). Call it after the instances that use the printers
    // have finished.
    void StopSimulator() {
        kill(simPid, SIGTERM);
        EXPECT_NE(Finish(simPid), -1);
    }
    std::string simPath;
    pid_t simPid = -1;
    fs::path cwd;  // where the program starts; the test's own folder when empty

    std::unique_ptr<testsupport::Sandbox> m_sandbox;
    fs::path dir;
    // Variables for every process started later; a change does not reach one that is already
    // running.
    std::map<std::string, std::string> env;
    std::vector<pid_t> pids;
};

TEST_F(Boot, FirstInstanceWithoutPrinterStartsInDemonstrationMode) {
    fs::path report = dir / "a.report";
    // Model list position 0 (KT-2200), English, ink list position 0 ("7Color").
    pid_t a = Start({{"BOOT_DEMO", "0,0,0"}, {"BOOT_REPORT", report.string()}});
    EXPECT_EQ(Finish(a), 0);
    auto r = ReadReport(report);
    EXPECT_EQ(r["demo"], "1");
    EXPECT_EQ(r["model"], "VRQKT-2200");
    EXPECT_EQ(r["serial"], "DEMO");
    EXPECT_EQ(r["capability"], "4");
    EXPECT_EQ(r["slots"], "7");
    EXPECT_EQ(r["colors"], "7");
    // No entry of the printer list is in use in demonstration mode, hence -1.
    EXPECT_EQ(r["index"], "-1");
    EXPECT_EQ(r["title"], "Orvant - Demo ");
    EXPECT_EQ(r["visible"], "1");
    EXPECT_EQ(r["view"], "1");
    // only the languages whose pack is there are offered: English (its pack) and Japanese (built in),
    // never French, Spanish and the others that have none
    const std::string offered = "," + Read(fs::path(report.string() + ".languages")) + ",";
    // The list was wrapped in commas so that numbers match as whole items: "0,1" becomes ",0,1,",
    // and a 12 would pass neither for 1 nor for 2.
    for (const char* there : {",0,", ",1,"}) EXPECT_NE(offered.find(there), std::string::npos) << offered;
    for (const char* none : {",2,", ",4,", ",5,", ",6,", ",7,"})
        EXPECT_EQ(offered.find(none), std::string::npos) << offered;
    EXPECT_EQ(r["logfolder"], (dir / "data" / "Orvant" / "LOG" / "VRQKT-2200" / "DEMO").string() + "/");
    // The ZW component is not installed: the notice is shown once and confirmed.
    EXPECT_EQ(r["asked"], "notice:16032;");
    EXPECT_EQ(Boxes(), "");
    // A completed demonstration run is remembered as the last connection as well, under the serial
    // DEMO.
    EXPECT_EQ(Current("LastConnSerial"), L"DEMO");
    EXPECT_EQ(Current("LastConnDevice"), L"VRQKT-2200");
}

TEST_F(Boot, DebugSettingSavesTheTraceAtExit) {
    // The order matters: both runs use the same model and so the same log folder. With the setting
    // on first, its trace would still be there when the run with the setting off is checked.
    for (int debug : {0, 1}) {
        Setting("Debug", static_cast<uint32_t>(debug));
        fs::path report = dir / ("d" + std::to_string(debug) + ".report");
        pid_t a = Start({{"BOOT_DEMO", "8,0,0"}, {"BOOT_REPORT", report.string()}});
        EXPECT_EQ(Finish(a), 0);
        fs::path logs = ReadReport(report)["logfolder"];
        std::vector<fs::path> traces;
        // Iterating throws if the folder is missing, so this also requires the log folder to exist
        // when no trace is saved.
        for (const auto& e : fs::directory_iterator(logs))
            if (e.path().filename().string().rfind("TRACE_", 0) == 0) traces.push_back(e.path());
        if (debug == 0) {
            EXPECT_TRUE(traces.empty());
            continue;
        }
        ASSERT_EQ(traces.size(), 1u);
        // Only the length of the name is compared, not its digits: 6 characters of prefix, 17
        // digits and 4 of extension make 27.
        EXPECT_EQ(traces[0].filename().string().size(), std::string("TRACE_20261221190000123.LOG").size());
        std::string text = Read(traces[0]);
        EXPECT_EQ(text.rfind("*** Boot Log ***\nStart Boot sequence.\n\nStart set exception filter...\n", 0),
                  0u)
            << text;
        // These lines are matched letter for letter, including the spelling "Deomonstration",
        // which is how the program logs it.
        for (const char* line : {"INFO start as Deomonstration.\n", " DLL: ", "Start init TraceLog...\n",
                                 "End Boot sequence.\n\n\n*** Normal Log ***\n"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(Boot, UnhandledCrashSavesTheTraceAndShowsItsBox) {
    fs::path report = dir / "c.report";
    pid_t a = Start({{"BOOT_DEMO", "8,0,0"}, {"BOOT_REPORT", report.string()}, {"BOOT_CRASH", "1"}});
    EXPECT_GT(Finish(a), 128) << "ended by its signal";
    // The helper writes its report before it crashes, so the log folder can still be looked up
    // there. The crash trace has this fixed name, unlike the TRACE_ files of a normal exit, and
    // the test does not turn the Debug setting on for it.
    fs::path trace = fs::path(ReadReport(report)["logfolder"]) / "TRACELOG.LOG";
    std::string text = Read(trace);
    EXPECT_EQ(text.rfind("*** Boot Log ***\nStart Boot sequence.\n", 0), 0u) << text;
    EXPECT_NE(text.find("End Boot sequence.\n\n\n*** Normal Log ***\n"), std::string::npos) << text;
    EXPECT_NE(Boxes().find("Orvant\tException Error.\n"), std::string::npos) << Boxes();
}

// A crash before the data folder is set up (here at the demonstration question) saves its trace in
// the data folder, never as a bare TRACELOG.LOG in the folder the program was started in.
TEST_F(Boot, ACrashBeforeTheLogFolderSavesTheTraceInTheDataFolder) {
    // A separate, empty starting folder makes a stray trace file there unmistakable. The helper
    // crashes on the first demonstration dialog, before any report, so this test has only fixed
    // paths to look at.
    cwd = dir / "started-here";
    fs::create_directories(cwd);
    pid_t a = Start({{"BOOT_DEMO", "0,0,0"}, {"BOOT_CRASH", "demo"}});
    EXPECT_GT(Finish(a), 128) << "ended by its signal";
    EXPECT_FALSE(fs::exists(cwd / "TRACELOG.LOG"));
    const std::string text = Read(dir / "data" / "Orvant" / "TRACELOG.LOG");
    EXPECT_EQ(text.rfind("*** Boot Log ***\nStart Boot sequence.\n", 0), 0u) << text;
    EXPECT_EQ(text.find("End Boot sequence."), std::string::npos) << "saved during the boot";
}

TEST_F(Boot, WindowPlacementFromTheLastRun) {
    CRegKey current = testsupport::ProgramSubKey("Current");
    struct Case {
        // The stored state and the window's show command count differently: stored 0 and 1 both
        // come up as 1 (normal), and stored 2 comes up as 3 (maximised).
        uint32_t show;
        int shown;
        const wchar_t* saved;
    } cases[] = {{0, 1, L"120,130,920,730"},
                 {0, 1, L"120,130,1260,830"},  // the default size: narrower than the detail panels
                 {1, 1, L"120,130,920,730"},   // minimised at the last exit shows normally
                 {2, 3, L"120,130,920,730"}};
    std::string normal;  // the normal window's rectangle: the saved place, the size of the panels
    for (const auto& c : cases) {
        // Both values are set anew for each case, because the run before wrote its own state back
        // at exit.
        current.SetDWORDValue("FrameShow", c.show);
        current.SetStringValue("FrameRect", c.saved);
        fs::path report = dir / ("p" + std::to_string(c.show) + ".report");
        pid_t a = Start({{"BOOT_DEMO", "8,0,0"}, {"BOOT_REPORT", report.string()}});
        EXPECT_EQ(Finish(a), 0);
        auto r = ReadReport(report);
        EXPECT_EQ(r["show"], std::to_string(c.shown)) << c.show;
        EXPECT_EQ(r["rect"].rfind("120,130,", 0), 0u) << r["rect"];
        // The first normal case supplies the reference and later ones must equal it. The second
        // case saves a different size, 1140 by 700 instead of 800 by 600, so equal rectangles show
        // that the saved size is not what decides.
        if (c.shown == 1) {
            if (normal.empty()) normal = r["rect"];
            EXPECT_EQ(r["rect"], normal) << c.show;
        }
        // At exit the state is written back; the rectangle only for a normal window.
        uint32_t show = 99;
        // The 99 is none of the expected results, so a query that leaves the variable untouched
        // cannot pass for a state that was written back.
        current.QueryDWORDValue("FrameShow", show);
        EXPECT_EQ(show, c.shown == 3 ? 2u : 0u);
    }
}

TEST_F(Boot, DemonstrationXq3ModelInJapanese) {
    Setting("AcceptXQ3", 1);
    Setting("XQ3Version", L"4.2.0.0");
    fs::path report = dir / "a.report";
    // The third answer is left out, and the helper then picks ink list position 0.
    pid_t a = Start({{"BOOT_DEMO", "1,1"}, {"BOOT_REPORT", report.string()}});
    EXPECT_EQ(Finish(a), 0);
    auto r = ReadReport(report);
    EXPECT_EQ(r["model"], "VRQKT-4100-2x");
    // The report prints the capability in decimal: 4 | 0x20000000 is 536870916.
    EXPECT_EQ(r["capability"], std::to_string(4u | 0x20000000u));
    EXPECT_EQ(r["slots"], "8");
    EXPECT_EQ(r["colors"], "8");
    EXPECT_EQ(r["title"], "Orvant - Demo ");
    EXPECT_EQ(Boxes(), "");
}

TEST_F(Boot, SecondInstanceWithoutFreePrinterEnds) {
    fs::path report = dir / "a.report";
    pid_t a = Start({{"BOOT_DEMO", "0,0,0"}, {"BOOT_REPORT", report.string()}, {"BOOT_HOLD", "1"}});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(report); }));
    // Started with no printers and no answers while the first instance holds on in demonstration
    // mode. The box below shows that a later instance does not fall back to a demonstration of its
    // own.
    pid_t b = Start({});
    EXPECT_NE(Finish(b), -1);
    EXPECT_NE(Boxes().find("Orvant\tCan't find device to connect.\n"), std::string::npos) << Boxes();
    // Only the existence of this file counts; the helper looks for it on each round of its script,
    // about every 30 ms, and then quits.
    std::ofstream(dir / "a.report.quit") << "";
    EXPECT_EQ(Finish(a), 0);
}

TEST_F(Boot, PrinterOfAnUninstalledFamilyEndsTheStart) {
    // No Accept setting is stored here, so the printer is found but its family does not count as
    // installed.
    pid_t a = Start({{"BOOT_PRINTERS", "VRQKT-1500:G1"}});
    EXPECT_NE(Finish(a), -1);
    EXPECT_EQ(Boxes(), "Orvant\tAdd-in is not installed.\n");
}

TEST_F(Boot, RussianSystemIsAskedForTheLanguageOnce) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    for (auto [stored, asked] : {std::pair{100u, true}, std::pair{2u, false}}) {
        Setting("Language", stored);
        // Both rounds share one log; removing it keeps the first round's boxes out of the second
        // round's checks.
        std::filesystem::remove(dir / "boxes.log");
        // LC_ALL takes precedence over LANG, so a value inherited from the calling shell is
        // replaced by an empty one, which counts as unset and lets the Russian LANG take effect.
        pid_t a = Start({{"BOOT_PRINTERS", "VRQKT-2200:Z1"}, {"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}});
        EXPECT_NE(Finish(a), -1);
        // The preselected answer is stored: English with the Russian manuals would be, but that pack is
        // not installed and so not offered; plain English is, and the start goes on in it. A stored
        // language without its pack still ends the start with the box that names the pack.
        if (asked) {
            EXPECT_EQ(Boxes().find("No resource DLL."), std::string::npos) << Boxes();
        } else {
            EXPECT_NE(Boxes().find("Orvant_FRN.DLL"), std::string::npos) << Boxes();
        }
        CRegKey key, sub;
        key.Open(kOrvantKey);
        sub.Create(key, "Setting");
        uint32_t value = 0;
        sub.QueryDWORDValue("Language", value);
        // In the first round the stored 100 is replaced by the answer 0; in the second the stored
        // 2 stays as it was, although that start fails.
        EXPECT_EQ(value, asked ? 0u : stored);
    }
}

TEST_F(Boot, ADamagedOrNewerSettingsStoreIsNamedWithItsFault) {
    const fs::path store = env["ORVANT_REGISTRY"];
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* said;
    };
    // Each case pairs a way to spoil the store with the words the box must contain, so the three
    // faults have to be told apart and not merely noticed.
    const Case cases[] = {
        {"garbage",
         [&] { std::ofstream(store, std::ios::binary | std::ios::trunc) << std::string(4096, 'x'); },
         "not a database"},
        // cut short to nothing: not a store without the program key, which would read as a program
        // without any installed family
        {"empty", [&] { std::ofstream(store, std::ios::binary | std::ios::trunc); }, "is empty"},
        {"newer",
         [&] {
             // Needs the sqlite3 command line tool. The store was removed just before, so the tool
             // creates a fresh database that holds little more than this version number. A failed
             // ASSERT leaves only the lambda, and the rest of the case still runs.
             ASSERT_EQ(std::system(("sqlite3 '" + store.string() + "' 'PRAGMA user_version=7'").c_str()), 0);
         },
         "newer version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(store);
        // SQLite keeps recent changes in these side files. Left beside the replaced store, they
        // could be taken for part of it and change what the program finds.
        fs::remove(store.string() + "-wal");
        fs::remove(store.string() + "-shm");
        fs::remove(dir / "boxes.log");
        c.damage();
        pid_t a = Start({{"BOOT_PRINTERS", "VRQKT-2200:Z1"}});
        EXPECT_EQ(Finish(a), 1);
        EXPECT_NE(Boxes().find("The settings store cannot be used:"), std::string::npos) << Boxes();
        EXPECT_NE(Boxes().find(store.string()), std::string::npos) << Boxes();
        EXPECT_NE(Boxes().find(c.said), std::string::npos) << Boxes();
    }
}

TEST_F(Boot, ADamagedResourcePackIsToldAsDamaged) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    Setting("Language", 3);
    const fs::path pack = GetModuleFileName().parent_path() / "DLL" / "Orvant_ITL.DLL";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program starts. It is written next to the test binary, outside the sandbox.
    std::ofstream(pack, std::ios::binary) << "not a resource pack";
    pid_t a = Start({{"BOOT_PRINTERS", "VRQKT-2200:Z1"}});
    EXPECT_EQ(Finish(a), 1);
    // Removed before the checks below, since TearDown does not clean this folder and later tests
    // use the same one.
    fs::remove(pack);
    EXPECT_EQ(Boxes().find("No resource DLL."), std::string::npos) << Boxes();
    EXPECT_NE(Boxes().find("The resource DLL cannot be read.\\n" + pack.string()), std::string::npos)
        << Boxes();
}

TEST_F(Boot, MissingResourcePackEndsANormalStart) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    Setting("Language", 2);
    CRegKey program, current;
    ASSERT_TRUE(program.Open(kOrvantKey));
    ASSERT_TRUE(current.Create(program, "Current"));
    // Differs from the serial Z1 of the printer offered below, so a value written too early by the
    // failing start would show.
    current.SetStringValue("LastConnSerial", L"Z0");  // the last good run's printer
    pid_t a = Start({{"BOOT_PRINTERS", "VRQKT-2200:Z1"}});
    EXPECT_EQ(Finish(a), 1) << "a failed start ends with a non-zero status";
    std::string dll = (GetModuleFileName().parent_path() / "DLL" / "Orvant_FRN.DLL").string();
    EXPECT_EQ(Boxes(), "Orvant\tNo resource DLL.\\n" + dll + "\\nAbout to Exit.\\n\n");
    // The boot failed after the printer was claimed; the last good run's values are kept.
    EXPECT_EQ(Current("LastConnSerial"), L"Z0");
}

TEST_F(Boot, TwoInstancesShareTheListAndTellEachOther) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    fs::path ra = dir / "a.report", rb = dir / "b.report";
    pid_t a = Start(
        {{"BOOT_PRINTERS", "VRQKT-2200:Z2,VRQKT-2200:Z1"}, {"BOOT_REPORT", ra.string()}, {"BOOT_HOLD", "1"}});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(ra); }));
    EXPECT_EQ(ReadReport(ra)["serial"], "Z1");  // same priority: the smaller serial
    // Each line reads "model serial|entry index", with a star on the selected printer. The index
    // belongs to the entry and not to its place in the box, so Z1 keeps 1 when it is the only line
    // left. The helper writes this file before the report, so it can be read at once.
    EXPECT_EQ(Read(dir / "a.report.list"), "VRQKT-2200 Z2|0\nVRQKT-2200 Z1|1*\n");

    // This instance is given no printers of its own, so the Z2 it serves can only come from the
    // list it shares with the first.
    pid_t b = Start({{"BOOT_REPORT", rb.string()}, {"BOOT_HOLD", "1"}});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(rb); }));
    EXPECT_EQ(ReadReport(rb)["serial"], "Z2");
    EXPECT_EQ(ReadReport(rb)["title"], "Orvant - VRQKT-2200 Z2 ");
    // Message 1125 made the first instance drop the printer the second one took.
    EXPECT_TRUE(WaitFor([&] { return Read(dir / "a.report.list") == "VRQKT-2200 Z1|1*\n"; }))
        << Read(dir / "a.report.list");

    std::ofstream(dir / "b.report.quit") << "";
    EXPECT_EQ(Finish(b), 0);
    // Message 1126: the freed printer is listed again.
    EXPECT_TRUE(WaitFor([&] { return Read(dir / "a.report.list") == "VRQKT-2200 Z2|0\nVRQKT-2200 Z1|1*\n"; }))
        << Read(dir / "a.report.list");
    std::ofstream(dir / "a.report.quit") << "";
    EXPECT_EQ(Finish(a), 0);
}

TEST_F(Boot, TwoInstancesAgainstTwoSimulatedPrinters) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    if (!StartSimulator({"SIM00002", "SIM00001"})) GTEST_SKIP() << "the simulated printer is not built";

    fs::path ra = dir / "a.report", rb = dir / "b.report";
    pid_t a = Start({{"BOOT_PRINTERS", "sim"}, {"BOOT_REPORT", ra.string()}, {"BOOT_HOLD", "1"}});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(ra); }));
    auto r = ReadReport(ra);
    EXPECT_EQ(r["model"], "VRQKT-2200");
    EXPECT_EQ(r["serial"], "SIM00001");
    EXPECT_EQ(r["demo"], "0");
    // The order and the entry numbers come from the discovery, so the lines are searched for
    // rather than spelled out. The whole text is kept to check later that the list returns to
    // exactly this state.
    std::string both = Read(dir / "a.report.list");
    EXPECT_NE(both.find("VRQKT-2200 SIM00001|"), std::string::npos) << both;
    EXPECT_NE(both.find("VRQKT-2200 SIM00002|"), std::string::npos) << both;

    pid_t b = Start({{"BOOT_PRINTERS", "sim"}, {"BOOT_REPORT", rb.string()}, {"BOOT_HOLD", "1"}});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(rb); }));
    EXPECT_EQ(ReadReport(rb)["serial"], "SIM00002");
    EXPECT_TRUE(WaitFor([&] { return Read(dir / "a.report.list").find("SIM00002") == std::string::npos; }))
        << Read(dir / "a.report.list");
    std::ofstream(dir / "b.report.quit") << "";
    EXPECT_EQ(Finish(b), 0);
    EXPECT_TRUE(WaitFor([&] { return Read(dir / "a.report.list") == both; })) << Read(dir / "a.report.list");
    std::ofstream(dir / "a.report.quit") << "";
    EXPECT_EQ(Finish(a), 0);
    StopSimulator();
}

TEST_F(Boot, ALaterInstanceWhosePrinterIsGoneEnds) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    if (!StartSimulator({"SIM00001", "SIM00002"})) GTEST_SKIP() << "the simulated printer is not built";
    fs::path ra = dir / "a.report";
    pid_t a = Start({{"BOOT_PRINTERS", "sim"}, {"BOOT_REPORT", ra.string()}, {"BOOT_HOLD", "1"}});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(ra); }));
    EXPECT_EQ(ReadReport(ra)["serial"], "SIM00001");
    // The printer the list still names was unplugged meanwhile: the re-probe fails.
    EXPECT_EQ(SimControl("SIM00002", "unplug"), 0);
    // It needs the simulator setup as well, because that is what installs the probe which has to
    // notice the missing printer.
    pid_t b = Start({{"BOOT_PRINTERS", "sim"}});
    EXPECT_NE(Finish(b), -1);
    EXPECT_EQ(Boxes(),
              "Orvant\tUnable to connect to the new printer. Restart all running Orvant instances.\n");
    std::ofstream(dir / "a.report.quit") << "";
    EXPECT_EQ(Finish(a), 0);
    StopSimulator();
}

TEST_F(Boot, AFailedBootFreesItsPrinterAgain) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    fs::path ra = dir / "a.report";
    pid_t a = Start(
        {{"BOOT_PRINTERS", "VRQKT-2200:Z1,VRQKT-2200:Z2"}, {"BOOT_REPORT", ra.string()}, {"BOOT_HOLD", "1"}});
    ASSERT_TRUE(WaitFor([&] { return fs::exists(ra); }));
    // The list with both printers free or in use by this instance, as it must look again once the
    // failed start has cleaned up.
    const std::string both = Read(dir / "a.report.list");
    // The second instance claims Z2, then fails for want of its resource pack.
    Setting("Language", 2);
    pid_t b = Start({});
    EXPECT_NE(Finish(b), -1);
    EXPECT_NE(Boxes().find("No resource DLL."), std::string::npos) << Boxes();
    EXPECT_TRUE(WaitFor([&] { return Read(dir / "a.report.list") == both; })) << Read(dir / "a.report.list");
    // And the entry is really free: a third instance gets it.
    Setting("Language", 0u);
    fs::path rc = dir / "c.report";
    // Without BOOT_HOLD this instance reports and quits by itself, so Finish can be called
    // straight away.
    pid_t c = Start({{"BOOT_REPORT", rc.string()}});
    EXPECT_EQ(Finish(c), 0);
    EXPECT_EQ(ReadReport(rc)["serial"], "Z2");
    std::ofstream(dir / "a.report.quit") << "";
    EXPECT_EQ(Finish(a), 0);
}

TEST_F(Boot, PickingAnotherPrinterHandsItToACopy) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    fs::path ra = dir / "a.report";
    // Entry 1 is Z2. The copy inherits these variables, but the helper ignores BOOT_SELECT and
    // BOOT_HOLD in a copy, which would otherwise start a further hand-over, and it adds ".copy" to
    // the report's name.
    pid_t a = Start({{"BOOT_PRINTERS", "VRQKT-2200:Z1,VRQKT-2200:Z2"},
                     {"BOOT_REPORT", ra.string()},
                     {"BOOT_SELECT", "1"}});
    // The first instance exits once its copy has taken the printer over.
    EXPECT_EQ(Finish(a), 0);
    EXPECT_EQ(ReadReport(ra)["serial"], "Z1");
    fs::path copy = dir / "a.report.copy";
    // The copy is a child of the first instance and not of the test, so Finish cannot wait for it;
    // its report is the sign that it has booted. It then quits by itself.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(copy); }));
    auto r = ReadReport(copy);
    EXPECT_EQ(r["serial"], "Z2");
    EXPECT_EQ(r["index"], "1");
    EXPECT_EQ(r["demo"], "0");
    EXPECT_EQ(r["rect"], ReadReport(ra)["rect"]) << "the copy takes the window's place";
    EXPECT_EQ(Boxes(), "");
}

TEST_F(Boot, AFailedHandOverKeepsThePrinterItServes) {
    Setting("AcceptZK", 1);
    Setting("ZKVersion", L"4.2.0.0");
    fs::path ra = dir / "a.report";
    pid_t a = Start({{"BOOT_PRINTERS", "VRQKT-2200:Z1,VRQKT-2200:Z2"},
                     {"BOOT_REPORT", ra.string()},
                     {"BOOT_SELECT", "1"},
                     {"BOOT_HOLD", "1"},
                     {"BOOT_COPY_DIES", "1"}});
    // The copy dies without signalling: the wait ends and the instance goes on with its printer.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "a.report.after"); }));
    auto r = ReadReport(dir / "a.report.after");
    // The serial and entry index are back to, or still at, those of the printer served before the
    // attempt, and the star in the list below agrees with them.
    EXPECT_EQ(r["serial"], "Z1");
    EXPECT_EQ(r["index"], "0");
    EXPECT_EQ(Read(dir / "a.report.list"), "VRQKT-2200 Z1|0*\nVRQKT-2200 Z2|1\n");
    std::ofstream(dir / "a.report.quit") << "";
    EXPECT_EQ(Finish(a), 0);
    // The copy ended before it booted, so it cannot have written a report.
    EXPECT_FALSE(fs::exists(dir / "a.report.copy"));
}

}  // namespace

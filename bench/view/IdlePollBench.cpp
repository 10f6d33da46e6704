// The real program against an idle simulated printer (the daemon), offscreen: how much CPU time it
// takes per minute while its status panel polls. The goal is below 1 % of one core.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/registry/RegKey.h"
#include "platform/sys/Module.h"
#include "printersim/SimServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t Spawn(const std::string& program, std::vector<std::string> args,
            const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ORVANT_", 0) != 0) env.push_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp, argv;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    args.insert(args.begin(), program);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// User plus system CPU time of a process, in seconds.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string f;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stoull(f);
        if (i == 15) stime = std::stoull(f);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Requests in the printer's byte log (pipe 1), to see that the program polls.
int Requests(const fs::path& usb) {
    try {
        std::istringstream log(printersim::RemoteControl(usb, "", {"log"}));
        int n = 0;
        for (std::string line; std::getline(log, line);) n += line.rfind("1 in ", 0) == 0;
        return n;
    } catch (const std::exception&) {
        return 0;
    }
}

void BM_IdlePollCpu(benchmark::State& state) {
    const fs::path bin = GetModuleFileName().parent_path();
    for (auto _ : state) {
        std::string tmpl = (fs::temp_directory_path() / "orvant-bench-view-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            state.SkipWithError("no temporary folder");
            return;
        }
        const fs::path dir = tmpl;
        setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        {
            CRegKey key, setting, current;
            key.Create(kOrvantKey);
            setting.Create(key, "Setting");
            current.Create(key, "Current");
            setting.SetDWORDValue("AcceptGL", 1);
            setting.SetStringValue("GLVersion", L"4.2.0.0");
        }
        const fs::path usb = dir / "usb";
        pid_t sim =
            Spawn((bin / "orvant-printer-sim").string(), {"--dir", usb.string(), "--family", "GLN"}, {});
        for (int i = 0; i < 200 && !fs::exists(usb / "sim.sock"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        pid_t app = Spawn((bin / "Orvant").string(), {},
                          {"ORVANT_REGISTRY=" + (dir / "registry.db").string(),
                           "ORVANT_PROTECT_KEY=" + (dir / "machine.key").string(),
                           "ORVANT_RUNTIME_DIR=" + (dir / "run").string(),
                           "ORVANT_MSGBOX_LOG=" + (dir / "boxes.log").string(),
                           "ORVANT_USB_SIM=" + usb.string(), "ORVANT_USB_BACKEND=sim",
                           "XDG_DATA_HOME=" + (dir / "data").string(), "QT_QPA_PLATFORM=offscreen"});
        // Warm up: the boot is done once the printer has been polled a few times.
        bool polling = false;
        for (int i = 0; i < 400 && !polling; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            polling = Requests(usb) > 20;
        }
        if (!polling) {
            Stop(app);
            Stop(sim);
            fs::remove_all(dir);
            state.SkipWithError("the program did not start polling");
            return;
        }
        const double cpu0 = CpuSeconds(app);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        const double cpu1 = CpuSeconds(app);
        const auto t1 = std::chrono::steady_clock::now();
        const double wall = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(wall);
        state.counters["cpu_ms_per_min"] = (cpu1 - cpu0) * 1000.0 * 60.0 / wall;
        state.counters["percent_of_core"] = (cpu1 - cpu0) * 100.0 / wall;
        Stop(app);
        Stop(sim);
        fs::remove_all(dir);
    }
}
BENCHMARK(BM_IdlePollCpu)->Arg(30)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

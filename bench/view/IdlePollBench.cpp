// The real program against an idle simulated printer (the daemon), one per family, offscreen or under
// Xvfb: how much of one core it takes while its status panel polls (the goal is below 0.5 %), and its
// resident memory after the start and at the end of the run, beside an empty Qt Widgets window's
// (bench_startup_floor) started at the same moment. With --instances: N XQ printers behind one
// simulator and N programs, one per printer (N = 1, 2, 4, 8), each program's share of a core and
// the driver requests each printer received from the programs that do not own it (goal: every
// program within 1.2 times the share of a lone program measured in the same windows, and no such
// request).
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcess.h"
#include "platform/sys/Module.h"
#include "printersim/SimServer.h"

namespace {

using benchsupport::Spawn;
using benchsupport::StartXvfb;
using benchsupport::Stop;
namespace fs = std::filesystem;

// CPU time of every thread of a process, in seconds, from the scheduler's nanosecond counters (the
// tick counts of /proc/PID/stat are too coarse for a fraction of a percent).
double CpuSeconds(pid_t pid) {
    std::error_code ec;
    unsigned long long ns = 0;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long run = 0;
        if (in >> run) ns += run;
    }
    return static_cast<double>(ns) / 1e9;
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

// The resident set of a process in KiB (VmRSS), 0 when it cannot be read.
long ResidentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// Waits for the simulator's socket, then gives the environment of a program run in DIR against it.
std::vector<std::string> ProgramEnvironment(const fs::path& dir, const fs::path& registry,
                                            const fs::path& usb, const std::vector<std::string>& display) {
    for (int i = 0; i < 200 && !fs::exists(usb / "sim.sock"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::vector<std::string> env = {"ORVANT_REGISTRY=" + registry.string(),
                                    "ORVANT_PROTECT_KEY=" + (dir / "machine.key").string(),
                                    "ORVANT_RUNTIME_DIR=" + (dir / "run").string(),
                                    "ORVANT_MSGBOX_LOG=" + (dir / "boxes.log").string(),
                                    "ORVANT_USB_SIM=" + usb.string(),
                                    "ORVANT_USB_BACKEND=sim",
                                    "XDG_DATA_HOME=" + (dir / "data").string()};
    env.insert(env.end(), display.begin(), display.end());
    return env;
}

struct Family {
    explicit Family(const char* n) : name(n) {}
    const char* name;
    fs::path dir;
    pid_t sim = -1;
    pid_t app = -1;
    std::vector<double> percent;  // one figure per window
    std::vector<double> rssMb;    // after the start, then at the end of every window
};

bool StartFamily(Family& f, const fs::path& bin, const std::vector<std::string>& display) {
    std::string tmpl = (fs::temp_directory_path() / "orvant-bench-idle-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    f.dir = tmpl;
    const fs::path registry = f.dir / "registry.db";
    // Provisioned as the installer does: the key and every family's component.
    const std::string reg =
        "ORVANT_REGISTRY='" + registry.string() + "' '" + (bin / "orvant-regtool").string() + "'";
    std::string cmd = reg + " provision >/dev/null";
    for (const char* fam : {"GL", "XR", "XQ3", "ZK"})
        cmd += " && " + reg + " set Setting Accept" + fam + " dword 1 >/dev/null && " + reg +
               " set Setting " + fam + "Version string 4.2.0.0 >/dev/null";
    if (std::system(cmd.c_str()) != 0) return false;
    const fs::path usb = f.dir / "usb";
    f.sim = Spawn((bin / "orvant-printer-sim").string(), {"--dir", usb.string(), "--family", f.name}, {});
    const std::vector<std::string> env = ProgramEnvironment(f.dir, registry, usb, display);
    f.app = Spawn((bin / "Orvant").string(), {}, env);
    return f.sim > 0 && f.app > 0;
}

// Driver requests each process made to one printer so far (the simulator's count), by process id.
std::map<pid_t, uint64_t> RequestsBy(const fs::path& usb, const std::string& serial) {
    std::map<pid_t, uint64_t> out;
    try {
        std::istringstream lines(printersim::RemoteControl(usb, serial, {"requests"}));
        long pid = 0;
        for (uint64_t n = 0; lines >> pid >> n;) out[static_cast<pid_t>(pid)] = n;
    } catch (const std::exception&) {
    }
    return out;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Spread3 {
    double min, median, max;
};

Spread3 SpreadOf(const std::vector<double>& v) {
    return {*std::min_element(v.begin(), v.end()), Median(v), *std::max_element(v.begin(), v.end())};
}

// A store provisioned for the XQ family and a simulator serving one XQ printer per serial, in a
// fresh folder of its own; the programs started with `env` share them.
struct Bench {
    fs::path dir;
    pid_t sim = -1;
    std::vector<std::string> env;
    std::vector<pid_t> apps;
    ~Bench() {
        for (pid_t a : apps) Stop(a);
        Stop(sim);
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
    fs::path usb() const { return dir / "usb"; }
};

bool StartBench(Bench& b, const fs::path& bin, const std::vector<std::string>& serials,
                const std::vector<std::string>& display) {
    std::string tmpl = (fs::temp_directory_path() / "orvant-bench-multi-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return false;
    b.dir = tmpl;
    const fs::path registry = b.dir / "registry.db";
    const std::string reg =
        "ORVANT_REGISTRY='" + registry.string() + "' '" + (bin / "orvant-regtool").string() + "'";
    const std::string cmd = reg + " provision >/dev/null && " + reg +
                            " set Setting AcceptXR dword 1 >/dev/null && " + reg +
                            " set Setting XRVersion string 4.2.0.0 >/dev/null";
    if (std::system(cmd.c_str()) != 0) return false;
    std::vector<std::string> args = {"--dir", b.usb().string()};
    for (const std::string& s : serials) args.insert(args.end(), {"--family", "XQ", "--serial", s});
    b.sim = Spawn((bin / "orvant-printer-sim").string(), args, {});
    b.env = ProgramEnvironment(b.dir, registry, b.usb(), display);
    return b.sim > 0;
}

// The owner of a printer is the program that polls it: the one with the most requests to it, more
// than a start's scan makes (a dozen).
std::map<std::string, pid_t> Owners(const Bench& b, const std::vector<std::string>& serials) {
    std::map<std::string, pid_t> owner;
    for (const std::string& s : serials) {
        uint64_t best = 100;
        for (const auto& [pid, count] : RequestsBy(b.usb(), s))
            if (count > best) best = count, owner[s] = pid;
    }
    return owner;
}

// Starts one more program in b and waits until `polled` printers of serials have an owner.
bool StartPolling(Bench& b, const fs::path& bin, const std::vector<std::string>& serials, size_t polled) {
    b.apps.push_back(Spawn((bin / "Orvant").string(), {}, b.env));
    for (int t = 0; t < 1200; ++t) {
        if (Owners(b, serials).size() >= polled) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// N printers, N programs: returns false when the programs did not all start polling their own
// printer. Beside them, measured in the same windows, a lone program with its own simulator, store
// and folders: what one program costs on the machine as it is at that moment. An idle program's
// share moves by about a tenth from one run to the next on this kind of machine, so the group is
// compared with the lone program of the same windows; the N = 1 group's figure is given too.
bool RunInstances(const fs::path& bin, int n, int seconds, const std::vector<std::string>& display,
                  double* singleShare) {
    std::vector<std::string> serials;
    for (int i = 0; i < n; ++i) {
        char serial[16];
        std::snprintf(serial, sizeof serial, "MULTI%03d", i + 1);
        serials.push_back(serial);
    }
    const std::vector<std::string> loneSerial = {"LONE001"};
    Bench group, lone;
    bool ok = StartBench(lone, bin, loneSerial, display) && StartBench(group, bin, serials, display);
    if (ok && !StartPolling(lone, bin, loneSerial, 1)) {
        std::fprintf(stderr, "bench_view: the lone program did not start polling its printer\n");
        ok = false;
    }
    // One after another, as a user starts them: each takes the next free printer.
    for (int i = 0; ok && i < n; ++i) {
        if (!StartPolling(group, bin, serials, static_cast<size_t>(i) + 1)) {
            std::fprintf(stderr, "bench_view: program %d of %d did not start polling a printer\n", i + 1, n);
            ok = false;
        }
    }
    if (!ok) return false;
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const auto owner = Owners(group, serials);
    std::vector<pid_t> measured = group.apps;
    measured.push_back(lone.apps.front());
    std::map<pid_t, std::vector<double>> share;
    std::map<std::string, uint64_t> foreign;  // requests from programs that do not own the printer
    uint64_t own = 0;
    constexpr int kWindow = 5;
    const int windows = std::max(1, seconds / kWindow);
    for (int w = 0; w < windows; ++w) {
        std::map<pid_t, double> cpu0;
        for (pid_t a : measured) cpu0[a] = CpuSeconds(a);
        std::map<std::string, std::map<pid_t, uint64_t>> req0;
        for (const std::string& s : serials) req0[s] = RequestsBy(group.usb(), s);
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(kWindow));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        for (pid_t a : measured) share[a].push_back((CpuSeconds(a) - cpu0[a]) * 100.0 / wall);
        for (const std::string& s : serials)
            for (const auto& [pid, count] : RequestsBy(group.usb(), s)) {
                const uint64_t d = count - req0[s][pid];
                if (owner.count(s) && owner.at(s) == pid)
                    own += d;
                else
                    foreign[s] += d;
            }
    }
    std::printf("\n%d XQ printer(s), %d program(s), %% of one core over %d windows of %d s:\n", n, n, windows,
                kWindow);
    std::printf("%-10s %-9s %8s %8s %8s %9s\n", "program", "printer", "min", "median", "max", "foreign");
    double worst = 0;
    for (size_t i = 0; i < group.apps.size(); ++i) {
        std::string mine = "?";
        for (const auto& [s, pid] : owner)
            if (pid == group.apps[i]) mine = s;
        const Spread3 sp = SpreadOf(share[group.apps[i]]);
        worst = std::max(worst, sp.median);
        std::printf("%-10zu %-9s %8.3f %8.3f %8.3f %9llu\n", i + 1, mine.c_str(), sp.min, sp.median, sp.max,
                    static_cast<unsigned long long>(foreign.count(mine) ? foreign[mine] : 0));
    }
    const Spread3 alone = SpreadOf(share[lone.apps.front()]);
    std::printf("%-10s %-9s %8.3f %8.3f %8.3f %9s\n", "lone", loneSerial.front().c_str(), alone.min,
                alone.median, alone.max, "-");
    uint64_t foreignAll = 0;
    for (const auto& [s, c] : foreign) foreignAll += c;
    if (n == 1) *singleShare = worst;
    std::printf(
        "largest median %.3f %%; %.2f x the lone program's in the same windows (goal <= 1.2), %.2f x\n"
        "the N = 1 program's; requests to printers from programs not owning them: %llu (goal 0); by\n"
        "the owners: %llu\n",
        worst, alone.median > 0 ? worst / alone.median : 0.0, *singleShare > 0 ? worst / *singleShare : 0.0,
        static_cast<unsigned long long>(foreignAll), static_cast<unsigned long long>(own));
    std::fflush(stdout);
    return true;
}

}  // namespace

// bench_view [SECONDS] [--xvfb]: every family at once, each its own program against its own idle
// simulated printer, measured over SECONDS (default 60) in windows of 10 s after the boot.
int main(int argc, char** argv) {
    int seconds = 60;
    bool xvfb = false;
    bool instances = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--xvfb")
            xvfb = true;
        else if (std::string(argv[i]) == "--instances")
            instances = true;
        else
            seconds = std::max(10, std::atoi(argv[i]));
    }
    const fs::path bin = GetModuleFileName().parent_path();
    pid_t server = -1;
    std::vector<std::string> display = {"QT_QPA_PLATFORM=offscreen"};
    if (xvfb) {
        int n = 0;
        server = StartXvfb(n);
        if (server < 0) {
            std::fprintf(stderr, "bench_view: Xvfb did not start\n");
            return 1;
        }
        display = {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + std::to_string(n)};
    }
    if (instances) {
        std::printf("Idle CPU of N programs (%s), one per simulated XQ printer of one simulator.\n",
                    xvfb ? "under Xvfb" : "offscreen");
        double single = 0;
        bool ok = true;
        for (int n : {1, 2, 4, 8}) ok = RunInstances(bin, n, seconds, display, &single) && ok;
        Stop(server);
        return ok ? 0 : 1;
    }
    std::vector<Family> families;
    for (const char* name : {"GLN", "XQ", "XQ2", "XQ3", "ZW"}) families.push_back(Family{name});
    bool ok = true;
    for (Family& f : families) ok = StartFamily(f, bin, display) && ok;
    Family floor("Qt");
    floor.app = Spawn((bin / "bench_startup_floor").string(), {}, display);
    ok = floor.app > 0 && ok;
    // Warm up: the boot is done once each printer has been polled a few times.
    for (Family& f : families) {
        bool polling = false;
        for (int i = 0; ok && i < 600 && !polling; ++i) {
            polling = Requests(f.dir / "usb") > 20;
            if (!polling) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!polling) {
            std::fprintf(stderr, "bench_view: the %s program did not start polling\n", f.name);
            ok = false;
        }
    }
    if (ok) {
        std::this_thread::sleep_for(std::chrono::seconds(5));  // the first pages and pictures settle
        for (Family& f : families) f.rssMb.push_back(ResidentKb(f.app) / 1024.0);
        floor.rssMb.push_back(ResidentKb(floor.app) / 1024.0);
        constexpr int kWindow = 10;
        for (int w = 0; w < seconds / kWindow; ++w) {
            std::vector<double> cpu0;
            for (Family& f : families) cpu0.push_back(CpuSeconds(f.app));
            const auto t0 = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(kWindow));
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            for (size_t i = 0; i < families.size(); ++i) {
                families[i].percent.push_back((CpuSeconds(families[i].app) - cpu0[i]) * 100.0 / wall);
                families[i].rssMb.push_back(ResidentKb(families[i].app) / 1024.0);
            }
            floor.rssMb.push_back(ResidentKb(floor.app) / 1024.0);
        }
        std::printf(
            "Idle CPU of the real program (%s) per family, %% of one core, over %d s in windows of %d s.\n",
            xvfb ? "under Xvfb" : "offscreen", seconds, kWindow);
        std::printf("%-6s %8s %8s %8s\n", "family", "min", "median", "max");
        for (const Family& f : families)
            std::printf("%-6s %8.3f %8.3f %8.3f\n", f.name,
                        *std::min_element(f.percent.begin(), f.percent.end()), Median(f.percent),
                        *std::max_element(f.percent.begin(), f.percent.end()));
        std::printf(
            "\nResident memory (VmRSS, MiB) 5 s after polling began and after %d s; min/median/max over\n"
            "the start and the end of every window. Qt: an empty Qt Widgets window started beside them.\n",
            seconds);
        std::printf("%-6s %8s %8s %8s %8s %8s\n", "", "start", "end", "min", "median", "max");
        families.push_back(floor);
        for (const Family& f : families)
            std::printf("%-6s %8.1f %8.1f %8.1f %8.1f %8.1f\n", f.name, f.rssMb.front(), f.rssMb.back(),
                        *std::min_element(f.rssMb.begin(), f.rssMb.end()), Median(f.rssMb),
                        *std::max_element(f.rssMb.begin(), f.rssMb.end()));
        families.pop_back();
    }
    for (Family& f : families) {
        Stop(f.app);
        Stop(f.sim);
        std::error_code ec;
        fs::remove_all(f.dir, ec);
    }
    Stop(floor.app);
    Stop(server);
    return ok ? 0 : 1;
}

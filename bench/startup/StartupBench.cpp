// Start-up as a user meets it: the real Orvant from exec to its first mapped top-level window (the X
// server's MapNotify under Xvfb), in demonstration mode and with a simulated printer, each against an
// empty Qt window's start in the same run, in alternating repeated rounds with fresh settings.
//   bench_startup [ROUNDS]
#include <X11/Xlib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcess.h"

namespace {

using benchsupport::Spawn;
using benchsupport::StartXvfb;
using benchsupport::Stop;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Seconds from now until the next top-level window is mapped, or a negative value after 30 s.
double WaitForMap(Display* dpy, Clock::time_point start) {
    const int fd = ConnectionNumber(dpy);
    const auto limit = start + std::chrono::seconds(30);
    for (;;) {
        // Empty Xlib's own queue before sleeping: events it has already read from the socket would
        // not wake select.
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            // Override-redirect windows, such as menus and tooltips, do not count as the program's
            // window.
            if (ev.type == MapNotify && !ev.xmap.override_redirect)
                return std::chrono::duration<double>(Clock::now() - start).count();
        }
        const auto left = limit - Clock::now();
        // The limit runs from start, not from the latest event, so unrelated events cannot prolong
        // the wait.
        if (left <= Clock::duration::zero()) return -1;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        // Set again on each pass because select may change it. The 20 ms only bounds the sleep;
        // the result is ignored since the loop checks both the queue and the limit itself.
        timeval tv{0, 20000};
        select(fd + 1, &set, nullptr, nullptr, &tv);
    }
}

// One program to time. orvant decides whether a run gets settings of its own, and seconds gains
// one entry per round.
struct Setup {
    std::string name;
    std::string program;
    bool orvant = false;
    std::string usb;  // simulated printers' folder, empty for none
    std::vector<double> seconds;
};

// Sorts its own copy, so the caller keeps the order of the rounds. An even count gives the mean of
// the middle two: 1, 2, 4, 9 gives 3. The list must not be empty.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, so the medians have at least one
    // value.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // The other programs are looked up beside this executable, whatever the current folder is.
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path dir = fs::temp_directory_path() / ("orvant-bench-startup-" + std::to_string(getpid()));
    fs::create_directories(dir);
    int number = 0;
    const pid_t xvfb = StartXvfb(number);
    if (xvfb < 0) {
        std::fprintf(stderr, "bench_startup: Xvfb did not start\n");
        return 1;
    }
    const std::string display = ":" + std::to_string(number);
    Display* dpy = XOpenDisplay(display.c_str());
    if (!dpy) {
        Stop(xvfb);
        std::fprintf(stderr, "bench_startup: cannot open %s\n", display.c_str());
        return 1;
    }
    // Mapping of the root's direct children is reported from here on. XSync waits until the server
    // has taken the request, so the first program cannot map its window unnoticed.
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const fs::path usb = dir / "usb";
    const pid_t sim =
        Spawn((bin / "orvant-printer-sim").string(), {"--dir", usb.string(), "--family", "XQ"}, {});
    // Gives the simulator up to 5 s (200 times 25 ms) to create its socket, so that its start does
    // not fall into a measured run.
    for (int i = 0; i < 200 && !fs::exists(usb / "sim.sock"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));

    // The anchor has to stay first, because the ratios below divide by setups[0].
    std::vector<Setup> setups = {
        {"empty Qt window (anchor)", (bin / "bench_startup_floor").string(), false, "", {}},
        {"Orvant, demonstration mode", (bin / "Orvant").string(), true, "", {}},
        {"Orvant, one simulated XQ printer", (bin / "Orvant").string(), true, usb.string(), {}},
    };
    bool ok = true;
    for (int r = 0; ok && r < rounds; ++r) {
        for (size_t k = 0; ok && k < setups.size(); ++k) {
            // Rotate the order so no setup always comes first after another's exit.
            Setup& s = setups[(k + static_cast<size_t>(r)) % setups.size()];
            // k is the place in this round, not the setup: run1-0 belongs to setups[1]. Round and
            // place together give each run its own folder.
            const fs::path run = dir / ("run" + std::to_string(r) + "-" + std::to_string(k));
            // Spawn removes the inherited display and ORVANT_ variables, so what the program needs
            // of them is passed here.
            std::vector<std::string> env = {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"};
            if (s.orvant) {
                fs::create_directories(run);
                const std::string registry = (run / "registry.db").string();
                const std::string reg =
                    "ORVANT_REGISTRY='" + registry + "' '" + (bin / "orvant-regtool").string() + "'";
                // Joined with && so that the first failing step makes the whole command fail. It
                // runs before the clock starts and is not part of the figure.
                std::string cmd = reg + " provision >/dev/null";
                for (const char* fam : {"GL", "XR", "XQ3", "ZK"})
                    cmd += " && " + reg + " set Setting Accept" + fam + " dword 1 >/dev/null && " + reg +
                           " set Setting " + fam + "Version string 4.2.0.0 >/dev/null";
                if (std::system(cmd.c_str()) != 0) ok = false;
                env.push_back("ORVANT_REGISTRY=" + registry);
                env.push_back("ORVANT_PROTECT_KEY=" + (run / "machine.key").string());
                env.push_back("ORVANT_RUNTIME_DIR=" + (run / "rt").string());
                env.push_back("ORVANT_MSGBOX_LOG=" + (run / "boxes.log").string());
                env.push_back("XDG_DATA_HOME=" + (run / "data").string());
                if (!s.usb.empty()) {
                    env.push_back("ORVANT_USB_SIM=" + s.usb);
                    env.push_back("ORVANT_USB_BACKEND=sim");
                } else {
                    // Still the sim backend, but pointed at a folder that nothing here creates,
                    // for the run without a printer.
                    env.push_back("ORVANT_USB_SIM=" + (run / "nousb").string());
                    env.push_back("ORVANT_USB_BACKEND=sim");
                }
            }
            // A MapNotify left in the queue would end the next wait at once and give a time near
            // zero.
            while (XPending(dpy)) {  // events of the previous program
                XEvent ev;
                XNextEvent(dpy, &ev);
            }
            // Taken before Spawn, so creating the process is included.
            const auto start = Clock::now();
            const pid_t pid = Spawn(s.program, {}, env);
            const double t = pid > 0 ? WaitForMap(dpy, start) : -1;
            // Returns after the program has ended, so it does not compete with the next one; a pid
            // of -1 is ignored.
            Stop(pid);
            if (t < 0) {
                std::fprintf(stderr, "bench_startup: %s mapped no window\n", s.name.c_str());
                ok = false;
            }
            // A failed run adds -1 here, but ok is then false and the table is not printed.
            s.seconds.push_back(t);
        }
    }
    if (ok) {
        std::printf("Exec to the first mapped top-level window under Xvfb, %d rounds, fresh settings each.\n",
                    rounds);
        std::printf("%-34s %9s %9s %9s %14s\n", "", "min ms", "median ms", "max ms", "x anchor");
        // The last column is a ratio of medians, not a median of per-round ratios, so the anchor's
        // own row shows 1.00.
        const double anchor = Median(setups[0].seconds);
        for (const Setup& s : setups) {
            const auto [lo, hi] = std::minmax_element(s.seconds.begin(), s.seconds.end());
            std::printf("%-34s %9.0f %9.0f %9.0f %14.2f\n", s.name.c_str(), *lo * 1000,
                        Median(s.seconds) * 1000, *hi * 1000, Median(s.seconds) / anchor);
        }
    }
    // Closed while the server still runs: Xlib's default handler ends the process when the
    // connection is lost, which would skip the cleanup.
    XCloseDisplay(dpy);
    Stop(sim);
    Stop(xvfb);
    std::error_code ec;
    // With an error code, a failed removal neither throws nor changes the exit status.
    fs::remove_all(dir, ec);
    return ok ? 0 : 1;
}

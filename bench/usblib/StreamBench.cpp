// Raster streaming rate: whole print jobs through Tintlink's exports (open, bands, close) against a
// plain loop that writes the same lines to the same data pipe, in alternating pairs in one run against
// the in-process simulated printer. The printer here answers the job protocol and drops the raster, so
// the figures are the host side's. Memory: the peak resident size must not grow with the job.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "SinkPrinter.h"
#include "ktxusb.h"
#include "platform/usbdriver/PrinterIds.h"
#include "printersim/SimServer.h"
#include "tintlink.h"

namespace {

constexpr uint32_t kWidth = 8192;  // pixels; 4 colours, 2 bits per pixel: 8192 bytes per line
constexpr size_t kLineBytes = 2 * 4 * (kWidth / 16) * 2;

// The transport keeps a byte log of up to 256 MiB; both loops drop it after every band so that the
// peak resident size shows the host side alone.
printersim::SimServer* g_server = nullptr;
void DropLog() {
    if (g_server) g_server->clearLog();
}

long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

const std::vector<uint8_t>& Band() {
    static const std::vector<uint8_t> band = [] {
        std::vector<uint8_t> b(256 * kLineBytes);
        for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 131);
        return b;
    }();
    return band;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// One whole job through Tintlink's exports: open, every band, close. Returns false on a failure.
struct JobTimes {
    double stream = 0;  // job open and every band
    double close = 0;   // the close, with its fixed settle after the pipes are given back
    double open = 0;    // the job open alone
};

// Every band's time (256 lines) of every run, for where the difference lies: in the bands (the band
// header's round trip) or in the opens.
std::vector<double> g_tintlinkBands, g_rawBands;

bool RunTintlinkJob(uint32_t lines, JobTimes& t) {
    const auto& band = Band();
    const auto t0 = Clock::now();
    UsbStatusRecord st{};
    JobStartRecord rec{};
    rec.horizontalDpi = 720;
    rec.width = kWidth;
    rec.totalLines = lines;
    rec.colorMask = 0x0F;
    rec.bitsPerPixel = 2;
    if (USBLibOpenXQ(1, &rec, &st) != 1) return false;
    t.open = Seconds(t0, Clock::now());
    for (uint32_t at = 0; at < lines; at += 256) {
        const uint32_t n = std::min(256u, lines - at);
        const auto b0 = Clock::now();
        if (USBLibWrite(1, n, 0, band.data(), &st) != 1) return false;
        g_tintlinkBands.push_back(Seconds(b0, Clock::now()));
        DropLog();
    }
    const auto t1 = Clock::now();
    USBLibClose(1);
    const auto t2 = Clock::now();
    t.stream = Seconds(t0, t1);
    t.close = Seconds(t1, t2);
    return true;
}

// The anchor: the same lines written to the same raster pipe by a plain loop, device open to close.
bool RunRawLoop(uint32_t lines, double& seconds, double& openSeconds) {
    const auto& band = Band();
    const auto* ids = orvant_ids::FindPrinterType(4);
    const auto t0 = Clock::now();
    const int device =
        Ktxusb_Open_mask(KTXUSB_MATCH_VENDOR | KTXUSB_MATCH_PRODUCT, 0, 0, ids->vendorId, ids->productId, 0);
    const int pipe = device < 0 ? -1 : Ktxusb_OpenPipe(device, 0, 0);
    if (pipe < 0) {
        if (device >= 0) Ktxusb_Close(device);
        return false;
    }
    openSeconds = Seconds(t0, Clock::now());
    bool ok = true;
    auto b0 = Clock::now();
    for (uint32_t i = 0; ok && i < lines; ++i) {
        const uint8_t* line = band.data() + (i % 256) * kLineBytes;
        size_t done = 0;
        while (done < kLineBytes) {
            const ssize_t n = ::write(pipe, line + done, kLineBytes - done);
            if (n <= 0) {
                ok = false;
                break;
            }
            done += static_cast<size_t>(n);
        }
        if (i % 256 == 255) {
            g_rawBands.push_back(Seconds(b0, Clock::now()));
            DropLog();
            b0 = Clock::now();
        }
    }
    ::close(pipe);
    Ktxusb_Close(device);
    seconds = Seconds(t0, Clock::now());
    return ok;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    Spread s;
    s.min = v.front();
    s.max = v.back();
    const size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return s;
}

int RunPairs(int pairs, int mib) {
    const uint32_t lines = static_cast<uint32_t>((static_cast<size_t>(mib) << 20) / kLineBytes);
    const double bytes = static_cast<double>(lines) * static_cast<double>(kLineBytes);
    UsbStatusRecord st{};
    if (USB_Open(1, &st) != 1) {
        std::fprintf(stderr, "bench_tintlink: no simulated printer\n");
        return 1;
    }
    USB_Close(1);
    std::vector<double> streamRatio, jobRatio, rawRate, closeTimes, jobOpen, rawOpen;
    const long rssBefore = PeakRssKb();
    for (int i = 0; i < pairs; ++i) {
        double raw = 0;
        double rawOpenSeconds = 0;
        JobTimes job;
        // Alternate which one goes first, so neither always meets a warm or a cold pipe.
        const bool rawFirst = i % 2 == 0;
        bool ok = true;
        if (rawFirst) ok = RunRawLoop(lines, raw, rawOpenSeconds);
        ok = ok && RunTintlinkJob(lines, job);
        if (!rawFirst) ok = ok && RunRawLoop(lines, raw, rawOpenSeconds);
        if (!ok) {
            std::fprintf(stderr, "bench_tintlink: pair %d failed\n", i + 1);
            return 1;
        }
        streamRatio.push_back(raw / job.stream);
        jobRatio.push_back(raw / (job.stream + job.close));
        rawRate.push_back(bytes / raw / 1e6);
        closeTimes.push_back(job.close);
        jobOpen.push_back(job.open * 1e3);
        rawOpen.push_back(rawOpenSeconds * 1e3);
    }
    const long rssGrowth = PeakRssKb() - rssBefore;
    auto row = [](const char* what, const Spread& s, const char* unit) {
        std::printf("%-44s %8.3f %8.3f %8.3f %s\n", what, s.min, s.median, s.max, unit);
    };
    std::printf(
        "Streaming a %d MiB job (%u lines of %zu bytes) through Tintlink against a plain write loop on\n"
        "the same simulated pipe, %d alternating pairs. Ratios are the loop's time over Tintlink's\n"
        "(1.0 = the pipe's speed).\n\n",
        mib, lines, kLineBytes, pairs);
    std::printf("%-44s %8s %8s %8s\n", "", "min", "median", "max");
    row("Tintlink open + bands / raw loop", SpreadOf(streamRatio), "");
    row("Tintlink open + bands + close / raw loop", SpreadOf(jobRatio), "");
    row("job close (waits for ready, then settles)", SpreadOf(closeTimes), "s");
    row("raw loop rate", SpreadOf(rawRate), "MB/s");
    // Where the difference lies: one band of 256 lines (median over every band of every run), and the
    // opens (Tintlink's job open reads the descriptors and strings and sends the job start).
    const Spread tb = SpreadOf(g_tintlinkBands), rb = SpreadOf(g_rawBands);
    std::printf("%-44s %8.3f\n", "one band, raw loop / Tintlink (median)", rb.median / tb.median);
    row("one band, Tintlink", Spread{tb.min * 1e6, tb.median * 1e6, tb.max * 1e6}, "us");
    row("one band, raw loop", Spread{rb.min * 1e6, rb.median * 1e6, rb.max * 1e6}, "us");
    row("Tintlink job open", SpreadOf(jobOpen), "ms");
    row("raw loop device and pipe open", SpreadOf(rawOpen), "ms");
    std::printf("peak resident growth over all pairs: %ld KiB\n", rssGrowth);
    return 0;
}

}  // namespace

// bench_tintlink [PAIRS [MIB]]: 15 pairs of 256 MiB by default.
int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const int mib = argc > 2 ? std::max(1, std::atoi(argv[2])) : 256;
    const auto dir =
        std::filesystem::temp_directory_path() / ("tintlink-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("ORVANT_USB_SIM", dir.c_str(), 1);
    ::setenv("ORVANT_USB_BACKEND", "sim", 1);
    int result = 0;
    {
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(std::make_unique<benchsupport::SinkPrinter>("BENCH1"));
        printersim::SimServer server(dir, std::move(engines));
        g_server = &server;
        result = RunPairs(pairs, mib);
        g_server = nullptr;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}

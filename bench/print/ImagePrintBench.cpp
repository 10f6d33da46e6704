// Image-print streaming rate: a whole job read from TIFF files by the print worker (CTiffReader,
// chunks of 256 lines, Tintlink's job exports) against a plain loop that writes the same number of
// bytes to the same data pipe, in one run against an in-process printer that answers the job
// protocol and drops the raster. The loop writes from a pool the size of the worker's ring of chunk
// buffers: a single band written over and over stays in the writing core's own cache, which no
// print from files has, and that measured the cache (0.89 of it here) rather than the worker. Raw
// and worker rounds alternate (the order swaps every pair), so the machine's drift falls on both;
// the ratio is taken per pair. Many short pairs rather than a few long ones: on a virtual machine
// the pipe's rate changes by a factor of two from one second to the next, and six runs of 15 pairs
// of 1 GiB gave medians from 0.91 to 1.01, six of 101 pairs of 64 MiB from 0.96 to 0.99. Both are
// timed over the same window: the loop from device open to close, the worker from its job open (the
// call that opens the device and sends the job start) to its job close. The close holds the
// protocol's fixed settle (a second after the printer is ready, which no plain loop has), so the
// worker is also given from job open to the close call, and, as it was taken before, from its first
// to its last chunk write. The dialog's own pauses are not counted (its clock does not sleep). Goal:
// at least 0.95 of the plain loop from job open to the close call. Memory: the peak
// resident size must not follow the job size (growth over all worker rounds and a last job of
// 1 GiB, after a warm-up round; goal under 2 MB).
//
// The TIFF file is written once per run by libtiff's ppm2tiff (256 MiB for the 1 GiB job, one file
// serving the four colours) in the temporary folder.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "SinkPrinter.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "ktxusb.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SystemClock.h"
#include "platform/ui/WinApp.h"
#include "platform/usbdriver/PrinterIds.h"
#include "print/ChunkFeeder.h"
#include "print/DlgPrintImageXQ.h"
#include "print/TiffReader.h"
#include "printersim/SimServer.h"
#include "tintlink.h"

namespace {

constexpr uint32_t kWidth = 8192;                       // pixels, 1 bit per pixel
constexpr size_t kLineBytes = 4 * (kWidth / 128) * 16;  // K, C, M, Y: 4096 bytes per line

printersim::SimServer* g_server = nullptr;
// Every chunk's time (256 lines) of every timed round, the worker's inside its write and the loop's,
// for where a difference lies: in the chunks themselves or between them.
std::vector<double> g_workerChunks, g_rawChunks;
bool g_timeChunks = false;
std::filesystem::path g_tiff;
uint32_t g_tiffLines = 0;

// The dialog's fixed pauses (2 s after the end line) cost nothing here.
class NoPauseClock final : public CClock {
public:
    uint64_t GetTickCount64() override { return m_real.GetTickCount64(); }
    int64_t GetSystemTimeMs() override { return m_real.GetSystemTimeMs(); }
    void Sleep(uint32_t) override {}
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override {
        return m_real.WaitUntil(lock, cv, ms, ready);
    }

private:
    CSystemClock m_real;
};

long PeakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The XQ job of the program, timed at its job open, its chunk writes and its job close.
class TimedJob : public CDlgPrintImageXQ {
public:
    using CDlgPrintImageXQ::CDlgPrintImageXQ;
    std::chrono::steady_clock::time_point m_open{}, m_opened{}, m_first{}, m_last{}, m_closeCall{},
        m_closed{};
    bool m_bFailed = false;

protected:
    bool StartJob(CUsbIf& job) override {
        if (m_open == std::chrono::steady_clock::time_point{}) m_open = std::chrono::steady_clock::now();
        const bool started = CDlgPrintImageXQ::StartJob(job);
        if (m_opened == std::chrono::steady_clock::time_point{}) m_opened = std::chrono::steady_clock::now();
        return started;
    }
    void CloseJob(CUsbIf& job) override {
        m_closeCall = std::chrono::steady_clock::now();
        CDlgPrintImageXQ::CloseJob(job);
        m_closed = std::chrono::steady_clock::now();
    }
    int WriteLines(CUsbIf& job, uint32_t nLines, int32_t nLineBytes, const uint8_t* pData) override {
        const auto t0 = std::chrono::steady_clock::now();
        if (m_first == std::chrono::steady_clock::time_point{}) m_first = t0;
        const int r = CDlgPrintImageXQ::WriteLines(job, nLines, nLineBytes, pData);
        if (r != 1) m_bFailed = true;
        if (g_server) g_server->clearLog();
        m_last = std::chrono::steady_clock::now();
        m_inWrites += m_last - t0;
        if (g_timeChunks) g_workerChunks.push_back(std::chrono::duration<double>(m_last - t0).count());
        return r;
    }

public:
    // Time spent inside the chunk writes; the rest of the job's time the worker waited for lines.
    std::chrono::steady_clock::duration m_inWrites{};
};

// Seconds of one worker job over each window.
struct WorkerTimes {
    double openToClose = -1;      // job open to the end of the job close: the loop's window
    double openToCloseCall = -1;  // job open to the close call: without the close's fixed settle
    double firstToLastWrite = -1;
    double inWrites = 0;  // share of the first-to-last window spent inside the writes
    // The edges of the goal's window: the job open call, from its end to the first write (the first
    // chunk read), from the last write to the close call (the end of the pass and the ready wait).
    double open = 0, toFirst = 0, tail = 0;
};

// One worker job of the given size; every time < 0 on failure.
WorkerTimes WorkerRound(uint32_t lines) {
    CTiffReader reader;
    for (int i = 0; i < 4; ++i) reader.m_strFile[i] = orvn::FromUtf8(g_tiff.string());
    reader.m_nWidth = kWidth;
    reader.m_nHeight = lines;
    reader.m_nColorMask = 0x0F;
    reader.m_nColorCount = 4;
    TimedJob dlg(nullptr);
    dlg.m_PrintMode.xDpi = 720;
    dlg.m_PrintMode.yDpi = 720;
    dlg.m_PrintMode.bitsPerPixel = 1;
    dlg.m_PrintMode.modeGroup = 1;
    dlg.m_PrintMode.modeCode = 8;
    dlg.m_nInterval = 0;
    dlg.m_pReader = &reader;
    dlg.DoModal();
    WorkerTimes t;
    const std::chrono::steady_clock::time_point none{};
    if (dlg.m_bFailed || dlg.m_first == none || dlg.m_open == none || dlg.m_opened == none ||
        dlg.m_closed == none)
        return t;
    auto secs = [](auto d) { return std::chrono::duration<double>(d).count(); };
    t.openToClose = secs(dlg.m_closed - dlg.m_open);
    t.openToCloseCall = secs(dlg.m_closeCall - dlg.m_open);
    t.firstToLastWrite = secs(dlg.m_last - dlg.m_first);
    if (t.firstToLastWrite > 0) t.inWrites = secs(dlg.m_inWrites) / t.firstToLastWrite;
    t.open = secs(dlg.m_opened - dlg.m_open);
    t.toFirst = secs(dlg.m_first - dlg.m_opened);
    t.tail = secs(dlg.m_closeCall - dlg.m_last);
    return t;
}

// The plain loop: device open to close, the lines from the pool in turn.
double RawRound(uint32_t lines, const std::vector<uint8_t>& pool) {
    const size_t poolLines = pool.size() / kLineBytes;
    const auto* ids = orvant_ids::FindPrinterType(4);
    const auto start = std::chrono::steady_clock::now();
    const int device =
        Ktxusb_Open_mask(KTXUSB_MATCH_VENDOR | KTXUSB_MATCH_PRODUCT, 0, 0, ids->vendorId, ids->productId, 0);
    const int pipe = device < 0 ? -1 : Ktxusb_OpenPipe(device, 0, 0);
    if (pipe < 0) return -1;
    auto chunk = std::chrono::steady_clock::now();
    for (uint32_t i = 0; i < lines; ++i) {
        const uint8_t* line = pool.data() + (i % poolLines) * kLineBytes;
        size_t done = 0;
        while (done < kLineBytes) {
            const ssize_t n = ::write(pipe, line + done, kLineBytes - done);
            if (n <= 0) {
                ::close(pipe);
                Ktxusb_Close(device);
                return -1;
            }
            done += static_cast<size_t>(n);
        }
        if (i % 256 == 255) {
            if (g_server) g_server->clearLog();
            const auto now = std::chrono::steady_clock::now();
            if (g_timeChunks) g_rawChunks.push_back(std::chrono::duration<double>(now - chunk).count());
            chunk = now;
        }
    }
    ::close(pipe);
    Ktxusb_Close(device);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread Of(std::vector<double> v) {
    Spread s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    s.min = v.front();
    s.max = v.back();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return s;
}

// PAIRS alternating rounds of MIB each; the worker's first round (128 MiB) warms up and sets the
// memory baseline.
int RunPairs(int pairs, int mib) {
    const uint32_t lines = static_cast<uint32_t>((static_cast<size_t>(mib) << 20) / kLineBytes);
    if (lines > g_tiffLines || lines == 0) {
        std::fprintf(stderr, "bench_imagePrint: the TIFF file holds %u lines, the job needs %u\n",
                     g_tiffLines, lines);
        return 1;
    }
    // As many lines as the worker's ring of chunk buffers holds.
    std::vector<uint8_t> pool(CChunkFeeder::kRingBytes / kLineBytes * kLineBytes);
    for (size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<uint8_t>(i * 131);
    if (WorkerRound(std::min<uint32_t>(g_tiffLines, static_cast<uint32_t>((size_t{128} << 20) / kLineBytes)))
            .openToClose < 0) {
        std::fprintf(stderr, "bench_imagePrint: the warm-up job failed\n");
        return 1;
    }
    const long rssBefore = PeakRssKb();
    g_timeChunks = true;
    const double mb = static_cast<double>(lines) * kLineBytes / 1e6;
    std::vector<double> raw, worker, workerToCall, workerWrites, ratio, ratioToCall, ratioWrites, inWrites;
    std::vector<double> edgeOpen, edgeFirst, edgeTail;
    for (int p = 0; p < pairs; ++p) {
        double r = 0;
        WorkerTimes w;
        if (p % 2 == 0) {
            r = RawRound(lines, pool);
            w = WorkerRound(lines);
        } else {
            w = WorkerRound(lines);
            r = RawRound(lines, pool);
        }
        if (r <= 0 || w.openToClose <= 0 || w.openToCloseCall <= 0 || w.firstToLastWrite <= 0) {
            std::fprintf(stderr, "bench_imagePrint: pair %d failed\n", p + 1);
            return 1;
        }
        raw.push_back(mb / r);
        worker.push_back(mb / w.openToClose);
        workerToCall.push_back(mb / w.openToCloseCall);
        workerWrites.push_back(mb / w.firstToLastWrite);
        ratio.push_back(r / w.openToClose);
        ratioToCall.push_back(r / w.openToCloseCall);
        ratioWrites.push_back(r / w.firstToLastWrite);
        inWrites.push_back(w.inWrites);
        edgeOpen.push_back(w.open * 1e6);
        edgeFirst.push_back(w.toFirst * 1e6);
        edgeTail.push_back(w.tail * 1e6);
    }
    g_timeChunks = false;
    // The memory goal is for a job of 1 GiB, longer than the rounds.
    const uint32_t bigLines = std::min(g_tiffLines, static_cast<uint32_t>((size_t{1024} << 20) / kLineBytes));
    const WorkerTimes bigTimes = WorkerRound(bigLines);
    const double big = bigTimes.openToCloseCall;
    if (big <= 0) {
        std::fprintf(stderr, "bench_imagePrint: the 1 GiB job failed\n");
        return 1;
    }
    const long rssGrowth = PeakRssKb() - rssBefore;
    std::printf("image print of %d MiB from TIFF files, %d alternating pairs\n", mib, pairs);
    std::printf("%-36s %9s %9s %9s\n", "", "min", "median", "max");
    const auto row = [](const char* what, const Spread& s, const char* unit) {
        std::printf("%-36s %9.3f %9.3f %9.3f %s\n", what, s.min, s.median, s.max, unit);
    };
    row("raw loop, device open to close", Of(raw), "MB/s");
    row("worker, job open to close", Of(worker), "MB/s");
    row("worker, job open to close call", Of(workerToCall), "MB/s");
    row("worker, first to last write", Of(workerWrites), "MB/s");
    row("worker / loop, open to close", Of(ratio), "(the same window)");
    row("worker / loop, open to close call", Of(ratioToCall), "(goal >= 0.95)");
    row("worker / loop, first to last write", Of(ratioWrites), "(the earlier method)");
    row("worker: share of writes in them", Of(inWrites), "");
    row("worker: the job open call", Of(edgeOpen), "us");
    row("worker: job open to the first write", Of(edgeFirst), "us");
    row("worker: last write to the close call", Of(edgeTail), "us");
    const Spread wc = Of(g_workerChunks), rc = Of(g_rawChunks);
    row("one chunk, print worker", Spread{wc.min * 1e6, wc.median * 1e6, wc.max * 1e6}, "us");
    row("one chunk, raw loop", Spread{rc.min * 1e6, rc.median * 1e6, rc.max * 1e6}, "us");
    std::printf("%-36s %9.3f\n", "one chunk, raw loop / worker (median)", rc.median / wc.median);
    std::printf("one job of %zu MiB: print worker %.3f MB/s job open to close call (%.3f to close)\n",
                static_cast<size_t>(bigLines) * kLineBytes >> 20,
                static_cast<double>(bigLines) * kLineBytes / 1e6 / big,
                static_cast<double>(bigLines) * kLineBytes / 1e6 / bigTimes.openToClose);
    std::printf("peak resident growth over the worker rounds and that job: %ld KiB (goal < 2048)\n",
                rssGrowth);
    return 0;
}

// One 1-bit plane of kWidth x lines, through ppm2tiff in one strip.
bool WriteTiff(const std::filesystem::path& dir, uint32_t lines) {
    const auto pbm = dir / "plane.pbm";
    {
        std::ofstream f(pbm, std::ios::binary);
        f << "P4\n" << kWidth << " " << lines << "\n";
        std::vector<char> row(kWidth / 8);
        for (uint32_t r = 0; r < lines; ++r) {
            for (size_t i = 0; i < row.size(); ++i) row[i] = static_cast<char>(r * 7 + i);
            f.write(row.data(), static_cast<std::streamsize>(row.size()));
        }
    }
    g_tiff = dir / "plane.tif";
    const std::string cmd = "ppm2tiff -c none '" + pbm.string() + "' '" + dir.string() +
                            "/strips.tif' && tiffcp -m 0 -c none -r " + std::to_string(lines) + " '" +
                            dir.string() + "/strips.tif' '" + g_tiff.string() + "'";
    const bool ok = std::system(cmd.c_str()) == 0;
    std::filesystem::remove(pbm);
    std::filesystem::remove(dir / "strips.tif");
    g_tiffLines = lines;
    return ok;
}

}  // namespace

// bench_imagePrint [PAIRS [MIB]]: 101 pairs of 64 MiB by default.
int main(int argc, char** argv) {
    const auto dir = std::filesystem::temp_directory_path() / ("print-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("ORVANT_USB_SIM", dir.c_str(), 1);
    ::setenv("ORVANT_USB_BACKEND", "sim", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int result = 0;
    {
        NoPauseClock clock;
        CClock* pOld = SetClock(&clock);
        UiEnsureApplication();
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(std::make_unique<benchsupport::SinkPrinter>("BENCH2"));
        printersim::SimServer server(dir, std::move(engines));
        g_server = &server;
        // The job open needs the device opened once in the process (that records its type).
        UsbStatusRecord st{};
        const bool bOpened = USB_Open(1, &st) == 1;
        USB_Close(1);
        if (!bOpened) {
            std::fprintf(stderr, "no simulated printer\n");
            result = 1;
        } else if (!WriteTiff(dir, static_cast<uint32_t>((size_t{1024} << 20) / kLineBytes))) {
            std::fprintf(stderr, "ppm2tiff or tiffcp could not write the TIFF file\n");
            result = 1;
        } else {
            theApp.m_nCurDevice = 1;
            theApp.m_strCurDevice = L"VRQKT-4100";
            const int pairs = argc > 1 ? std::atoi(argv[1]) : 101;
            const int mib = argc > 2 ? std::atoi(argv[2]) : 64;
            result = RunPairs(pairs > 0 ? pairs : 101, mib > 0 ? mib : 64);
        }
        g_server = nullptr;
        SetClock(pOld);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}

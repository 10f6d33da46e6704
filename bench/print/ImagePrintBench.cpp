// Image-print streaming rate: a whole job read from TIFF files by the print worker (CTiffReader,
// chunks of 256 lines, Tintlink's job exports) against a plain loop that writes the same number of
// bytes to the same data pipe, in one run against an in-process printer that answers the job
// protocol and drops the raster. The worker's figure is timed from its first to its last write, so
// the fixed pauses of the dialog and of the job close are not counted. Goal: at least 0.95 of the
// plain loop. Memory: the peak resident size must not follow the job size (rss_growth_kb near 0).
//
// The TIFF file is written once per run by libtiff's ppm2tiff (256 MiB for the 1 GiB job, one file
// serving the four colours) in the temporary folder.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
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
#include "print/DlgPrintImageXQ.h"
#include "print/TiffReader.h"
#include "printersim/SimServer.h"
#include "tintlink.h"

namespace {

constexpr uint32_t kWidth = 8192;                       // pixels, 1 bit per pixel
constexpr size_t kLineBytes = 4 * (kWidth / 128) * 16;  // K, C, M, Y: 4096 bytes per line

printersim::SimServer* g_server = nullptr;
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

// The XQ job of the program, timed from its first to its last chunk write.
class TimedJob : public CDlgPrintImageXQ {
public:
    using CDlgPrintImageXQ::CDlgPrintImageXQ;
    std::chrono::steady_clock::time_point m_first{}, m_last{};
    bool m_bFailed = false;

protected:
    int WriteLines(CUsbIf& job, uint32_t nLines, int32_t nLineBytes, const uint8_t* pData) override {
        if (m_first == std::chrono::steady_clock::time_point{}) m_first = std::chrono::steady_clock::now();
        const int r = CDlgPrintImageXQ::WriteLines(job, nLines, nLineBytes, pData);
        if (r != 1) m_bFailed = true;
        if (g_server) g_server->clearLog();
        m_last = std::chrono::steady_clock::now();
        return r;
    }
};

void BM_WorkerTiffJob(benchmark::State& state) {
    const uint32_t lines = static_cast<uint32_t>((static_cast<size_t>(state.range(0)) << 20) / kLineBytes);
    if (lines > g_tiffLines) {
        state.SkipWithError("TIFF file too short");
        return;
    }
    const long rssBefore = PeakRssKb();
    for (auto _ : state) {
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
        if (dlg.m_bFailed) {
            state.SkipWithError("write failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(dlg.m_last - dlg.m_first).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * lines *
                            static_cast<int64_t>(kLineBytes));
    state.counters["rss_growth_kb"] = static_cast<double>(PeakRssKb() - rssBefore);
}

void BM_RawPipeLoop(benchmark::State& state) {
    const uint32_t lines = static_cast<uint32_t>((static_cast<size_t>(state.range(0)) << 20) / kLineBytes);
    std::vector<uint8_t> band(256 * kLineBytes);
    for (size_t i = 0; i < band.size(); ++i) band[i] = static_cast<uint8_t>(i * 131);
    const auto* ids = orvant_ids::FindPrinterType(4);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int device = Ktxusb_Open_mask(KTXUSB_MATCH_VENDOR | KTXUSB_MATCH_PRODUCT, 0, 0, ids->vendorId,
                                            ids->productId, 0);
        const int pipe = device < 0 ? -1 : Ktxusb_OpenPipe(device, 0, 0);
        if (pipe < 0) {
            state.SkipWithError("no raster pipe");
            return;
        }
        for (uint32_t i = 0; i < lines; ++i) {
            const uint8_t* line = band.data() + (i % 256) * kLineBytes;
            size_t done = 0;
            while (done < kLineBytes) {
                const ssize_t n = ::write(pipe, line + done, kLineBytes - done);
                if (n <= 0) {
                    state.SkipWithError("raster write failed");
                    return;
                }
                done += static_cast<size_t>(n);
            }
            if (i % 256 == 255 && g_server) g_server->clearLog();
        }
        ::close(pipe);
        Ktxusb_Close(device);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * lines *
                            static_cast<int64_t>(kLineBytes));
}

// Job sizes in MiB: the figure that counts is 1024; 128 shows that memory does not follow the size.
BENCHMARK(BM_WorkerTiffJob)->Arg(128)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_RawPipeLoop)->Arg(1024)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_WorkerTiffJob)->Arg(1024)->Iterations(2)->Unit(benchmark::kMillisecond)->UseManualTime();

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
            benchmark::Initialize(&argc, argv);
            if (benchmark::ReportUnrecognizedArguments(argc, argv))
                result = 1;
            else
                benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
        g_server = nullptr;
        SetClock(pOld);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}

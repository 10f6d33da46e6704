// Raster streaming rate: a whole print job through Tintlink's exports versus a plain loop that writes
// the same lines to the same data pipe, in one run against the in-process simulated printer. The
// printer here answers the job protocol and drops the raster, so the figures are the host side's.
// Memory: the peak resident size must not grow with the job size (rss_growth_kb stays near 0).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "ktxusb.h"
#include "platform/usbdriver/PrinterIds.h"
#include "printersim/SimServer.h"
#include "tintlink.h"

namespace {

constexpr uint32_t kWidth = 8192;  // pixels; 4 colours, 2 bits per pixel: 8192 bytes per line
constexpr size_t kLineBytes = 2 * 4 * (kWidth / 16) * 2;

uint16_t Be16(std::span<const uint8_t> d, size_t at) {
    return static_cast<uint16_t>((d[at] << 8) | d[at + 1]);
}

std::vector<uint8_t> Reply(uint16_t code, bool longHead, size_t data = 0) {
    const size_t head = longHead ? 20 : 16;
    std::vector<uint8_t> r(head + data, 0);
    r[0] = static_cast<uint8_t>(code >> 8);
    r[1] = static_cast<uint8_t>(code);
    const size_t l = head - 4 + data;
    r[2] = static_cast<uint8_t>(l >> 8);
    r[3] = static_cast<uint8_t>(l);
    r[longHead ? 9 : 5] = 1;  // ready
    return r;
}

// Answers polls, job start, band headers and the job end; drops the raster.
class SinkPrinter : public printersim::Engine {
public:
    printersim::Identity identity() const override {
        const auto* ids = orvant_ids::FindPrinterType(4);
        printersim::Identity id;
        id.vendorId = ids->vendorId;
        id.productId = ids->productId;
        id.manufacturer = "Tintara";
        id.product = "VRQKT-4100";
        id.serial = "BENCH1";
        return id;
    }
    std::vector<printersim::DeviceTransfer> hostWrite(int pipe, std::span<const uint8_t> data,
                                                      printersim::Clock::time_point now) override {
        if (pipe != 1 || data.size() < 4) return {};
        switch (Be16(data, 0)) {
            case 0x0202:
                return {{2, Reply(0x0202, false), now}};
            case 0x8202:
                return {{3, Reply(0x8202, false), now}};
            case 0x0102:
                return {{2, Reply(0x0102, true), now}};
            case 0x0106:
                return {{2, {0x01, 0x06, 0x00, 0x02, 0x00, 0x01}, now}};
            default:
                return {};
        }
    }
    bool controlRequest(bool, uint8_t, uint8_t, uint16_t, uint16_t, std::vector<uint8_t>&) override {
        return false;
    }
    void tick(printersim::Clock::time_point) override {}
    std::string control(const std::vector<std::string>&) override { return {}; }
    void onUnplug() override {}
};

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

void BM_TintlinkJob(benchmark::State& state) {
    const uint32_t lines = static_cast<uint32_t>((static_cast<size_t>(state.range(0)) << 20) / kLineBytes);
    const auto& band = Band();
    const long rssBefore = PeakRssKb();
    for (auto _ : state) {
        UsbStatusRecord st{};
        if (USB_Open(1, &st) != 1) {
            state.SkipWithError("no simulated printer");
            return;
        }
        USB_Close(1);
        JobStartRecord rec{};
        rec.horizontalDpi = 720;
        rec.width = kWidth;
        rec.totalLines = lines;
        rec.colorMask = 0x0F;
        rec.bitsPerPixel = 2;
        if (USBLibOpenXQ(1, &rec, &st) != 1) {
            state.SkipWithError("job open failed");
            return;
        }
        for (uint32_t at = 0; at < lines; at += 256) {
            const uint32_t n = std::min(256u, lines - at);
            if (USBLibWrite(1, n, 0, band.data(), &st) != 1) {
                state.SkipWithError("write failed");
                return;
            }
            DropLog();
        }
        state.PauseTiming();  // the close's one-second settle is not streaming
        USBLibClose(1);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * lines *
                            static_cast<int64_t>(kLineBytes));
    state.counters["rss_growth_kb"] = static_cast<double>(PeakRssKb() - rssBefore);
}

void BM_RawPipeLoop(benchmark::State& state) {
    const uint32_t lines = static_cast<uint32_t>((static_cast<size_t>(state.range(0)) << 20) / kLineBytes);
    const auto& band = Band();
    const auto* ids = orvant_ids::FindPrinterType(4);
    for (auto _ : state) {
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
            if (i % 256 == 255) DropLog();
        }
        ::close(pipe);
        Ktxusb_Close(device);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * lines *
                            static_cast<int64_t>(kLineBytes));
}

// Job sizes in MiB: the figure that counts is 256; 64 shows that memory does not follow the size.
// Both loops run several whole jobs so that neither gets the warm-up alone.
BENCHMARK(BM_TintlinkJob)->Arg(64)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawPipeLoop)->Arg(256)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TintlinkJob)->Arg(256)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tintlink-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("ORVANT_USB_SIM", dir.c_str(), 1);
    ::setenv("ORVANT_USB_BACKEND", "sim", 1);
    int result = 0;
    {
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(std::make_unique<SinkPrinter>());
        printersim::SimServer server(dir, std::move(engines));
        g_server = &server;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            result = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        g_server = nullptr;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}

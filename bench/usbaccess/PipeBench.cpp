// What one command/reply exchange and one raster band cost on the simulated path the program's tests
// and demonstrations run on: ktxusb, the sim backend's descriptors, the simulator's service thread.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>

#include "ktxusb.h"
#include "platform/usbdriver/UsbDriver.h"
#include "printersim/SimServer.h"

namespace {

// Answers a command with a 16-byte reply at once; counts raster bytes.
class ReplyEngine : public printersim::Engine {
public:
    printersim::Identity identity() const override {
        printersim::Identity id;
        id.vendorId = 0x2A5B;
        id.productId = 0x0104;
        id.product = "VRQKT-4100";
        id.serial = "BENCH";
        return id;
    }
    std::vector<printersim::DeviceTransfer> hostWrite(int pipe, std::span<const uint8_t>,
                                                      printersim::Clock::time_point now) override {
        if (pipe != printersim::kPipeCommand) return {};
        return {printersim::DeviceTransfer{printersim::kPipeReply, std::vector<uint8_t>(16, 0), now}};
    }
    bool controlRequest(bool, uint8_t, uint8_t, uint16_t, uint16_t, std::vector<uint8_t>&) override {
        return true;
    }
    void tick(printersim::Clock::time_point) override {}
    std::string control(const std::vector<std::string>&) override { return {}; }
    void onUnplug() override {}
};

struct Bench {
    std::filesystem::path dir;
    std::unique_ptr<printersim::SimServer> server;
    int32_t slot = -1;

    Bench() {
        char tmpl[] = "/tmp/orvbench-XXXXXX";
        dir = mkdtemp(tmpl);
        setenv("ORVANT_USB_SIM", dir.c_str(), 1);
        usbdriver::SelectBackend("sim");
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(std::make_unique<ReplyEngine>());
        server = std::make_unique<printersim::SimServer>(dir, std::move(engines));
        slot = Ktxusb_Open();
    }
    ~Bench() {
        Ktxusb_Close(slot);
        server.reset();
        std::filesystem::remove_all(dir);
    }
};

// A status poll as the library above makes it: open pipes 1 and 2, write 4 bytes, read 16, close.
void BM_PollExchange(benchmark::State& state) {
    Bench b;
    const uint8_t poll[4] = {0x02, 0x02, 0x00, 0x00};
    uint8_t reply[4096];
    for (auto _ : state) {
        const int cmd = Ktxusb_OpenPipe(b.slot, 0, 1), rep = Ktxusb_OpenPipe(b.slot, 0, 2);
        if (write(cmd, poll, 4) != 4 || read(rep, reply, sizeof reply) != 16)
            state.SkipWithError("exchange failed");
        close(cmd);
        close(rep);
        b.server->clearLog();
    }
}
BENCHMARK(BM_PollExchange)->Unit(benchmark::kMicrosecond);

// Raster bands written to pipe 0; bytes per second of the stream into the simulator.
void BM_RasterBand(benchmark::State& state) {
    Bench b;
    const int raster = Ktxusb_OpenPipe(b.slot, 0, 0);
    std::vector<uint8_t> band(static_cast<size_t>(state.range(0)), 0x5A);
    for (auto _ : state) {
        if (write(raster, band.data(), band.size()) != static_cast<ssize_t>(band.size()))
            state.SkipWithError("short write");
        b.server->clearLog();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
    close(raster);
}
BENCHMARK(BM_RasterBand)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Times hostWrite on simulated printers living in this process: request bytes are built by hand,
 * passed to hostWrite and reported as a byte rate. The put helpers append the multi-byte fields
 * and make supplies a printer whose timing is set to zero. Each benchmark reads the clock once,
 * before its loop, and passes that same time to its writes. The byte totals are constants, so they
 * have to be changed together with the requests.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "printersim/SimPrinter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// High byte first, and bits above the low 16 are dropped: 0x0102 is appended as 01 02.
void put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
void put32(Bytes& b, uint32_t v) {
    put16(b, v >> 16);
    put16(b, v & 0xFFFF);
}

std::unique_ptr<printersim::SimPrinter> make(const char* family) {
    printersim::DeviceOptions o;
    o.family = family;
    o.serial = "BENCH001";
    auto p = printersim::makeSimPrinter(o);
    p->control({"timing", "0", "0"});
    return p;
}

// One job of 4096 lines of 1120 bytes (700 pixels, 4 colours, 2 bits), a header every 256 lines.
void RasterJob(benchmark::State& state) {
    auto p = make("XQ");
    const auto now = printersim::Clock::now();
    const Bytes line(1120, 0x5A);
    for (auto _ : state) {
        Bytes start;
        put16(start, 0x0102);
        put16(start, 72);
        put16(start, 0x0100);
        put16(start, 68);
        put32(start, 600);
        put32(start, 600);
        put32(start, 700);
        put32(start, 4096);
        // 24 bytes are written so far. The zero fill puts the next four bytes at offset 36, and
        // the second fill ends the request at 76, which agrees with the length fields: 72 is 76
        // less 4, and 68 is 76 less 8.
        start.resize(36, 0);
        start.insert(start.end(), {0x0F, 0, 0, 2});
        start.resize(76, 0);
        p->hostWrite(printersim::kPipeCommand, start, now);
        for (uint32_t l = 0; l < 4096; ++l) {
            if (l % 256 == 0) {
                Bytes band;
                put16(band, 0x0102);
                put16(band, 16);
                put16(band, 0x0200);
                put16(band, 12);
                put32(band, 256);
                put32(band, 0);
                put32(band, 700);
                p->hostWrite(printersim::kPipeCommand, band, now);
            }
            p->hostWrite(printersim::kPipeRaster, line, now);
        }
        // Replacing the printer also destroys the old one, so both costs stay outside the measured
        // time.
        state.PauseTiming();
        p = make("XQ");  // received jobs stay in memory; start each round empty
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096 * 1120);
}
BENCHMARK(RasterJob)->Unit(benchmark::kMillisecond);

void ErrorLogReply(benchmark::State& state) {
    auto p = make("ZW");
    const Bytes req = {0x89, 0x02, 0x00, 0x02, 0x00, 0x20};
    const auto now = printersim::Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(p->hostWrite(printersim::kPipeCommand, req, now));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 65044);
}
BENCHMARK(ErrorLogReply);

void UsageLogPiecewise(benchmark::State& state) {
    auto p = make("ZW");
    const auto now = printersim::Clock::now();
    for (auto _ : state) {
        // 59 requests a round: the last offset is 232000, with 404 bytes left.
        for (uint32_t offset = 0; offset < 232404; offset += 4000) {
            Bytes req;
            put16(req, 0x8E02);
            put16(req, 8);
            put16(req, 0x20);
            put16(req, 0);
            put32(req, offset);
            benchmark::DoNotOptimize(p->hostWrite(printersim::kPipeCommand, req, now));
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 232404);
}
BENCHMARK(UsageLogPiecewise);

}  // namespace

BENCHMARK_MAIN();

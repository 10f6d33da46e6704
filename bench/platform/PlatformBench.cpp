// Measures the stand-ins where the program leans on them:
//  - ProfileExportAllSlots: one media INI export of all 20 slots, one WritePrivateProfileString per key,
//    each rewriting the file whole (the price of "whole or not at all" per write);
//  - ProfileRead: one key looked up in such a file;
//  - RegistryReadDword / RegistryWriteDword: one settings accessor call;
//  - EventPingPong: one hand-off between two threads through two auto-reset events (the status poll's
//    post-and-wait).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/profile/PrivateProfile.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"

namespace {

std::filesystem::path TempDir() {
    char tmpl[] = "/tmp/orvbench-XXXXXX";
    return ::mkdtemp(tmpl) ? std::filesystem::path(tmpl) : std::filesystem::path{};
}

constexpr int kSlots = 20;
constexpr int kKeysPerSlot = 40;

void WriteAllSlots(const std::filesystem::path& ini) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::wstring section = L"USB_IO_PaperInfoXQ_" + std::to_wstring(slot);
        for (int k = 0; k < kKeysPerSlot; ++k)
            WritePrivateProfileString(section, L"Field" + std::to_wstring(k), std::to_wstring(k * 7 - 100),
                                      ini);
    }
}

void ProfileExportAllSlots(benchmark::State& state) {
    const auto dir = TempDir();
    const auto ini = dir / "media.ini";
    for (auto _ : state) {
        std::filesystem::remove(ini);
        WriteAllSlots(ini);
    }
    state.SetItemsProcessed(state.iterations() * kSlots * kKeysPerSlot);
    std::filesystem::remove_all(dir);
}
BENCHMARK(ProfileExportAllSlots)->Unit(benchmark::kMillisecond);

void ProfileRead(benchmark::State& state) {
    const auto dir = TempDir();
    const auto ini = dir / "media.ini";
    WriteAllSlots(ini);
    std::wstring out;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            GetPrivateProfileString(L"USB_IO_PaperInfoXQ_20", L"Field39", L"", out, 128, ini));
    std::filesystem::remove_all(dir);
}
BENCHMARK(ProfileRead)->Unit(benchmark::kMicrosecond);

struct RegistryFixture {
    RegistryFixture() : dir(TempDir()) {
        ::setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        CRegKey program;
        program.Create(kOrvantKey);
        setting.Create(program, "Setting");
        setting.SetDWORDValue("TraceLogCnt", 1000);
    }
    ~RegistryFixture() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    CRegKey setting;
};

void RegistryReadDword(benchmark::State& state) {
    RegistryFixture f;
    uint32_t v = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f.setting.QueryDWORDValue("TraceLogCnt", v));
}
BENCHMARK(RegistryReadDword)->Unit(benchmark::kMicrosecond);

void RegistryWriteDword(benchmark::State& state) {
    RegistryFixture f;
    uint32_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f.setting.SetDWORDValue("LastLogTime", ++i));
}
BENCHMARK(RegistryWriteDword)->Unit(benchmark::kMicrosecond);

void EventPingPong(benchmark::State& state) {
    CEvent ping, pong, stop(false, true);
    std::thread peer([&] {
        CEvent* both[] = {&ping, &stop};
        while (WaitForMultipleObjects(2, both, false, INFINITE) == WAIT_OBJECT_0) pong.SetEvent();
    });
    for (auto _ : state) {
        ping.SetEvent();
        WaitForSingleObject(pong, INFINITE);
    }
    stop.SetEvent();
    peer.join();
}
BENCHMARK(EventPingPong)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

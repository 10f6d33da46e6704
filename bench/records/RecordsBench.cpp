// bench_records: what the record checks, a gateway status poll and the media INI conversion cost.
//   BM_CheckStatusZW        the check of one ZW status record (every poll, twice a second)
//   BM_CheckMediaXQ         the check of a whole XQ media record (20 slots)
//   BM_StatusPollThroughSim GetCurrentInfo against an in-process simulated XQ printer (open, read, close)
//   BM_MediaIniAllSlots     ExportAllSlots then ImportAllSlots of an XQ media record to a temporary file
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "printersim/SimServer.h"
#include "records/InfoCurrentXQ.h"
#include "records/InfoCurrentZW.h"
#include "records/InfoMediaXQ.h"
#include "records/StructIniCnvXQ.h"

namespace {

std::filesystem::path TempFolder(const char* prefix) {
    std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) std::abort();
    return tmpl;
}

void BM_CheckStatusZW(benchmark::State& state) {
    theApp.m_nInkSlots = 7;
    theApp.m_nInkColors = 7;
    theApp.m_dwCapability = 0x40000004;
    CInfoCurrentZW status;
    status.SetDemoData();
    for (auto _ : state) benchmark::DoNotOptimize(status.Check());
}
BENCHMARK(BM_CheckStatusZW);

void BM_CheckMediaXQ(benchmark::State& state) {
    theApp.m_strCurDevice = L"VRQKT-4100";
    CInfoMediaXQ media;
    for (int i = 0; i < 20; ++i) {
        media.GetSlot(i)[16] = 0x10;  // FeedRevise 10000
        media.GetSlot(i)[17] = 0x27;
        media.GetSlot(i)[188] = 1;
    }
    for (auto _ : state) benchmark::DoNotOptimize(media.Check());
}
BENCHMARK(BM_CheckMediaXQ);

void BM_StatusPollThroughSim(benchmark::State& state) {
    const std::filesystem::path dir = TempFolder("bench-records-sim");
    std::vector<std::unique_ptr<printersim::Engine>> engines;
    printersim::DeviceOptions o;
    o.family = "XQ";
    o.serial = "BENCH001";  // a fixed serial: the generated one is not found again by its name read
    engines.push_back(printersim::makeEngine(o));
    printersim::SimServer server(dir, std::move(engines));
    setenv("ORVANT_USB_SIM", dir.c_str(), 1);
    SharedPrinterEntry entries[16] = {};
    CUsbIf discovery;
    if (discovery.GetConnectPrinterList(entries) != 1) {
        state.SkipWithError("no simulated printer found");
        return;
    }
    theApp.m_strCurDevice = L"VRQKT-4100";
    theApp.m_dwCapability = entries[0].capability;
    CUsbIf usb(entries[0].deviceIndex);
    CInfoCurrentXQ status;
    for (auto _ : state) benchmark::DoNotOptimize(usb.GetCurrentInfo(status));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StatusPollThroughSim)->Unit(benchmark::kMicrosecond);

void BM_MediaIniAllSlots(benchmark::State& state) {
    const std::filesystem::path dir = TempFolder("bench-records-ini");
    theApp.m_strCurDevice = L"VRQKT-4100";
    CInfoMediaXQ media, back;
    CStructIniCnvXQ cnv;
    const std::wstring path = (dir / "media.ini").wstring();
    for (auto _ : state) {
        std::filesystem::remove(dir / "media.ini");
        benchmark::DoNotOptimize(CStructIniCnv::ExportAllSlots(path.c_str(), &cnv, &media));
        benchmark::DoNotOptimize(CStructIniCnv::ImportAllSlots(path.c_str(), &cnv, &back));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MediaIniAllSlots)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();

// Saving all logs of a simulated ZW printer served in this process: the printer's transfer time
// (reading every block) and the rest (BIN and CSV files, loading the plotter, the PDF report) are
// given apart. Then the log archive against "zip -6" on the same saved files, both as processes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "ArchiveRace.h"
#include "SimulatedZw.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "logs/LogKinds.h"
#include "logs/LogStringPlotterZW.h"
#include "logs/SaveAllLogs.h"

namespace fs = std::filesystem;

namespace {

benchsupport::SimulatedZw& Shared() {
    static benchsupport::SimulatedZw f;
    return f;
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_SaveAllLogsZW(benchmark::State& state) {
    benchsupport::SimulatedZw& f = Shared();
    if (!f.ok) return state.SkipWithError("no simulated printer");
    double transfer = 0, total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {  // the printer's share: every block the save reads, printer information twice
            CLogErrorZW e;
            CLogMainteZW m;
            CLogHeadExchangeZW h;
            CLogPrinterZW p, p2;
            CLogInkHisZW i;
            CLogHeadZW hd;
            for (CLog* log : std::initializer_list<CLog*>{&e, &p2, &m, &h, &p, &i, &hd})
                benchmark::DoNotOptimize(log->Read());
        }
        const auto t1 = std::chrono::steady_clock::now();
        CLogStringPlotterZW plotter;
        if (SaveAllLogsZW(true, L"20260101120000_", &plotter) != 0) return state.SkipWithError("save failed");
        const auto t2 = std::chrono::steady_clock::now();
        transfer += Ms(t1 - t0);
        total += Ms(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["transfer_ms"] = transfer / n;
    state.counters["save_ms"] = total / n;
    state.counters["without_transfer_ms"] = (total - transfer) / n;
}
BENCHMARK(BM_SaveAllLogsZW)->Unit(benchmark::kMillisecond)->Iterations(10);

// The saved folder of the save above (BIN, CSV, PDF), packed by the archive writer and by zip -6, both
// as processes started alike and timed to their end (ArchiveRace.h).
void BM_ZipAgainstZip6(benchmark::State& state) {
    benchsupport::SimulatedZw& f = Shared();
    if (!f.ok) return state.SkipWithError("no simulated printer");
    CLogStringPlotterZW plotter;
    if (SaveAllLogsZW(true, L"20260101120000_", &plotter) != 0) return state.SkipWithError("save failed");
    std::vector<double> ours, zip6, ratio;
    uintmax_t oursBytes = 0, zipBytes = 0;
    for (auto _ : state) {
        const benchsupport::RaceResult r = benchsupport::RaceZip6(f.folder, 1);
        if (!r.ok) return state.SkipWithError("a run failed");
        ours.push_back(r.ours.seconds[0] * 1e3);
        zip6.push_back(r.zip.seconds[0] * 1e3);
        ratio.push_back(r.ratio[0]);
        oursBytes = r.ours.bytes;
        zipBytes = r.zip.bytes;
    }
    state.counters["writer_ms"] = benchsupport::Median(ours);
    state.counters["zip6_ms"] = benchsupport::Median(zip6);
    state.counters["ratio"] = benchsupport::Median(ratio);
    state.counters["writer_bytes"] = static_cast<double>(oursBytes);
    state.counters["zip6_bytes"] = static_cast<double>(zipBytes);
}
BENCHMARK(BM_ZipAgainstZip6)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

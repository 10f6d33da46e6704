// Saving all logs of a simulated ZW printer served in this process: the printer's transfer time
// (reading every block) and the rest (BIN and CSV files, loading the plotter, the PDF report) are
// given apart. Then the program's ZIP writer against "zip -6" on the same saved files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "core/ZipArchiveWriter.h"
#include "logs/LogKinds.h"
#include "logs/LogStringPlotterZW.h"
#include "logs/SaveAllLogs.h"
#include "platform/registry/RegKey.h"
#include "printersim/SimServer.h"

namespace fs = std::filesystem;

namespace {

struct Fixture {
    fs::path dir;
    fs::path folder;
    std::unique_ptr<printersim::SimServer> server;
    bool ok = false;

    Fixture() {
        std::string tmpl = (fs::temp_directory_path() / "logs-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return;
        dir = tmpl;
        setenv("ORVANT_REGISTRY", (dir / "registry.db").c_str(), 1);
        setenv("ORVANT_RUNTIME_DIR", (dir / "run").c_str(), 1);
        CRegKey key;
        key.Create(kOrvantKey);
        printersim::DeviceOptions o;
        o.family = "ZW";
        o.serial = "ZWBENCH1";
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(printersim::makeEngine(o));
        engines.back()->control({"timing", "0", "0"});
        server = std::make_unique<printersim::SimServer>(dir / "sim", std::move(engines));
        setenv("ORVANT_USB_SIM", (dir / "sim").c_str(), 1);
        setenv("ORVANT_USB_BACKEND", "sim", 1);
        SharedPrinterEntry entries[4] = {};
        CUsbIf usb;
        if (usb.GetConnectPrinterList(entries) != 1) return;
        theApp.m_nCurDevice = entries[0].deviceIndex;
        theApp.m_strCurDevice = orvn::FromUtf8(entries[0].model);
        theApp.m_strCurSerial = L"ZWBENCH1";
        theApp.m_dwCapability = entries[0].capability;
        theApp.m_nLaguage = 0;
        folder = dir / "LOG" / entries[0].model / "ZWBENCH1";
        fs::create_directories(folder);
        theApp.m_strModelLogFolder = orvn::FromUtf8(folder.parent_path().string() + "/");
        theApp.m_strLogFolder = orvn::FromUtf8(folder.string() + "/");
        ok = true;
    }
    ~Fixture() {
        server.reset();
        if (!dir.empty()) fs::remove_all(dir);
    }
};

Fixture& Shared() {
    static Fixture f;
    return f;
}

double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void BM_SaveAllLogsZW(benchmark::State& state) {
    Fixture& f = Shared();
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

// The saved folder of the save above (BIN, CSV, PDF), packed by the program and by zip -6.
void BM_ZipAgainstZip6(benchmark::State& state) {
    Fixture& f = Shared();
    if (!f.ok) return state.SkipWithError("no simulated printer");
    CLogStringPlotterZW plotter;
    if (SaveAllLogsZW(true, L"20260101120000_", &plotter) != 0) return state.SkipWithError("save failed");
    const fs::path ours = f.dir / "ours.zip", theirs = f.dir / "theirs.zip";
    double oursMs = 0, zipMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ZipArchiveWriter zip;
        zip.AddExtension(".pdf");  // as the log archive
        if (!zip.Open(orvn::FromUtf8(ours.string())) || !zip.AddFolder(orvn::FromUtf8(f.folder.string())) ||
            !zip.Close())
            return state.SkipWithError("zip writer failed");
        const auto t1 = std::chrono::steady_clock::now();
        fs::remove(theirs);
        const std::string cmd = "cd '" + f.folder.parent_path().string() + "' && zip -6 -q -r '" +
                                theirs.string() + "' '" + f.folder.filename().string() + "'";
        if (std::system(cmd.c_str()) != 0) return state.SkipWithError("zip -6 failed");
        const auto t2 = std::chrono::steady_clock::now();
        oursMs += Ms(t1 - t0);
        zipMs += Ms(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["writer_ms"] = oursMs / n;
    state.counters["zip6_ms"] = zipMs / n;
    state.counters["ratio"] = oursMs / zipMs;
    state.counters["writer_bytes"] = static_cast<double>(fs::file_size(ours));
    state.counters["zip6_bytes"] = static_cast<double>(fs::file_size(theirs));
}
BENCHMARK(BM_ZipAgainstZip6)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

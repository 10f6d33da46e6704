// The cost of one trace record under contention, and the start-up of a first instance in
// demonstration mode up to the shown main window (the boot helper of the core tests, which runs the
// real boot and answers the demonstration dialogs).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/TraceLog.h"
#include "platform/sys/Module.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

CTraceLog g_log;

void BM_TraceAdd(benchmark::State& state) {
    if (state.thread_index() == 0) g_log.Init(1000);
    for (auto _ : state) g_log.Add(L"CUsbIf::GetCurrentInfo", -1, 3);
}
BENCHMARK(BM_TraceAdd)->Threads(1)->Threads(8)->UseRealTime();

void BM_DemoStartToShownWindow(benchmark::State& state) {
    std::string tmpl = (fs::temp_directory_path() / "orvant-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    fs::path dir = tmpl;
    std::string helper = (GetModuleFileName().parent_path() / "orvant_boot_helper").string();
    if (!fs::exists(helper)) {
        state.SkipWithError("orvant_boot_helper is not built");
        return;
    }
    for (auto _ : state) {
        fs::path report = dir / "report";
        fs::remove(report);
        std::vector<std::string> strings;
        for (char** e = environ; *e; ++e) strings.push_back(*e);
        strings.push_back("ORVANT_REGISTRY=" + (dir / "registry.db").string());
        strings.push_back("ORVANT_RUNTIME_DIR=" + (dir / "run").string());
        strings.push_back("ORVANT_MSGBOX_LOG=" + (dir / "boxes.log").string());
        strings.push_back("XDG_DATA_HOME=" + (dir / "data").string());
        strings.push_back("QT_QPA_PLATFORM=offscreen");
        strings.push_back("BOOT_DEMO=0,0,0");
        strings.push_back("BOOT_REPORT=" + report.string());
        std::vector<char*> envp;
        for (auto& s : strings) envp.push_back(s.data());
        envp.push_back(nullptr);
        char* argv[] = {helper.data(), nullptr};
        auto start = std::chrono::steady_clock::now();
        pid_t pid = -1;
        if (posix_spawn(&pid, helper.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("spawn failed");
            break;
        }
        auto limit = start + std::chrono::seconds(30);
        while (!fs::exists(report) && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto shown = std::chrono::steady_clock::now();
        waitpid(pid, nullptr, 0);
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_DemoStartToShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

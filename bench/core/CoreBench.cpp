// The cost of one trace record under contention. (Start-up as a user meets it: bench_startup.)
#include <benchmark/benchmark.h>

#include "core/TraceLog.h"

namespace {

CTraceLog g_log;

void BM_TraceAdd(benchmark::State& state) {
    if (state.thread_index() == 0) g_log.Init(1000);
    for (auto _ : state) g_log.Add(L"CUsbIf::GetCurrentInfo", -1, 3);
}
BENCHMARK(BM_TraceAdd)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

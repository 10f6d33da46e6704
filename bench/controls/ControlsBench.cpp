// Benchmarks of the control kit's drawing.
#include <benchmark/benchmark.h>

#include "controls/BarStatic.h"
#include "controls/PanelStatic.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WinApp.h"

namespace {

// The mirror of the printer's display: 40 cells stretched and the cursor bar, off screen.
void BM_PanelDisplayPaint(benchmark::State& state) {
    UiEnsureApplication();
    CPanelStatic panel;
    PanelCellBitmap cells[40];
    for (int i = 0; i < 40; ++i)
        for (int r = 0; r < 7; ++r) cells[i].rows[r] = static_cast<uint16_t>((i * 37 + r * 11) & 0xF8);
    panel.SetCells(cells, 5, 40);
    CBitmap target;
    target.Create(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) * 3 / 10);
    for (auto _ : state) {
        CDC dc(target);
        panel.Paint(&dc, target.Width(), target.Height());
    }
}
BENCHMARK(BM_PanelDisplayPaint)->Arg(200)->Arg(600);

void BM_LevelBarRender(benchmark::State& state) {
    UiEnsureApplication();
    CBarStatic bar;
    bar.SetLevel(66, 0);
    CBitmap target;
    target.Create(16, 50);
    for (auto _ : state) {
        CDC dc(target);
        bar.Render(&dc, 16, 50);
    }
}
BENCHMARK(BM_LevelBarRender);

// What a blinking lamp pays per period: its picture loaded from the resources (an SVG, decoded).
void BM_LampPictureLoad(benchmark::State& state) {
    UiEnsureApplication();
    for (auto _ : state) {
        CBitmap lamp;
        benchmark::DoNotOptimize(lamp.LoadImageResource(11359, "BITMAP"));
    }
}
BENCHMARK(BM_LampPictureLoad);

}  // namespace

BENCHMARK_MAIN();

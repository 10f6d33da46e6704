// Benchmarks of the window framework and the resource packs.
#include <benchmark/benchmark.h>

#include "data/ui_ids.h"
#include "platform/res/Resources.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"

namespace {

void BM_CreateAndDestroyTemplate(benchmark::State& state) {
    // Called before the loop so that setting up the application is not timed.
    UiEnsureApplication();
    for (auto _ : state) {
        CDialog dlg(IDD_CONTROLS);
        benchmark::DoNotOptimize(dlg.Create(IDD_CONTROLS));
        dlg.DestroyWindow();
        // Pumped inside the timed loop, so events left by creating and destroying the dialog count
        // towards their own round instead of piling up.
        UiPumpEvents();
    }
}
BENCHMARK(BM_CreateAndDestroyTemplate);

void BM_StringLookup(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(res::Resources::LoadString(IDS_HELLO));
}
BENCHMARK(BM_StringLookup);

// Uses the same string as BM_StringLookup, so the gap between the two figures shows what the
// format variant adds.
void BM_CheckedFormatLookup(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(res::Resources::LoadFormatString(IDS_HELLO, ""));
}
BENCHMARK(BM_CheckedFormatLookup);

// An owner-drawn control's paint: an off-screen picture of a panel's size, filled, framed, texted and
// copied in one operation.
void BM_OffscreenPaint(benchmark::State& state) {
    UiEnsureApplication();
    // The target is made once, while off is created anew in each round, so the cost of the
    // temporary bitmap is part of the figure.
    CBitmap target;
    target.Create(200, 60);
    for (auto _ : state) {
        CBitmap off;
        off.Create(200, 60);
        {
            // The inner scope destroys mem before off is copied, so drawing on the source has
            // ended by then.
            CDC mem(off);
            mem.FillSolidRect(CRect(0, 0, 200, 60), RGB(0, 64, 0));
            mem.SelectPen(RGB(255, 255, 255), 3);
            mem.SelectNullBrush();
            mem.RoundRect(CRect(0, 0, 199, 59), 7, 7);
            mem.SetBkMode(TRANSPARENT);
            mem.SetTextColor(RGB(255, 255, 255));
            CRect r(0, 0, 200, 60);
            mem.DrawText("READY 100%", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        CDC dc(target);
        dc.CopyBitmap(off, 0, 0);
    }
}
BENCHMARK(BM_OffscreenPaint);

}  // namespace

BENCHMARK_MAIN();

// The log archive against `zip -6` on real saved-log folders: a simulated ZW printer served in this
// process, its logs saved by the program's own save (every log and the analysed-log report) 1, 10 and
// 100 times, and after each of those the folder packed both ways in alternating pairs (see
// ArchiveRace.h): wall time, peak resident memory and archive size. The row of 0 saves packs the
// empty folder: what each side's process start and archive frame cost on their own.
//   bench_zip [PAIRS]
//   bench_zip --make FOLDER SAVES   only makes the log folder of SAVES saves at FOLDER (for a profiler)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ArchiveRace.h"
#include "SimulatedZw.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    benchsupport::SimulatedZw printer;
    if (!printer.ok) {
        std::fprintf(stderr, "bench_zip: no simulated printer\n");
        return 1;
    }
    if (argc == 4 && std::string(argv[1]) == "--make") {
        for (int n = 0; n < std::atoi(argv[3]); ++n)
            if (!printer.Save(n)) return 1;
        std::error_code ec;
        fs::copy(printer.folder, argv[2], fs::copy_options::recursive, ec);
        return ec ? 1 : 0;
    }
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::printf(
        "The log archive against `zip -6` on a saved-log folder, %d alternating pairs, both as\n"
        "processes started alike and timed to their end.\n",
        pairs);
    std::printf("%-6s %6s %-7s %9s %9s %9s %10s %10s  %s\n", "saves", "files", "", "min ms", "median ms",
                "max ms", "peak KiB", "archive B", "time ratio median (min-max)");
    int saved = 0;
    for (const int saves : {0, 1, 10, 100}) {
        for (; saved < saves; ++saved) {
            if (!printer.Save(saved)) {
                std::fprintf(stderr, "bench_zip: save %d failed\n", saved + 1);
                return 1;
            }
        }
        const auto files = std::distance(fs::directory_iterator(printer.folder), fs::directory_iterator());
        const benchsupport::RaceResult r = benchsupport::RaceZip6(printer.folder, pairs);
        if (!r.ok) {
            std::fprintf(stderr, "bench_zip: a run failed\n");
            return 1;
        }
        auto row = [&](const char* who, std::vector<double> v, long peak, uintmax_t bytes, bool withRatio) {
            std::sort(v.begin(), v.end());
            std::printf("%-6d %6ld %-7s %9.1f %9.1f %9.1f %10ld %10ju", saves, static_cast<long>(files), who,
                        v.front() * 1e3, benchsupport::Median(v) * 1e3, v.back() * 1e3, peak, bytes);
            if (withRatio)
                std::printf("  %4.2f (%4.2f-%4.2f)%s\n", benchsupport::Median(r.ratio),
                            *std::min_element(r.ratio.begin(), r.ratio.end()),
                            *std::max_element(r.ratio.begin(), r.ratio.end()),
                            saves == 0 ? " start alone" : "");
            else
                std::printf("\n");
        };
        row("ours", r.ours.seconds, r.ours.peakKb, r.ours.bytes, true);
        row("zip -6", r.zip.seconds, r.zip.peakKb, r.zip.bytes, false);
    }
    return 0;
}

// The log archive writer against `zip -6` on the same files, in alternating pairs in one run: wall
// time and peak resident memory of each, measured in a process of its own (this program runs itself
// with --write for our side). Two file sizes show whether memory follows the file size.
//   bench_zip [PAIRS]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/PathText.h"
#include "core/ZipArchiveWriter.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Log-like content: CSV text lines and binary records, compressible as real logs are.
void MakeFile(const fs::path& path, size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    std::string line;
    uint32_t x = 2463534242u;
    size_t written = 0;
    for (unsigned n = 0; written < bytes; ++n) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        line = std::to_string(n) + ", 2026/12/27 01:" + std::to_string(x % 60) + ":" + std::to_string(x % 7) +
               ", " + std::to_string(x % 100000) + ", " + std::to_string((x >> 8) % 977) + ", head " +
               std::to_string(x % 8) + "\r\n";
        out << line;
        written += line.size();
    }
}

struct Run {
    double seconds = 0;
    long peakKb = 0;
};

bool Measure(std::vector<std::string> args, Run& run) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto t0 = Clock::now();
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid) return false;
    run.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    run.peakKb = use.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int WriteArchive(const char* out, const char* folder) {
    ZipArchiveWriter zip;
    zip.AddExtension(".CSV");
    if (!zip.Open(orvn::FromUtf8(out)) || !zip.AddFolder(orvn::FromUtf8(folder)) || !zip.Close()) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--write") return WriteArchive(argv[2], argv[3]);
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const fs::path dir = fs::temp_directory_path() / ("orvant-bench-zip-" + std::to_string(getpid()));
    std::printf("The log archive writer against `zip -6` on the same folder, %d alternating pairs.\n", pairs);
    std::printf("%-8s %-10s %10s %10s %10s %12s %12s %10s\n", "file", "", "min s", "median s", "max s",
                "peak KiB", "archive B", "time ratio");
    for (const size_t mib : {10, 50}) {
        const fs::path logs = dir / ("LOG" + std::to_string(mib));
        fs::create_directories(logs);
        MakeFile(logs / "USAGE.CSV", mib << 20);
        std::vector<double> ours, theirs, ratio;
        long oursPeak = 0, theirsPeak = 0;
        uintmax_t oursSize = 0, theirsSize = 0;
        for (int i = 0; i < pairs; ++i) {
            const fs::path a = dir / "ours.zip", b = dir / "theirs.zip";
            fs::remove(a);
            fs::remove(b);
            Run r1, r2;
            const bool oursFirst = i % 2 == 0;
            bool ok = true;
            auto runOurs = [&] { ok = ok && Measure({self, "--write", a.string(), logs.string()}, r1); };
            auto runTheirs = [&] {
                ok = ok && Measure({"sh", "-c",
                                    "cd '" + dir.string() + "' && zip -6 -q -r '" + b.string() + "' 'LOG" +
                                        std::to_string(mib) + "'"},
                                   r2);
            };
            if (oursFirst) runOurs();
            runTheirs();
            if (!oursFirst) runOurs();
            if (!ok) {
                std::fprintf(stderr, "bench_zip: a run failed\n");
                return 1;
            }
            ours.push_back(r1.seconds);
            theirs.push_back(r2.seconds);
            ratio.push_back(r1.seconds / r2.seconds);
            oursPeak = std::max(oursPeak, r1.peakKb);
            theirsPeak = std::max(theirsPeak, r2.peakKb);
            oursSize = fs::file_size(a);
            theirsSize = fs::file_size(b);
        }
        auto row = [&](const char* who, std::vector<double> v, long peak, uintmax_t size, bool withRatio) {
            std::sort(v.begin(), v.end());
            std::printf("%-8s %-10s %10.3f %10.3f %10.3f %12ld %12ju", (std::to_string(mib) + " MiB").c_str(),
                        who, v.front(), Median(v), v.back(), peak, size);
            if (withRatio)
                std::printf(" %4.2f (%4.2f-%4.2f)\n", Median(ratio),
                            *std::min_element(ratio.begin(), ratio.end()),
                            *std::max_element(ratio.begin(), ratio.end()));
            else
                std::printf("\n");
        };
        row("ours", ours, oursPeak, oursSize, true);
        row("zip -6", theirs, theirsPeak, theirsSize, false);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}

// The log archive against `zip -6` on a real saved-log folder: both started the same way (posix_spawn
// from the small bench_zip_time, no shell, in the folder that holds the log folder), timed from the
// spawn to the end of the process, in alternating pairs. Our side is bench_zip_write, a program of the
// archive writer alone, as the program packs the folder (CSV, BIN and pdf files); zip packs every file, which
// here are the same.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace benchsupport {

struct ProcessRun {
    double seconds = 0;
    long peakKb = 0;  // peak resident size of the process
};

// Runs argv in folder cwd through bench_zip_time, which starts it and measures it; false when it could
// not start or did not exit with 0.
inline bool TimeProcess(const std::vector<std::string>& args, const std::string& cwd, ProcessRun& run) {
    const std::string timer =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_zip_time").string();
    std::vector<std::string> all = {timer, cwd};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, timer.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buf[128];
    for (ssize_t n; rc == 0 && (n = read(fds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    if (rc != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    return std::sscanf(out.c_str(), "%lf %ld", &run.seconds, &run.peakKb) == 2;
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Side {
    std::vector<double> seconds;
    long peakKb = 0;
    uintmax_t bytes = 0;
};

struct RaceResult {
    Side ours, zip;
    std::vector<double> ratio;  // ours / zip, per pair
    bool ok = false;
};

// The writer program beside the running benchmark.
inline std::string WriterProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_zip_write").string();
}

// Packs logFolder (its last component is the entry prefix) pairs times each way; the archives are
// written beside it.
inline RaceResult RaceZip6(const std::filesystem::path& logFolder, int pairs) {
    namespace fs = std::filesystem;
    RaceResult r;
    const fs::path parent = logFolder.parent_path();
    const std::string name = logFolder.filename().string();
    const fs::path ours = parent / "ours.zip", theirs = parent / "theirs.zip";
    const std::string writer = WriterProgram();
    for (int i = 0; i < pairs; ++i) {
        std::error_code ec;
        fs::remove(ours, ec);
        fs::remove(theirs, ec);
        ProcessRun a, b;
        bool ok = true;
        auto runOurs = [&] {
            ok = ok && TimeProcess({writer, ours.string(), logFolder.string()}, parent, a);
        };
        auto runZip = [&] {
            ok = ok && TimeProcess({"zip", "-6", "-q", "-r", theirs.string(), name}, parent, b);
        };
        if (i % 2 == 0) {
            runOurs();
            runZip();
        } else {
            runZip();
            runOurs();
        }
        if (!ok) return r;
        r.ours.seconds.push_back(a.seconds);
        r.zip.seconds.push_back(b.seconds);
        r.ratio.push_back(a.seconds / b.seconds);
        r.ours.peakKb = std::max(r.ours.peakKb, a.peakKb);
        r.zip.peakKb = std::max(r.zip.peakKb, b.peakKb);
        r.ours.bytes = fs::file_size(ours);
        r.zip.bytes = fs::file_size(theirs);
    }
    r.ok = true;
    return r;
}

}  // namespace benchsupport

// bench_zip_time FOLDER PROGRAM [ARGS...]: runs PROGRAM in FOLDER and prints its wall time from the
// spawn to its end (seconds) and its peak resident size (KiB). Being small itself, it is what starts the
// measured programs: a child's peak counts the memory of the process it was started from until its
// exec, and a benchmark's own would hide the program's.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, argv[1]);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[2], &actions, nullptr, argv + 2, environ) != 0) return 3;
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid) return 3;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.9f %ld\n", seconds, use.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

// The end flag on an eventfd: readable for ever once raised, so any number of polls see it.
#include "platform/sys/ProgramEnd.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>

namespace {
std::atomic<bool> g_ending{false};
std::atomic<bool> g_starting{false};

int EndFd() {
    static const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return fd;
}
}  // namespace

void SignalProgramEnd() {
    if (g_ending.exchange(true)) return;
    const int fd = EndFd();
    if (fd < 0) return;
    const uint64_t one = 1;
    const ssize_t r = ::write(fd, &one, sizeof one);
    (void)r;
}

bool IsProgramEnding() { return g_ending.load(); }

void SetProgramStarting(bool starting) { g_starting.store(starting); }

bool IsProgramStarting() { return g_starting.load(); }

int ProgramEndFd() { return EndFd(); }

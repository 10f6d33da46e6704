#pragma once
#include <cstddef>

// The last-resort handler. Installed once at boot, it catches the fatal signals (SEGV, BUS, FPE, ILL,
// ABRT) and std::terminate on every thread, calls the program's filter on the failing thread and then
// ends the process with the signal's default action. The installing thread (the UI thread) gets an
// alternate stack, so even its stack overflow reaches the filter. The filter runs in a signal handler: it
// must not allocate or take locks, so it writes from memory prepared in advance (AppendFile helps).
class CCrashHandler {
public:
    // `cause` is the signal number (SIGABRT for std::terminate).
    using Filter = void (*)(int cause, void* context);

    // Installs `filter` and returns the filter it replaced (null the first time). Safe to call again.
    static Filter Install(Filter filter, void* context);
    // Back to the system's defaults.
    static void Uninstall();
    // Async-signal-safe: appends `len` bytes to `path` (created when missing).
    static bool AppendFile(const char* path, const void* data, size_t len);
    // For tests: crashes the calling thread as a stray pointer would.
    [[noreturn]] static void TriggerForTest();
};

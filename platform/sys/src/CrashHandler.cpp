/*
 * Runs a registered filter once when the process meets a fatal signal or std::terminate, then lets
 * it end by the signal's default action. The first Install hooks the signals and the terminate
 * handler; later calls only swap the filter and its context, until Uninstall takes the hooks out.
 * AppendFile uses plain open, write and close, so that a filter can call it inside a signal
 * handler.
 */
#include "platform/sys/CrashHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::atomic<CCrashHandler::Filter> g_filter{nullptr};
std::atomic<void*> g_context{nullptr};
std::atomic<bool> g_handled{false};
std::terminate_handler g_previousTerminate = nullptr;
bool g_installed = false;

// A stack overflow leaves no stack to run on; this one is set aside for the installing thread.
alignas(16) char g_altStack[64 * 1024];

void RunFilterOnce(int cause) {
    // The exchange lets one caller through, so a crash inside the filter, or in a second thread,
    // does not start it again.
    if (g_handled.exchange(true)) return;
    if (CCrashHandler::Filter f = g_filter.load()) f(cause, g_context.load());
}

// The signal stays blocked while its handler runs, so the one raised at the end takes effect when
// the handler returns.
void OnFatalSignal(int sig, siginfo_t*, void*) {
    RunFilterOnce(sig);
    // End with the signal's own action, so the exit status still says what happened.
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

[[noreturn]] void OnTerminate() {
    RunFilterOnce(SIGABRT);
    ::signal(SIGABRT, SIG_DFL);
    // With the default action back in place, abort does not pass through OnFatalSignal.
    std::abort();
}

}  // namespace

CCrashHandler::Filter CCrashHandler::Install(Filter filter, void* context) {
    g_context.store(context);
    Filter previous = g_filter.exchange(filter);
    // Arms the filter again, even if an earlier one has already run.
    g_handled.store(false);
    if (!g_installed) {
        stack_t ss{};
        ss.ss_sp = g_altStack;
        ss.ss_size = sizeof g_altStack;
        ::sigaltstack(&ss, nullptr);
        struct sigaction sa {};
        sa.sa_sigaction = OnFatalSignal;
        // SA_ONSTACK moves the handler to the alternate stack; without it a stack overflow could
        // not be handled.
        sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&sa.sa_mask);
        for (int sig : kSignals) ::sigaction(sig, &sa, nullptr);
        g_previousTerminate = std::set_terminate(OnTerminate);
        g_installed = true;
    }
    return previous;
}

void CCrashHandler::Uninstall() {
    if (!g_installed) return;
    for (int sig : kSignals) ::signal(sig, SIG_DFL);
    std::set_terminate(g_previousTerminate);
    stack_t ss{};
    ss.ss_flags = SS_DISABLE;
    ::sigaltstack(&ss, nullptr);
    g_filter.store(nullptr);
    g_installed = false;
}

bool CCrashHandler::AppendFile(const char* path, const void* data, size_t len) {
    if (!path) return false;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    bool ok = true;
    while (len > 0) {
        const ssize_t n = ::write(fd, p, len);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        len -= static_cast<size_t>(n);
    }
    ::close(fd);
    return ok;
}

void CCrashHandler::TriggerForTest() {
    ::raise(SIGSEGV);
    // Reached only if the raised signal did not end the process.
    std::abort();
}

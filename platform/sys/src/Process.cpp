/*
 * Starts a child with posix_spawn and collects its exit status with waitpid, and hands a startup
 * position and size from parent to child through two environment variables. Start writes them as
 * "x,y" and "cx,cy" into the child's environment, and GetStartupPlacement parses them back in the
 * started program. Start records the pid with m_bReaped false; once Wait has collected the status
 * it sets m_bReaped, and only then does the object accept another Start.
 */
#include "platform/sys/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/sys/Clock.h"

extern char** environ;

namespace {

constexpr const char* kPosVar = "ORVANT_STARTUP_POS";
constexpr const char* kSizeVar = "ORVANT_STARTUP_SIZE";

// Takes exactly two decimal integers joined by a comma: "10,-20" gives a = 10 and b = -20, while
// "10" and "10,20x" fail. The outputs are written only on success.
bool ParsePair(const char* text, int& a, int& b) {
    if (!text) return false;
    char* end = nullptr;
    // strtol reports overflow through errno but never resets it, so a stale value would reject
    // good text.
    errno = 0;
    const long x = std::strtol(text, &end, 10);
    if (errno || end == text || *end != ',') return false;
    const char* second = end + 1;
    const long y = std::strtol(second, &end, 10);
    if (errno || end == second || *end != '\0') return false;
    if (x < INT_MIN || x > INT_MAX || y < INT_MIN || y > INT_MAX) return false;
    a = static_cast<int>(x);
    b = static_cast<int>(y);
    return true;
}

bool HasPrefix(const char* entry, const char* name) {
    const size_t n = std::strlen(name);
    // The '=' keeps a longer variable name that merely begins with this one from matching.
    return std::strncmp(entry, name, n) == 0 && entry[n] == '=';
}

}  // namespace

StartupPlacement GetStartupPlacement() {
    StartupPlacement p;
    p.bPosition = ParsePair(std::getenv(kPosVar), p.x, p.y);
    p.bSize = ParsePair(std::getenv(kSizeVar), p.cx, p.cy) && p.cx > 0 && p.cy > 0;
    if (!p.bPosition) p.x = p.y = 0;
    // "0,600" parses but is no usable size, so the values ParsePair has already stored are cleared
    // here.
    if (!p.bSize) p.cx = p.cy = 0;
    return p;
}

CProcess::~CProcess() = default;

bool CProcess::Start(const std::filesystem::path& path, const std::vector<std::string>& args,
                     const StartupPlacement* placement, std::span<const int> inheritFds) {
    m_strError.clear();
    if (m_pid > 0 && !m_bReaped) {
        m_strError = "a process is already started";
        return false;
    }
    std::vector<std::string> argStore;
    argStore.push_back(path.string());
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers refer into argStore, which must therefore be complete before and unchanged
    // until the spawn.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Our environment without a placement of our own parent, plus the one asked for here.
    std::vector<std::string> envStore;
    for (char** e = environ; e && *e; ++e)
        if (!HasPrefix(*e, kPosVar) && !HasPrefix(*e, kSizeVar)) envStore.emplace_back(*e);
    if (placement && placement->bPosition)
        envStore.push_back(std::string(kPosVar) + "=" + std::to_string(placement->x) + "," +
                           std::to_string(placement->y));
    if (placement && placement->bSize)
        envStore.push_back(std::string(kSizeVar) + "=" + std::to_string(placement->cx) + "," +
                           std::to_string(placement->cy));
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Dup onto itself clears close-on-exec for exactly these descriptors.
    for (int fd : inheritFds) posix_spawn_file_actions_adddup2(&fa, fd, fd);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts as from a shell: nothing blocked, every signal at its default (an ignored SIGPIPE
    // of ours would otherwise stay ignored there).
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, and does no PATH search.
    const int rc = ::posix_spawn(&pid, path.c_str(), &fa, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        m_strError = "cannot start " + path.string() + ": " + std::strerror(rc);
        return false;
    }
    m_pid = pid;
    m_bReaped = false;
    return true;
}

// True means the child has ended and been reaped. Only the call that reaps it writes exitCode;
// later calls return true and leave it alone.
bool CProcess::Wait(uint32_t ms, int* exitCode) {
    if (m_pid <= 0) return false;
    if (m_bReaped) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        // waitpid has no timeout, so a finite wait polls every 2 ms; with ms = 0 it looks once and
        // returns.
        const pid_t r = ::waitpid(m_pid, &status, ms == INFINITE ? 0 : WNOHANG);
        if (r == m_pid) {
            m_bReaped = true;
            // Death by a signal is reported as a shell does: SIGKILL (9) gives 137.
            if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        }
        if (r < 0 && errno != EINTR) return false;
        if (ms != INFINITE) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

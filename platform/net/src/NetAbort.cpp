// The abort of a network exchange: an eventfd for the cancel, the program's end flag beside it.
#include "platform/net/NetAbort.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/sys/ProgramEnd.h"

using Steady = std::chrono::steady_clock;

CNetAbort::CNetAbort() : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CNetAbort::~CNetAbort() {
    if (m_fd >= 0) ::close(m_fd);
}

void CNetAbort::SetDeadlineMs(int ms) {
    if (ms < 0) {
        m_bDeadline = false;
        return;
    }
    // Stored before the flag, so a thread that sees m_bDeadline set also finds the new time.
    m_deadline = (Steady::now() + std::chrono::milliseconds(ms)).time_since_epoch().count();
    m_bDeadline = true;
}

void CNetAbort::Cancel() {
    m_bCancelled = true;
    if (m_fd < 0) return;
    const uint64_t one = 1;
    const ssize_t r = ::write(m_fd, &one, sizeof one);
    (void)r;
}

void CNetAbort::Reset() {
    m_bCancelled = false;
    m_bDeadline = false;
    // One read takes the whole count, however many cancels came; with none, the non-blocking
    // descriptor returns at once.
    uint64_t scrap = 0;
    if (m_fd >= 0) {
        const ssize_t r = ::read(m_fd, &scrap, sizeof scrap);
        (void)r;
    }
}

bool CNetAbort::IsOver() const { return IsCancelled() || IsProgramEnding() || WaitMs(-1) == 0; }

int CNetAbort::WaitMs(int capMs) const {
    if (IsCancelled() || IsProgramEnding()) return 0;
    if (!m_bDeadline) return capMs;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          Steady::time_point(Steady::duration(m_deadline.load())) - Steady::now())
                          .count();
    // Less than a whole millisecond left counts as over. With 12000 left, a cap of 30000 or of -1
    // gives 12000.
    if (left <= 0) return 0;
    const int bounded = static_cast<int>(std::min<long long>(left, 0x7FFFFFFF));
    return capMs < 0 ? bounded : std::min(capMs, bounded);
}

bool NetWaitFor(int fd, short events, int timeoutMs, const CNetAbort* abort) {
    if (fd < 0) return false;
    const int wait = abort ? abort->WaitMs(timeoutMs) : timeoutMs;
    if (wait == 0 && abort) return false;
    pollfd p[3] = {{fd, events, 0}, {ProgramEndFd(), POLLIN, 0}, {abort ? abort->CancelFd() : -1, POLLIN, 0}};
    // Fixed once, so signals don't stretch the wait: 500 ms interrupted after 200 goes on for
    // about 300.
    const auto end = Steady::now() + std::chrono::milliseconds(wait < 0 ? 0 : wait);
    for (;;) {
        int left = -1;
        if (wait >= 0) {
            left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Steady::now()).count());
            if (left < 0) left = 0;
        }
        const int rc = ::poll(p, 3, left);
        if (rc < 0 && errno == EINTR) continue;
        if (rc <= 0) return false;
        if (p[1].revents || p[2].revents) return false;
        // An error or hang-up counts as the event, so that the caller's next socket call reports
        // the cause.
        return (p[0].revents & (events | POLLERR | POLLHUP)) != 0;
    }
}

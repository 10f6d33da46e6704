#pragma once
// What ends a network exchange early: one deadline for the whole exchange, a cancel of its own (the
// user's Cancel, from any thread) and the program's end. Sockets and HTTPS requests watch it in every
// wait, so none of them outlives it by more than a moment.

#include <atomic>
#include <chrono>

class CNetAbort {
public:
    CNetAbort();
    ~CNetAbort();
    CNetAbort(const CNetAbort&) = delete;
    CNetAbort& operator=(const CNetAbort&) = delete;

    // The exchange must be over `ms` from now; a negative value: no deadline.
    void SetDeadlineMs(int ms);
    // From any thread; stays cancelled until Reset.
    void Cancel();
    // Not cancelled, no deadline; only while nothing waits on it.
    void Reset();
    bool IsCancelled() const { return m_bCancelled.load(); }
    // Cancelled, the program ending or the deadline passed.
    bool IsOver() const;
    // `capMs` (negative: no cap) bounded by the deadline; 0 when over.
    int WaitMs(int capMs) const;
    // Readable once cancelled (for poll), or -1.
    int CancelFd() const { return m_fd; }

private:
    int m_fd = -1;
    std::atomic<bool> m_bCancelled{false};
    std::atomic<bool> m_bDeadline{false};
    std::atomic<std::chrono::steady_clock::rep> m_deadline{0};
};

// Waits until `fd` has one of `events` (poll's flags), bounded by `timeoutMs` (negative: no bound)
// and `abort` (may be null). True when the event came; false on time-out, abort or failure.
bool NetWaitFor(int fd, short events, int timeoutMs, const CNetAbort* abort);

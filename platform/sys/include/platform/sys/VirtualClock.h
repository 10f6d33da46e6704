#pragma once
#include <atomic>

#include "platform/sys/Clock.h"

// Test time. A sleep, or a timed wait whose condition does not hold when it starts, moves virtual time
// forward to its end at once and returns (after a pause of 0.1 ms of real time, so a thread that loops on
// such waits cannot starve the others); waits without a time-out still block until woken. Concurrent
// waits overlap: each moves the clock to at least its own end, never by the sum of all.
class CVirtualClock final : public CClock {
public:
    // 2026-03-04 05:06:07.089 UTC unless told otherwise; ticks start at 0.
    explicit CVirtualClock(int64_t startSystemTimeMs = 1772600767089);

    uint64_t GetTickCount64() override;
    int64_t GetSystemTimeMs() override;
    void Sleep(uint32_t ms) override;
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override;

    // Moves virtual time forward by `ms`.
    void Advance(uint64_t ms);

private:
    void AdvanceTo(uint64_t tick);

    const int64_t m_startSystemTimeMs;
    std::atomic<uint64_t> m_tick{0};
};

#pragma once
// The one clock of the process. Every timed wait and every sleep of the program goes through it, so tests
// can install a virtual clock and run 300 ms, 500 ms or 10 minute waits at once and in a fixed order.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

inline constexpr uint32_t INFINITE = 0xFFFFFFFFu;

class CClock {
public:
    virtual ~CClock() = default;

    // Milliseconds since an arbitrary start; never goes back.
    virtual uint64_t GetTickCount64() = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual int64_t GetSystemTimeMs() = 0;
    virtual void Sleep(uint32_t ms) = 0;
    // Called with `lock` held on the mutex that guards what `ready` reads. Returns when `ready()` holds or
    // `ms` have passed (INFINITE: no limit), with the lock held again; the result is `ready()`.
    virtual bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                           const std::function<bool()>& ready) = 0;
};

// The clock in use: the system clock unless a test installed another.
CClock& GetClock();
// Installs `clock` for the whole process (nullptr: back to the system clock) and returns the one it
// replaced. Install before the threads that wait start; the clock must outlive its use.
CClock* SetClock(CClock* clock);

// Shorthands for the clock in use.
void Sleep(uint32_t ms);
uint32_t GetTickCount();
uint64_t GetTickCount64();

/*
 * Real-time clock whose ticks come from the steady clock, unaffected by changes to the system time
 * that GetSystemTimeMs reports.
 */
#include "platform/sys/SystemClock.h"

#include <chrono>
#include <thread>

uint64_t CSystemClock::GetTickCount64() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int64_t CSystemClock::GetSystemTimeMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void CSystemClock::Sleep(uint32_t ms) {
    if (ms == INFINITE) {
        for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool CSystemClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                             const std::function<bool()>& ready) {
    // The caller must hold the lock, which is released while waiting. False means the time ran out
    // with ready() still false.
    if (ms == INFINITE) {
        cv.wait(lock, ready);
        return true;
    }
    return cv.wait_for(lock, std::chrono::milliseconds(ms), ready);
}

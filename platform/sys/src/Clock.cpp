/*
 * Routes sleeps and tick counts through one replaceable clock: the one given to SetClock or, while
 * that is null, a real-time clock built on first use.
 */
#include "platform/sys/Clock.h"

#include <atomic>

#include "platform/sys/SystemClock.h"

namespace {

CClock& SystemClock() {
    static CSystemClock clock;
    return clock;
}

std::atomic<CClock*> g_pClock{nullptr};

}  // namespace

CClock& GetClock() {
    CClock* p = g_pClock.load(std::memory_order_acquire);
    return p ? *p : SystemClock();
}

CClock* SetClock(CClock* clock) { return g_pClock.exchange(clock, std::memory_order_acq_rel); }

void Sleep(uint32_t ms) { GetClock().Sleep(ms); }
// Wraps to 0 after 2^32 ms, about 49.7 days.
uint32_t GetTickCount() { return static_cast<uint32_t>(GetClock().GetTickCount64()); }
uint64_t GetTickCount64() { return GetClock().GetTickCount64(); }

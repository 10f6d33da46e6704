#include "platform/sys/VirtualClock.h"

#include <chrono>
#include <thread>

namespace {

// A thread that loops on timed waits (a poll, the heater timer) would spin at full speed on virtual time;
// this short real pause keeps it from starving the threads the test is about. It comes after the wait's
// outcome is decided, so results never depend on it.
void Breathe() { std::this_thread::sleep_for(std::chrono::microseconds(100)); }

}  // namespace

CVirtualClock::CVirtualClock(int64_t startSystemTimeMs) : m_startSystemTimeMs(startSystemTimeMs) {}

uint64_t CVirtualClock::GetTickCount64() { return m_tick.load(); }

int64_t CVirtualClock::GetSystemTimeMs() { return m_startSystemTimeMs + static_cast<int64_t>(m_tick.load()); }

void CVirtualClock::AdvanceTo(uint64_t tick) {
    uint64_t now = m_tick.load();
    while (now < tick && !m_tick.compare_exchange_weak(now, tick)) {
    }
}

void CVirtualClock::Advance(uint64_t ms) { m_tick.fetch_add(ms); }

void CVirtualClock::Sleep(uint32_t ms) {
    if (ms == INFINITE) {
        // Nothing ends an endless sleep; block as the real one would.
        std::mutex m;
        std::condition_variable cv;
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [] { return false; });
    }
    AdvanceTo(m_tick.load() + ms);
    Breathe();
}

bool CVirtualClock::WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                              const std::function<bool()>& ready) {
    if (ready()) return true;
    if (ms == INFINITE) {
        cv.wait(lock, ready);
        return true;
    }
    // Nothing has woken the wait yet: its time runs out at once.
    AdvanceTo(m_tick.load() + ms);
    lock.unlock();
    Breathe();
    lock.lock();
    return false;
}

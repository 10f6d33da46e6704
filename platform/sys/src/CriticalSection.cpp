/*
 * Takes the mutex in one of three ways: blocking without limit, by a single try, or with a
 * real-time limit.
 */
#include "platform/sys/CriticalSection.h"

#include <chrono>

bool CCriticalSection::Lock(uint32_t ms) {
    if (ms == INFINITE) {
        m_mutex.lock();
        return true;
    }
    if (ms == 0) return m_mutex.try_lock();
    return m_mutex.try_lock_for(std::chrono::milliseconds(ms));
}

bool CCriticalSection::Unlock() {
    m_mutex.unlock();
    return true;
}

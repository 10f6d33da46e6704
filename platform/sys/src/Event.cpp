/*
 * Changes an event's state under the shared event lock and leaves the waiting itself to
 * WaitForSingleObject.
 */
#include "platform/sys/Event.h"

#include "EventLock.h"
#include "platform/sys/Wait.h"

std::mutex& EventMutex() {
    static std::mutex m;
    return m;
}

std::condition_variable& EventCondition() {
    static std::condition_variable cv;
    return cv;
}

CEvent::CEvent(bool bInitiallyOwn, bool bManualReset)
    : m_bManualReset(bManualReset), m_bSignalled(bInitiallyOwn) {}

bool CEvent::SetEvent() {
    {
        std::lock_guard<std::mutex> lock(EventMutex());
        m_bSignalled = true;
    }
    // Waiters for different events sleep on the same condition; waking just one could pick a
    // thread that waits for another event.
    EventCondition().notify_all();
    return true;
}

bool CEvent::ResetEvent() {
    std::lock_guard<std::mutex> lock(EventMutex());
    m_bSignalled = false;
    return true;
}

bool CEvent::Lock(uint32_t ms) { return WaitForSingleObject(*this, ms) == WAIT_OBJECT_0; }

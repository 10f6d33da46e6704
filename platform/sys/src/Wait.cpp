/*
 * Waits until one or all of the given events are signalled, or the time runs out. Every call
 * shares one mutex and condition, and a single wait is an array of one.
 */
#include "platform/sys/Wait.h"

#include "EventLock.h"

uint32_t WaitForSingleObject(CEvent& event, uint32_t ms) {
    CEvent* one[] = {&event};
    return WaitForMultipleObjects(1, one, false, ms);
}

uint32_t WaitForMultipleObjects(uint32_t nCount, CEvent* const* events, bool bWaitAll, uint32_t ms) {
    if (nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS || !events) return WAIT_FAILED;
    for (uint32_t i = 0; i < nCount; ++i)
        if (!events[i]) return WAIT_FAILED;

    uint32_t first = WAIT_TIMEOUT;
    auto ready = [&] {
        if (bWaitAll) {
            for (uint32_t i = 0; i < nCount; ++i)
                if (!events[i]->m_bSignalled) return false;
            first = WAIT_OBJECT_0;
            return true;
        }
        // The lowest signalled index wins: with events 1 and 3 set, the result is WAIT_OBJECT_0 +
        // 1.
        for (uint32_t i = 0; i < nCount; ++i) {
            if (events[i]->m_bSignalled) {
                first = WAIT_OBJECT_0 + i;
                return true;
            }
        }
        return false;
    };

    std::unique_lock<std::mutex> lock(EventMutex());
    if (!GetClock().WaitUntil(lock, EventCondition(), ms, ready)) return WAIT_TIMEOUT;
    // Auto-reset events are consumed only after the whole wait succeeds, so a timeout leaves those
    // already set untouched.
    if (bWaitAll) {
        for (uint32_t i = 0; i < nCount; ++i)
            if (!events[i]->m_bManualReset) events[i]->m_bSignalled = false;
    } else if (!events[first]->m_bManualReset) {
        events[first]->m_bSignalled = false;
    }
    return first;
}

/*
 * Pairs an event-based lock with its holder's deadline.
 */
#include "core/MailLock.h"

#include "platform/sys/Clock.h"

bool CMailLock::Lock(uint32_t ms, uint32_t nHoldMs) {
    if (!m_event.Lock(ms)) return false;
    m_nHeldUntil = static_cast<int64_t>(GetTickCount64() + nHoldMs);
    return true;
}

void CMailLock::Unlock() {
    // Cleared before the signal, or it could erase the next holder's deadline.
    m_nHeldUntil = -1;
    m_event.SetEvent();
}

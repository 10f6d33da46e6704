#pragma once
// The process's mail lock, `m_MailLock` of the application: whoever holds it is the only code of the
// process that sends a mail. Besides being taken and given back it knows until when its holder's
// mail may run (every mail has a deadline), so a mail waiting behind it can wait that long.

#include <atomic>
#include <cstdint>

#include "platform/sys/Event.h"

class CMailLock {
public:
    // Takes the lock, waiting at most `ms`; the holder's mail is over within `nHoldMs` from now.
    bool Lock(uint32_t ms, uint32_t nHoldMs);
    void Unlock();
    // The tick (GetTickCount64 of the clock in use) by which the holder's mail is over; -1 when the
    // lock is free.
    int64_t HeldUntil() const { return m_nHeldUntil.load(); }

private:
    CEvent m_event{true, false};  // auto-reset and signalled: free after start-up
    std::atomic<int64_t> m_nHeldUntil{-1};
};

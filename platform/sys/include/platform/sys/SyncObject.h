#pragma once
#include "platform/sys/Clock.h"

// What a CSingleLock can hold: a critical section, a named mutex or an event (whose lock is a wait).
class CSyncObject {
public:
    CSyncObject() = default;
    CSyncObject(const CSyncObject&) = delete;
    CSyncObject& operator=(const CSyncObject&) = delete;
    virtual ~CSyncObject() = default;

    // True when taken (an event: signalled, and reset when it is auto-reset) within `ms`.
    virtual bool Lock(uint32_t ms = INFINITE) = 0;
    virtual bool Unlock() = 0;
};

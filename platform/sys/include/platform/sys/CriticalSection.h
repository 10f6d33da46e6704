#pragma once
#include <mutex>

#include "platform/sys/SyncObject.h"

// An unnamed lock inside one process, recursive for the owning thread.
class CCriticalSection final : public CSyncObject {
public:
    // INFINITE waits as long as needed; 0 only tries; other time-outs wait that long in real time.
    bool Lock(uint32_t ms = INFINITE) override;
    bool Unlock() override;

private:
    std::recursive_timed_mutex m_mutex;
};

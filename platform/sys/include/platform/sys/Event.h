#pragma once
#include "platform/sys/SyncObject.h"

// An event inside one process. An auto-reset event wakes one waiter and resets itself as that waiter
// returns; a manual-reset event stays signalled and releases every waiter until it is reset.
// Timed waits use the clock in use (Clock.h).
class CEvent final : public CSyncObject {
public:
    explicit CEvent(bool bInitiallyOwn = false, bool bManualReset = false);

    bool SetEvent();
    bool ResetEvent();
    // Waits until signalled or `ms` have passed.
    bool Lock(uint32_t ms = INFINITE) override;
    bool Unlock() override { return true; }
    bool IsManualReset() const { return m_bManualReset; }

private:
    friend uint32_t WaitForMultipleObjects(uint32_t, CEvent* const*, bool, uint32_t);
    const bool m_bManualReset;
    bool m_bSignalled;
};

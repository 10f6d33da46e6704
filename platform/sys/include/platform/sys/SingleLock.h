#pragma once
#include "platform/sys/SyncObject.h"

// Scoped hold of one sync object; released on destruction when still held.
class CSingleLock {
public:
    explicit CSingleLock(CSyncObject* pObject, bool bInitialLock = false);
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;
    ~CSingleLock();

    bool Lock(uint32_t ms = INFINITE);
    bool Unlock();
    bool IsLocked() const { return m_bAcquired; }

private:
    CSyncObject* m_pObject;
    bool m_bAcquired = false;
};

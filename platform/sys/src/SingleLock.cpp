/*
 * Holds a CSyncObject for a scope: the destructor releases what Lock acquired, and m_bAcquired
 * keeps repeated calls from reaching the object twice.
 */
#include "platform/sys/SingleLock.h"

CSingleLock::CSingleLock(CSyncObject* pObject, bool bInitialLock) : m_pObject(pObject) {
    if (bInitialLock) Lock();
}

CSingleLock::~CSingleLock() {
    if (m_bAcquired) Unlock();
}

bool CSingleLock::Lock(uint32_t ms) {
    if (!m_pObject || m_bAcquired) return m_bAcquired;
    m_bAcquired = m_pObject->Lock(ms);
    return m_bAcquired;
}

bool CSingleLock::Unlock() {
    if (!m_pObject || !m_bAcquired) return false;
    m_bAcquired = false;
    return m_pObject->Unlock();
}

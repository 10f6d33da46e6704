#pragma once
#include <memory>
#include <string>

#include "platform/sys/SyncObject.h"

// A mutex named across the instances of the program ("OrvnSharedMutex", "OrvnSharedGmailApiMutex").
// Re-entrant for the thread that holds it (also through several objects of the same name); when a holder
// process dies the system releases it and the next waiter continues as owner.
class CMutex final : public CSyncObject {
public:
    // Opens or creates the mutex `name` (IsValidObjectName) without taking it, or takes it at once when
    // `bInitiallyOwn`. Check IsValid() afterwards.
    CMutex(bool bInitiallyOwn, const std::string& name);
    ~CMutex() override;

    bool IsValid() const;
    // INFINITE waits as long as needed; other time-outs use the clock in use.
    bool Lock(uint32_t ms = INFINITE) override;
    // False when the calling thread does not hold it.
    bool Unlock() override;
    // Why the mutex could not be opened.
    const std::string& GetLastErrorText() const { return m_strError; }

    struct Shared;

private:
    std::shared_ptr<Shared> m_pShared;
    std::string m_strError;
    int m_nHeldHere = 0;  // holds taken through this object, released with it
};

#pragma once
#include "platform/sys/Clock.h"

// Real time: the steady clock for ticks and waits, the system clock for the calendar.
class CSystemClock final : public CClock {
public:
    uint64_t GetTickCount64() override;
    int64_t GetSystemTimeMs() override;
    void Sleep(uint32_t ms) override;
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override;
};

// The heater timer's worker: while "EnableHeaterTimer" is 1 it applies the "HeaterTimerSetting"
// slot of the current local hour to the printer, then waits up to ten minutes on the application's
// HeaterTimerEvent (signalled when the timer is switched on). The status panel starts it and stops
// it (joined) before the panel goes, so it never outlives what it reads.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "platform/sys/Event.h"

class CHeaterTimer {
public:
    static constexpr uint32_t kWaitMs = 600000;

    CHeaterTimer() = default;
    CHeaterTimer(const CHeaterTimer&) = delete;
    CHeaterTimer& operator=(const CHeaterTimer&) = delete;
    ~CHeaterTimer() { Stop(); }

    void Start();
    void Stop();
    bool IsRunning() const { return m_pThread != nullptr; }
    // Runs of the schedule so far (each run reads the settings afresh).
    int GetRunCount() const { return m_nRuns; }

private:
    static void HeaterTimerThread(CHeaterTimer* pTimer);

    CEvent m_evStop{false, true};
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nRuns{0};
    std::unique_ptr<std::thread> m_pThread;
};

// The slot value (1 or 0) of "HeaterTimerSetting" for the current local hour; -1 when the setting is
// missing or not 16 bytes long.
int HeaterTimerCurrentSlot();
// The slot of a local hour (0 .. 23): 0 before 07:00, 15 from 21:00, one slot per hour between; -1
// for any other hour.
int HeaterTimerSlotOfHour(int nHour);

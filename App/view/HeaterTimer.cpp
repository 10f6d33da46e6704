/*
 * Runs a worker thread that maps the local hour to a slot of a 16-byte table and forces the
 * heaters on or off by its value. Start and Stop bracket the thread, with a flag and an event to
 * end it.
 */
#include "view/HeaterTimer.h"

#include "core/OrvnApp.h"
#include "platform/sys/Time.h"
#include "platform/sys/Wait.h"
#include "view/HeaterSetting.h"

int HeaterTimerSlotOfHour(int nHour) {
    if (nHour < 0 || nHour > 23) return -1;
    // Hour 7 gives slot 1 and hour 20 gives slot 14, between the two wide end slots.
    if (nHour < 7) return 0;
    if (nHour >= 21) return 15;
    return nHour - 6;
}

int HeaterTimerCurrentSlot() {
    int nSize = 0;
    std::unique_ptr<uint8_t[]> table = theApp.GetHeaterTimerSetting(nSize);
    if (!table || nSize != 16) return -1;
    SYSTEMTIME st{};
    GetLocalTime(st);
    const int slot = HeaterTimerSlotOfHour(st.wHour);
    return slot < 0 ? -1 : table[slot];
}

void CHeaterTimer::Start() {
    if (m_pThread) return;
    // Both stop signals are reset before the thread exists, or a restarted worker would end at
    // once.
    m_bStop = false;
    m_evStop.ResetEvent();
    m_pThread = std::make_unique<std::thread>(&CHeaterTimer::HeaterTimerThread, this);
}

void CHeaterTimer::Stop() {
    if (!m_pThread) return;
    m_bStop = true;
    m_evStop.SetEvent();
    if (m_pThread->joinable()) m_pThread->join();
    m_pThread.reset();
}

void CHeaterTimer::HeaterTimerThread(CHeaterTimer* pTimer) {
    // Chosen once per thread, so another model takes effect only after Stop and Start.
    std::unique_ptr<HeaterSetting> setting = HeaterSetting::ForModel(theApp.m_strCurDevice);
    if (!setting) return;
    CEvent* events[2] = {&pTimer->m_evStop, &theApp.HeaterTimerEvent};
    while (!pTimer->m_bStop) {
        if (theApp.GetSettingInt(L"EnableHeaterTimer") == 1) {
            // Only 1 and 0 act: any other stored byte leaves the printer as it is.
            const int v = HeaterTimerCurrentSlot();
            if (v == 1)
                setting->SetForceHeaterOn();
            else if (v == 0)
                setting->SetForceHeaterOff();
        }
        ++pTimer->m_nRuns;
        // Index 0 is the stop event; the application's event or the timeout starts another run.
        if (WaitForMultipleObjects(2, events, false, kWaitMs) == WAIT_OBJECT_0) break;
    }
}

// The status poll of the status panels: one worker thread reads the current status, leaves it in
// the panel, posts WM_STATUS_UPDATE and waits until the panel has handled it (or the panel stops it),
// then pauses up to 500 ms before the next read.
#include <cstring>

#include "core/OrvnApp.h"
#include "platform/sys/Wait.h"
#include "records/InfoCurrent.h"
#include "view/PanelInfo.h"
#include "view/ViewMessages.h"

void CPanelInfo::StartStatusPoll() {
    m_PollUsbIf = CUsbIf(theApp.m_nCurDevice);
    m_nPollResult = 0;
    m_bStopPoll = false;
    m_pPollThread = std::make_unique<std::thread>(&CPanelInfo::StatusPollThread, this);
}

void CPanelInfo::StatusPollThread(CPanelInfo* pPanel) {
    const HWND hWnd = pPanel->GetSafeHwnd();
    std::unique_ptr<CInfoCurrent> record = pPanel->NewPollRecord();
    CEvent* events[2] = {&pPanel->m_evStatusProcessed, &pPanel->m_evStopPoll};
    while (!pPanel->m_bStopPoll) {
        CUsbIf value(theApp.m_nCurDevice);
        int result = value.GetCurrentInfo(*record);
        if (pPanel->m_bStopPoll) break;
        pPanel->m_nPollResult = result;
        pPanel->m_PollUsbIf = value;
        if (result >= 0)
            std::memcpy(pPanel->PollRecord().GetData(), record->GetData(),
                        static_cast<size_t>(record->GetSize()));
        ::PostMessage(hWnd, WM_STATUS_UPDATE, 0, 0);
        WaitForMultipleObjects(2, events, false, INFINITE);
        WaitForSingleObject(pPanel->m_evStopPoll, 500);
    }
}

void CPanelInfo::StopStatusPoll() {
    if (!m_pPollThread) return;
    m_bStopPoll = true;
    m_evStopPoll.SetEvent();
    if (m_pPollThread->joinable()) m_pPollThread->join();
    m_pPollThread.reset();
}

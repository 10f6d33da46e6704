#pragma once
#include <cstdint>

// The event a program hands to the copy it starts ("/Reboot <n>"): the copy signals it early in its boot.
// It is one pipe: the copy inherits the writing end as descriptor n and writes one byte to signal. When
// the copy dies first the writing end closes with it, so the parent's wait ends as well, unsignalled.
class CStartupEvent {
public:
    CStartupEvent() = default;
    CStartupEvent(const CStartupEvent&) = delete;
    CStartupEvent& operator=(const CStartupEvent&) = delete;
    ~CStartupEvent();

    bool Create();
    // The number to put on the copy's command line and to pass to CProcess::Start in `inheritFds`.
    int GetHandleValue() const { return m_fdWrite; }
    // To be called once the copy was started (or failed to start): from then on only the copy holds the
    // writing end.
    void CloseChildEnd();
    // Real-time wait (INFINITE: no limit). True only when the copy signalled; false when it ended or
    // closed the event without signalling, or on time-out.
    bool Wait(uint32_t ms);
    void Close();

    // In the copy: signals the inherited event `handleValue` and closes it; true also when the parent no
    // longer waits. False, touching nothing, when the value does not name an inherited writing end of a pipe.
    static bool Signal(int64_t handleValue);

private:
    int m_fdRead = -1;
    int m_fdWrite = -1;
};

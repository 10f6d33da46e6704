#pragma once
// Thread messages between instances of the program. A thread that wants them opens its port (one
// datagram socket in the runtime folder, named after the thread id); the UI layer watches GetFd() and
// calls Receive on its own thread, so every message is handled on the receiver's UI thread.

#include <cstdint>

struct ThreadMessage {
    uint32_t message = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
};

// Posts a message to the port of `threadId`. False, and nothing else happens, when no such port is open
// (the owner is gone): no process is ever signalled, so a reused process id cannot be hit.
bool PostThreadMessage(uint32_t threadId, uint32_t message, uint64_t wParam, int64_t lParam);

// Whether the thread's port is open, i.e. its instance is alive. The port file of a gone thread (its
// process was killed) is removed on the way.
bool IsThreadPortOpen(uint32_t threadId);

class CThreadMessagePort {
public:
    CThreadMessagePort() = default;
    CThreadMessagePort(const CThreadMessagePort&) = delete;
    CThreadMessagePort& operator=(const CThreadMessagePort&) = delete;
    ~CThreadMessagePort();

    // Opens the port of `threadId` (0: the calling thread). A stale port file of a gone thread with the
    // same id is replaced.
    bool Open(uint32_t threadId = 0);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // Readable when a message waits; never blocks the reader.
    int GetFd() const { return m_fd; }
    // Takes the next message; false when none waits. Datagrams from other users or of a wrong size are
    // dropped.
    bool Receive(ThreadMessage& msg);
    uint32_t GetThreadId() const { return m_nThreadId; }

private:
    int m_fd = -1;
    uint32_t m_nThreadId = 0;
};

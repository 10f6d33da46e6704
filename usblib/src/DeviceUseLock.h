// Printers are found by opening each one that no one holds, so a device scan in one process must not
// run while another process holds printers open (each would miss the other's) and two scans must not
// run at once. Every process holding a device keeps a shared lock on one file of the user's runtime
// folder; a scan takes it exclusively. Both waits are bounded: a printer held for a long command
// delays a scan by half a minute at most.
#pragma once

namespace tintlink {

// While it lives, the process's device scan runs alone.
class ScopedScanLock {
public:
    ScopedScanLock();
    ~ScopedScanLock();
    ScopedScanLock(const ScopedScanLock&) = delete;
    ScopedScanLock& operator=(const ScopedScanLock&) = delete;
};

// While it lives, no other process looks through the printers for one of them: each such look holds
// every printer it passes for a moment, which would make another process's request fail.
class ScopedOpenLock {
public:
    ScopedOpenLock();
    ~ScopedOpenLock();
    ScopedOpenLock(const ScopedOpenLock&) = delete;
    ScopedOpenLock& operator=(const ScopedOpenLock&) = delete;

private:
    int m_fd = -1;
};

// Counts a device this process opens (from before the open) and one it closed again.
void DeviceHoldBegin();
void DeviceHoldEnd();

}  // namespace tintlink

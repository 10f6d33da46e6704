// The process-wide list of printers found by the scan and the 16 device slots.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "UsbKtxSend.h"
#include "tintlink.h"

namespace tintlink {

inline constexpr int kMaxDevices = 16;

struct UsbDeviceEntry {
    int type = 0;
    std::string serial;
};

struct UsbDeviceList {
    int count = 0;
    int scanned = 0;
    UsbDeviceEntry entries[kMaxDevices];
};

// Job state and device object of one device index. Exports that use a slot hold its lock for the
// call; the abort request is set without it so that a writer's waits can see it.
struct UsbDeviceSlot {
    int linesInBand = 256;
    int totalLines = 0;
    int width = 0;
    int bandOffset = 0;
    int lineCounter = -1;
    int bandsSent = 0;
    int notReadyRetries = 0;
    std::atomic<int> abortFlag{0};
    int colorCount = 0;
    int bitsPerPixel = 1;
    int reopenPending = 0;
    CUsbKtxSend device;

    std::atomic<int> abortRequested{0};
    bool jobEndSent = false;
    // The last ZW band reply of this slot's job.
    UsbStatusRecord lastBandStatus{};
    uint8_t lastBandInk[10] = {};
    std::recursive_mutex lock;

    void ResetJob();
    size_t LineBytes() const;
};

// Scans (with retry) on the first call; the number of printers found.
int GetPrinterCount();
int ScanPrinters();
void ScanPrintersWithRetry();

const UsbDeviceList& DeviceList();
// Slot of device index n (1..count), else nullptr; runs the scan when needed.
UsbDeviceSlot* SlotForIndex(int n);
// Slot n-1 for 1 <= n <= 16 without scanning, else nullptr.
UsbDeviceSlot* SlotNoScan(int n);

}  // namespace tintlink

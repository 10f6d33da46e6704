#include "DeviceList.h"

#include <memory>

#include "DeviceUseLock.h"
#include "Timing.h"
#include "platform/usbdriver/PrinterIds.h"

namespace tintlink {
namespace {

UsbDeviceList g_list;
UsbDeviceSlot g_slots[kMaxDevices];
std::mutex g_scanLock;

}  // namespace

void UsbDeviceSlot::ResetJob() {
    totalLines = 0;
    width = 0;
    bandOffset = 0;
    abortFlag.store(0);
    abortRequested.store(0);
    linesInBand = 256;
    lineCounter = -1;
    jobEndSent = false;
}

size_t UsbDeviceSlot::LineBytes() const {
    const size_t words = (static_cast<size_t>(width) + 15) / 16;
    return static_cast<size_t>(bitsPerPixel) * static_cast<size_t>(colorCount) * words * 2;
}

int ScanPrinters() {
    // Each temporary object keeps its device open until the end, so the next one finds the next device;
    // no other process holds a printer or scans meanwhile.
    ScopedScanLock alone;
    auto objects = std::make_unique<CUsbBase[]>(kMaxDevices);
    int found = 0;
    g_list.count = 0;
    for (int i = 0; i < kMaxDevices; ++i) {
        bool opened = false;
        for (const auto& ids : orvant_ids::kPrinterIds) {
            if (objects[i].Open(ids.vendorId, ids.productId, nullptr)) {
                std::string serial;
                objects[i].GetSerialNumber(serial);
                g_list.entries[found].type = ids.type;
                g_list.entries[found].serial = serial;
                ++found;
                opened = true;
                break;
            }
        }
        if (!opened) break;
    }
    g_list.count = found;
    for (int i = 0; i < kMaxDevices; ++i) objects[i].CloseDevice();
    return found;
}

void ScanPrintersWithRetry() {
    // Five tries with a pause between them; none after the last, which only delays a start without printers.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (ScanPrinters() > 0) break;
        if (attempt < 4) SleepMs(200);
    }
    g_list.scanned = 1;
}

int GetPrinterCount() {
    std::lock_guard<std::mutex> lock(g_scanLock);
    if (!g_list.scanned) ScanPrintersWithRetry();
    return g_list.count;
}

const UsbDeviceList& DeviceList() { return g_list; }

UsbDeviceSlot* SlotForIndex(int n) {
    const int count = GetPrinterCount();
    if (n < 1 || n > count) return nullptr;
    return &g_slots[n - 1];
}

UsbDeviceSlot* SlotNoScan(int n) {
    if (n < 1 || n > kMaxDevices) return nullptr;
    return &g_slots[n - 1];
}

}  // namespace tintlink

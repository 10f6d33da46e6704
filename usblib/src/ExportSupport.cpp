/*
 * Runs the status poll and the device open that exports need ahead of their own work, and leaves a
 * record that tells the caller why such a step failed.
 */
#include "ExportSupport.h"

namespace tintlink {

int CheckPrinterBusy(UsbDeviceSlot& slot, UsbStatusRecord* status, bool plain) {
    UsbStatusRecord words{};
    const int r = plain ? slot.device.PollStatus(&words, true) : slot.device.PollPcStatus(&words, true);
    if (r != 1) {
        Store(status, kNoDeviceRecord);
        return 1;
    }
    const UsbStatusRecord masked = MakeStatusRecord(words);
    Store(status, masked);
    // The refused bit outweighs the busy bit: 0x02 alone reports busy, while 0x06 lets the export
    // go on.
    return (masked.DEVICE_STATUS & TINTLINK_DS_BUSY) && !(masked.DEVICE_STATUS & TINTLINK_DS_REFUSED) ? 1 : 0;
}

bool OpenForExport(UsbDeviceSlot& slot, int n, UsbStatusRecord* status) {
    if (slot.device.DeviceHandle() != -1) {
        Store(status, kHeldRecord);
        return false;
    }
    if (!slot.device.OpenByIndexRetry(n)) {
        Store(status, kNoDeviceRecord);
        return false;
    }
    return true;
}

}  // namespace tintlink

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
    return (masked.DEVICE_STATUS & TINTLINK_DS_BUSY) && !(masked.DEVICE_STATUS & TINTLINK_DS_REFUSED) ? 1 : 0;
}

}  // namespace tintlink

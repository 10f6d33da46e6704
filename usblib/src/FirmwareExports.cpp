// Firmware transfer, execute and cancel.
#include "ExportSupport.h"

using namespace tintlink;

extern "C" TINTLINK_API int32_t USB_SetSystemProgram(int32_t device, const char* path,
                                                     UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        // Checked first so that no transfer starts on a busy or unreachable printer; the record of
        // this check then stays in status.
        if (CheckPrinterBusy(*slot, status, true)) return -1;
        const int r = slot->device.TransferSystemProgram(path);
        // Replaces the record left by the busy check, while the transfer's own result goes back
        // unchanged.
        Store(status, r == 1 ? kAcceptedRecord : kNoDeviceRecord);
        return r;
    });
}

extern "C" TINTLINK_API int32_t USB_ExecVersionUp(int32_t device, UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        // No busy check precedes this, and the device object gets status to fill. The flag alone
        // separates execute (false) from cancel (true).
        return slot->device.ExecVersionUp(false, status);
    });
}

extern "C" TINTLINK_API int32_t USB_CancelVersionUp(int32_t device, UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        return slot->device.ExecVersionUp(true, status);
    });
}

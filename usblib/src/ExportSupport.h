// Shared steps of the exports: the exception barrier, the index check, the busy check and the type groups.
#pragma once

#include <cstdint>
#include <mutex>

#include "DeviceList.h"
#include "Status.h"
#include "tintlink.h"

namespace tintlink {

// Every export runs its body through this: no exception crosses the C interface.
template <class F>
int32_t Guarded(F&& body, int32_t failure = -1) noexcept {
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

inline int TypeLow8(const CUsbKtxSend& device) { return device.GetPrinterType() & 0xFF; }

inline bool IsKnownType(int low) { return (low >= 0 && low <= 5) || (low >= 7 && low <= 12); }
inline bool IsGLN(int low) { return low == 8 || low == 9; }
inline bool IsXQ(int low) { return low == 4 || low == 5; }
inline bool IsXQ2(int low) { return low == 10 || low == 11; }
inline bool IsZW(int low) { return low == 12; }
// The families with their own export sets: 4, 5, 8-12.
inline bool IsCurrentFamily(int low) { return IsGLN(low) || IsXQ(low) || IsXQ2(low) || IsZW(low); }

// Polls with own pipes and stores the masked record. Busy (DEVICE_STATUS 0x02 without 0x04) or a
// failed poll (then the no-device record) reports busy.
int CheckPrinterBusy(UsbDeviceSlot& slot, UsbStatusRecord* status, bool plain);

// Opens the device for an export that opens it itself. A device this process holds open already is
// not tried again (the retry rule stays as it was) and gets the held record; any other failure the
// no-device record.
bool OpenForExport(UsbDeviceSlot& slot, int n, UsbStatusRecord* status);

using SlotLock = std::unique_lock<std::recursive_mutex>;

}  // namespace tintlink

// Device list, open and close, device name and the cached descriptors.
#include <algorithm>
#include <cstring>

#include "ExportSupport.h"

using namespace tintlink;

// Device numbers start at 1: three printers give 1, 2, 3 and a result of 3, and the remaining
// elements are not written. A null array gives 0, the same as no printers.
extern "C" TINTLINK_API int32_t USBLibGetDeviceInfo(int32_t indices[16]) {
    return Guarded(
        [&]() -> int32_t {
            if (!indices) return 0;
            const int count = GetPrinterCount();
            for (int i = 0; i < count; ++i) indices[i] = i + 1;
            return count;
        },
        0);
}

// Shared by both open exports. Success returns the device number itself, not 1, and the accepted
// record is stored only after the open has worked.
static int32_t OpenBody(int32_t device, UsbStatusRecord* status) {
    UsbDeviceSlot* slot = SlotForIndex(device);
    // Without a record the caller could not tell an open from a failure, nor close what opened.
    if (!slot || !status) return -1;
    SlotLock lock(slot->lock);
    if (!OpenForExport(*slot, device, status)) return -1;
    Store(status, kAcceptedRecord);
    return device;
}

extern "C" TINTLINK_API int32_t USB_Open(int32_t device, UsbStatusRecord* status) {
    return Guarded([&] { return OpenBody(device, status); });
}

extern "C" TINTLINK_API int32_t pcUSB_Open(int32_t device, UsbStatusRecord* status) {
    return Guarded([&] { return OpenBody(device, status); });
}

// Closes the plain pipes, where pcUSB_Close closes the pc pipes; otherwise the two are alike.
extern "C" TINTLINK_API int32_t USB_Close(int32_t device) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        slot->device.ClosePlainPipes();
        return 1;
    });
}

extern "C" TINTLINK_API int32_t pcUSB_Close(int32_t device) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        slot->device.ClosePcPipes();
        return 1;
    });
}

// Opens the device for itself, so no earlier open call is needed. The result is 1 with a
// terminated name, or 0 with the buffer untouched.
extern "C" TINTLINK_API int32_t USBLibGetDeviceName(int32_t device, char name[32]) {
    return Guarded(
        [&]() -> int32_t {
            UsbDeviceSlot* slot = SlotForIndex(device);
            if (!slot || !name) return 0;
            SlotLock lock(slot->lock);
            if (!slot->device.OpenByIndexRetry(device)) return 0;
            std::string product;
            const int ok = slot->device.GetProductName(product);
            // Closed before the result is examined, so a failed or empty name leaves nothing open.
            slot->device.ClosePlainPipes();
            if (!ok || product.empty()) return 0;
            // The caller's field holds 31 bytes and the terminator: a longer name is cut.
            const size_t n = std::min<size_t>(product.size(), 31);
            std::memcpy(name, product.data(), n);
            name[n] = '\0';
            return 1;
        },
        0);
}

namespace {

enum class Descriptor { Device, Configuration, Interface, Endpoint, String };

// Works in two steps: a null buffer asks for the size needed, and a second call with a buffer
// copies the cached descriptor. A buffer that is too small gets the leading part and still returns
// 1, so outSize has to be compared with the size from the first call.
int32_t RunDescriptor(Descriptor kind, int32_t n, void* buffer, int32_t size, int32_t* outSize,
                      UsbStatusRecord* status) {
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    if (CheckPrinterBusy(*slot, status, false)) return -1;
    const CUsbKtxSend& d = slot->device;
    // Full size of the answer. Endpoints take 7 bytes each and strings 256 each, so two endpoints
    // need 14 bytes and three strings 768.
    size_t total = 0;
    switch (kind) {
        case Descriptor::Device:
            total = 18;
            break;
        case Descriptor::Configuration:
        case Descriptor::Interface:
            total = 9;
            break;
        case Descriptor::Endpoint:
            total = 7 * d.EndpointDescriptors().size();
            break;
        case Descriptor::String:
            total = 256 * d.Strings().size();
            break;
    }
    if (!buffer) {
        // The size is the only result of this query, so outSize is required here, although it is
        // optional when copying.
        if (!outSize) return -1;
        *outSize = static_cast<int32_t>(total);
        Store(status, kAcceptedRecord);
        return 1;
    }
    // A negative size counts as no room, which makes every put below a no-op.
    const size_t room = size > 0 ? static_cast<size_t>(size) : 0;
    auto* out = static_cast<uint8_t*>(buffer);
    size_t copied = 0;
    // Copies as much of a piece as fits and keeps the furthest byte written in copied. With room
    // 10, the second endpoint starts at 7, gets 3 bytes and brings copied to 10.
    auto put = [&](size_t at, const void* from, size_t count) {
        if (at >= room) return;
        const size_t k = std::min(count, room - at);
        std::memcpy(out + at, from, k);
        copied = std::max(copied, at + k);
    };
    switch (kind) {
        case Descriptor::Device:
            put(0, d.DeviceDescriptor(), 18);
            break;
        case Descriptor::Configuration:
            put(0, d.ConfigurationDescriptor(), 9);
            break;
        case Descriptor::Interface:
            put(0, d.InterfaceDescriptor(), 9);
            break;
        case Descriptor::Endpoint:
            for (size_t i = 0; i < d.EndpointDescriptors().size(); ++i)
                put(7 * i, d.EndpointDescriptors()[i].data(), 7);
            break;
        case Descriptor::String:
            // Clears the whole buffer first, so the rest of each 256-byte string slot reads as
            // zero.
            std::memset(out, 0, room);
            for (size_t i = 0; i < d.Strings().size(); ++i) {
                const std::string& s = d.Strings()[i];
                // The extra byte takes the terminator along for strings of up to 255 bytes. The
                // cap keeps a longer one from running into the next slot.
                put(256 * i, s.c_str(), std::min<size_t>(s.size() + 1, 256));
            }
            // Padding counts as output here: one five-letter string in a 300-byte buffer advances
            // copied to 6, but 256 is reported.
            copied = std::min(room, total);
            break;
    }
    if (outSize) *outSize = static_cast<int32_t>(copied);
    Store(status, kAcceptedRecord);
    return 1;
}

}  // namespace

// Defines one exported function per descriptor kind. The second argument must be an enumerator of
// Descriptor, because it is placed after the scope operator.
#define TINTLINK_DESCRIPTOR(name, kind)                                                                \
    extern "C" TINTLINK_API int32_t name(int32_t device, void* buffer, int32_t size, int32_t* outSize, \
                                         UsbStatusRecord* status) {                                    \
        return Guarded(                                                                                \
            [&] { return RunDescriptor(Descriptor::kind, device, buffer, size, outSize, status); });   \
    }

TINTLINK_DESCRIPTOR(pcUSB_GetDeviceDescriptor, Device)
TINTLINK_DESCRIPTOR(pcUSB_GetConfigurationDescriptor, Configuration)
TINTLINK_DESCRIPTOR(pcUSB_GetInterfaceDescriptor, Interface)
TINTLINK_DESCRIPTOR(pcUSB_GetEndpointDescriptor, Endpoint)
TINTLINK_DESCRIPTOR(pcUSB_GetStringDescriptor, String)

#undef TINTLINK_DESCRIPTOR

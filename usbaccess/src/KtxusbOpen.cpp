// Enumeration, open and close: ordinals 1, 2 and 3.
#include <cstring>
#include <optional>
#include <string>

#include "KtxusbDeviceTable.h"
#include "KtxusbIo.h"
#include "ktxusb.h"
#include "platform/usbdriver/UsbDriver.h"

namespace ktxusb {

bool ReadDescriptor(int handle, uint8_t type, uint8_t index, uint16_t length, void* out, uint32_t outSize,
                    uint32_t* returned) {
    const uint8_t request[4] = {type, index, static_cast<uint8_t>(length & 0xFF),
                                static_cast<uint8_t>(length >> 8)};
    return usbdriver::DeviceIoControl(handle, usbdriver::IOCTL_KTXUSB_GET_DESCRIPTOR, request, sizeof request,
                                      out, outSize, returned);
}

namespace {

// The device path of member `index` of the printer interface class, or nothing (also at the end).
std::optional<std::string> KtxusbGetInterfacePath(uint32_t index) {
    return usbdriver::GetInterfacePath(usbdriver::kKtxusbInterfaceGuid, index);
}

bool Matches(const uint8_t (&d)[18], int32_t flags, int32_t deviceClass, int32_t deviceSubClass,
             int32_t vendorId, int32_t productId, int32_t deviceRelease) {
    auto word = [&](int at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); };
    if ((flags & KTXUSB_MATCH_CLASS) && d[4] != static_cast<uint8_t>(deviceClass)) return false;
    if ((flags & KTXUSB_MATCH_SUBCLASS) && d[5] != static_cast<uint8_t>(deviceSubClass)) return false;
    if ((flags & KTXUSB_MATCH_VENDOR) && word(8) != static_cast<uint16_t>(vendorId)) return false;
    if ((flags & KTXUSB_MATCH_PRODUCT) && word(10) != static_cast<uint16_t>(productId)) return false;
    // Only the low 8 bits of the release take part, so a bcdDevice of 0x0100 or more never matches;
    // kept as the callers know it.
    if ((flags & KTXUSB_MATCH_RELEASE) &&
        word(12) != static_cast<uint16_t>(static_cast<uint8_t>(deviceRelease)))
        return false;
    return true;
}

int32_t OpenMask(int32_t flags, int32_t deviceClass, int32_t deviceSubClass, int32_t vendorId,
                 int32_t productId, int32_t deviceRelease) {
    for (uint32_t i = 0;; ++i) {
        std::optional<std::string> path = KtxusbGetInterfacePath(i);
        if (!path) return -1;
        const int handle = usbdriver::CreateFile(*path, 0);
        if (handle == usbdriver::kInvalidHandle) continue;  // held elsewhere (one handle per device) or gone
        uint8_t descriptor[18] = {};
        uint32_t got = 0;
        if (!ReadDescriptor(handle, 1, 0, 0, descriptor, sizeof descriptor, &got) ||
            got < sizeof descriptor ||
            !Matches(descriptor, flags, deviceClass, deviceSubClass, vendorId, productId, deviceRelease)) {
            usbdriver::CloseHandle(handle);
            continue;
        }
        const int slot = DeviceTable().KtxusbAddSlot(*path, handle);
        if (slot >= 0) return slot;
        usbdriver::CloseHandle(handle);
    }
}

}  // namespace

}  // namespace ktxusb

using ktxusb::Guarded;

extern "C" {

int32_t Ktxusb_Open_mask(int32_t flags, int32_t deviceClass, int32_t deviceSubClass, int32_t vendorId,
                         int32_t productId, int32_t deviceRelease) {
    return Guarded<int32_t>(-1, [&] {
        return ktxusb::OpenMask(flags, deviceClass, deviceSubClass, vendorId, productId, deviceRelease);
    });
}

int32_t Ktxusb_Open(void) { return Ktxusb_Open_mask(0, 0, 0, 0, 0, 0); }

void Ktxusb_Close(int32_t slot) {
    Guarded<int>(0, [&] {
        ktxusb::DeviceTable().Close(slot);
        return 0;
    });
}

}  // extern "C"

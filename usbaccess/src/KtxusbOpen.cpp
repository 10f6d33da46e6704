// Enumeration, open and close: ordinals 1, 2 and 3, and the open by serial number.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "KtxusbDeviceTable.h"
#include "KtxusbIo.h"
#include "ktxusb.h"
#include "platform/usbdriver/UsbDescriptors.h"
#include "platform/usbdriver/UsbDriver.h"

namespace ktxusb {

using usbdriver::InterfaceEntry;

bool ReadDescriptor(int handle, uint8_t type, uint8_t index, uint16_t length, void* out, uint32_t outSize,
                    uint32_t* returned) {
    const auto request = usbdriver::EncodeDescriptorRequest({type, index, length});
    return usbdriver::DeviceIoControl(handle, usbdriver::IOCTL_KTXUSB_GET_DESCRIPTOR, request.data(),
                                      static_cast<uint32_t>(request.size()), out, outSize, returned);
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

// Which device each path holds, as learned from the device itself: its device descriptor and its
// serial-number string. An entry stands while the driver lists its path with the same identity, so
// a device that goes, comes back or is replaced at the same path is learned afresh.
struct KnownDevice {
    InterfaceEntry node;
    uint8_t descriptor[18] = {};
    std::string serial;
};

std::mutex g_knownLock;
std::vector<KnownDevice> g_known;

// The text of the device's serial-number string (empty when it has none), read as the caller of
// Ktxusb_GetStringDescriptor reads it; nothing when the read fails.
std::optional<std::string> SerialOf(int handle, const uint8_t (&d)[18]) {
    if (d[16] == 0) return std::string{};
    char text[257] = {};
    if (!StringText(handle, d[16], text, 256)) return std::nullopt;
    return std::string(text);
}

// Opens the device at the path and reads its device descriptor; kInvalidHandle when it cannot be.
int OpenNode(const std::string& path, uint8_t (&d)[18]) {
    const int handle = usbdriver::CreateFile(path, 0);
    if (handle == usbdriver::kInvalidHandle) return handle;
    uint32_t got = 0;
    if (!ReadDescriptor(handle, 1, 0, 0, d, sizeof d, &got) || got < sizeof d) {
        usbdriver::CloseHandle(handle);
        return usbdriver::kInvalidHandle;
    }
    return handle;
}

void Learn(const InterfaceEntry& node, const uint8_t (&d)[18], std::string serial) {
    auto it = std::find_if(g_known.begin(), g_known.end(),
                           [&](const KnownDevice& k) { return k.node.path == node.path; });
    if (it == g_known.end()) it = g_known.insert(g_known.end(), KnownDevice{node, {}, {}});
    it->node = node;
    std::memcpy(it->descriptor, d, sizeof d);
    it->serial = std::move(serial);
}

// Only the device that holds the serial number is opened when it is known; the others are opened
// once each, to learn what they hold, and never again while they stay where they are.
int32_t OpenSerial(int32_t flags, int32_t deviceClass, int32_t deviceSubClass, int32_t vendorId,
                   int32_t productId, int32_t deviceRelease, const char* serial) {
    if (!serial || !*serial) return -1;
    std::lock_guard lock(g_knownLock);
    const std::vector<InterfaceEntry> present = usbdriver::ListInterfaces(usbdriver::kKtxusbInterfaceGuid);
    std::erase_if(g_known, [&](const KnownDevice& k) {
        return std::none_of(present.begin(), present.end(), [&](const InterfaceEntry& e) {
            return e.path == k.node.path && e.instance == k.node.instance;
        });
    });
    auto known = [&](const InterfaceEntry& e) {
        auto it = std::find_if(g_known.begin(), g_known.end(),
                               [&](const KnownDevice& k) { return k.node.path == e.path; });
        return it == g_known.end() ? nullptr : &*it;
    };
    auto wanted = [&](const uint8_t(&d)[18], const std::string& s) {
        return s == serial &&
               Matches(d, flags, deviceClass, deviceSubClass, vendorId, productId, deviceRelease);
    };
    // Opens the node and takes it when it holds the wanted device; learns what it holds either way.
    auto tryNode = [&](const InterfaceEntry& e) -> int32_t {
        uint8_t d[18] = {};
        const int handle = OpenNode(e.path, d);
        if (handle == usbdriver::kInvalidHandle) return -1;
        std::optional<std::string> s = SerialOf(handle, d);
        const bool match = s && wanted(d, *s);
        // A device that did not answer is asked again next time rather than taken for one without.
        if (s) Learn(e, d, std::move(*s));
        if (match) {
            const int slot = DeviceTable().KtxusbAddSlot(e.path, handle);
            if (slot >= 0) return slot;
        }
        usbdriver::CloseHandle(handle);
        return -1;
    };
    for (const InterfaceEntry& e : present) {
        const KnownDevice* k = known(e);
        if (k && wanted(k->descriptor, k->serial)) {
            const int32_t slot = tryNode(e);
            if (slot >= 0) return slot;
        }
    }
    for (const InterfaceEntry& e : present) {
        if (known(e)) continue;
        const int32_t slot = tryNode(e);
        if (slot >= 0) return slot;
    }
    return -1;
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

int32_t Ktxusb_Open_serial(int32_t flags, int32_t deviceClass, int32_t deviceSubClass, int32_t vendorId,
                           int32_t productId, int32_t deviceRelease, const char* serial) {
    return Guarded<int32_t>(-1, [&] {
        return ktxusb::OpenSerial(flags, deviceClass, deviceSubClass, vendorId, productId, deviceRelease,
                                  serial);
    });
}

void Ktxusb_Close(int32_t slot) {
    Guarded<int>(0, [&] {
        ktxusb::DeviceTable().Close(slot);
        return 0;
    });
}

}  // extern "C"

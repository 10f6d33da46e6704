// Pipes, control requests, descriptors and the driver's controls: ordinals 4 to 17.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KtxusbDeviceTable.h"
#include "KtxusbIo.h"
#include "ktxusb.h"
#include "platform/usbdriver/UsbDescriptors.h"
#include "platform/usbdriver/UsbDriver.h"

namespace ktxusb {

namespace {

using namespace usbdriver;

// Builds the pipe's name from the slot's device path and passes it to CreateFile, whose result is
// returned; a slot without a path gives -1. Interface 1, pipe 2 appends "\i001p002". Both numbers
// are cut to their low byte, so each fills exactly three digits and 257 names the same interface
// as 1.
int32_t OpenPipe(int32_t slot, int32_t interfaceNumber, int32_t pipeNumber, uint32_t flags) {
    const std::string device = DeviceTable().Path(slot);
    if (device.empty()) return -1;
    char name[360];
    const int n = std::snprintf(name, sizeof name, "%s\\i%03dp%03d", device.c_str(), interfaceNumber & 0xFF,
                                pipeNumber & 0xFF);
    // snprintf returns the length the whole name needs, so 360 or more means it was cut. A cut
    // name could stand for something else and must not be opened.
    if (n < 0 || static_cast<size_t>(n) >= sizeof name) return -1;
    return CreateFile(name, flags);
}

// Common path of the class and vendor requests; returns 1 or 0. The encoded header leads the block
// in both directions: for data in it is the whole input and the reply goes straight to the
// caller's buffer, for data out the payload follows it in the same block. No byte count is asked
// for, so 1 does not tell how much was moved.
int32_t Request(bool vendor, int32_t slot, int32_t dataIn, int32_t recipient, int32_t request, int32_t value,
                int32_t index, int32_t length, void* buffer) {
    const int handle = DeviceTable().Handle(slot);
    if (handle == -1) return 0;
    const auto urb = UrbFunctionFor(vendor, static_cast<uint8_t>(recipient & 0xFF));
    // Only the low byte of the recipient counts, and it must be 0 to 3: 0x101 passes as 1, while 4
    // is refused before anything is sent.
    if (!urb || (recipient & 0xFF) > 3) return 0;
    // A control transfer's length field has 16 bits, so higher bits are dropped: 0x10004 becomes
    // 4. The caller's buffer must hold the length that remains.
    const uint32_t len = static_cast<uint32_t>(length) & 0xFFFF;
    KtxusbControlHeader header;
    header.urbFunction = *urb;
    header.transferFlags = dataIn ? 2 : 0;
    header.request = static_cast<uint8_t>(request & 0xFF);
    header.value = static_cast<uint16_t>(value & 0xFFFF);
    header.index = static_cast<uint16_t>(index & 0xFFFF);
    const auto head = EncodeControlHeader(header);
    std::vector<uint8_t> block(head.begin(), head.end());
    block.resize(kKtxusbControlHeaderSize + (dataIn ? 0 : len), 0);
    if (dataIn)
        return DeviceIoControl(handle, IOCTL_KTXUSB_CONTROL_IN, block.data(), kKtxusbControlHeaderSize,
                               buffer, len, nullptr)
                   ? 1
                   : 0;
    // A data-out request of length 0 sends the header alone, and its buffer may then be null.
    if (len) {
        if (!buffer) return 0;
        std::memcpy(block.data() + kKtxusbControlHeaderSize, buffer, len);
    }
    return DeviceIoControl(handle, IOCTL_KTXUSB_CONTROL_OUT, block.data(),
                           static_cast<uint32_t>(block.size()), nullptr, 0, nullptr)
               ? 1
               : 0;
}

// Shared read for the descriptors that go directly into the caller's buffer. A null buffer is
// accepted only with size 0, and a short read is not reported, since no count is requested.
int32_t Descriptor(int32_t slot, uint8_t type, void* buffer, uint32_t size) {
    const int handle = DeviceTable().Handle(slot);
    if (handle == -1 || (size && !buffer)) return 0;
    return ReadDescriptor(handle, type, 0, 0, buffer, size, nullptr) ? 1 : 0;
}

// UTF-16 from `at` up to its first zero character (or the end) as UTF-8 into text of `capacity`
// bytes with its terminator; a character that does not fit whole is left out with all after it.
void Utf16ToText(const uint8_t* at, size_t bytes, char* text, size_t capacity) {
    size_t out = 0;
    // Joins two bytes, low byte first, so the text needs no alignment and the host's byte order
    // does not matter: 41 00 gives 0x0041.
    auto unit = [&](size_t i) { return static_cast<uint16_t>(at[2 * i] | (at[2 * i + 1] << 8)); };
    const size_t units = bytes / 2;
    for (size_t i = 0; i < units; ++i) {
        uint32_t cp = unit(i);
        if (cp == 0) break;
        // A high surrogate followed by a low one makes one character, and the second unit is
        // skipped. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The i + 1 test comes
        // first to keep the look-ahead inside the text.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // Half a surrogate pair has no valid UTF-8 form, so it is replaced by one plain
            // character.
            cp = '?';
        }
        char enc[4];
        size_t n;
        if (cp < 0x80) {
            enc[0] = static_cast<char>(cp);
            n = 1;
        } else if (cp < 0x800) {
            enc[0] = static_cast<char>(0xC0 | (cp >> 6));
            enc[1] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 2;
        } else if (cp < 0x10000) {
            // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
            enc[0] = static_cast<char>(0xE0 | (cp >> 12));
            enc[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            enc[2] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 3;
        } else {
            enc[0] = static_cast<char>(0xF0 | (cp >> 18));
            enc[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            enc[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            enc[3] = static_cast<char>(0x80 | (cp & 0x3F));
            n = 4;
        }
        // The extra 1 keeps room for the terminator, so the final write stays within capacity.
        // With capacity 4 and "ab" stored, a two-byte character needs 2 + 2 + 1 = 5 and ends the
        // loop.
        if (out + n + 1 > capacity) break;
        std::memcpy(text + out, enc, n);
        out += n;
    }
    if (capacity) text[out] = '\0';
}

}  // namespace

// Works on an open handle rather than a slot. Only the low 16 bits of size count; when they are 0
// the read still takes place and nothing is written to text.
int32_t StringText(int handle, int32_t index, char* text, int32_t size) {
    const uint32_t n = static_cast<uint32_t>(size) & 0xFFFF;
    if (n && !text) return 0;
    // Twice the size, zeroed: the second half always ends the text, whatever the device sent.
    std::vector<uint8_t> buf(2 * static_cast<size_t>(n) + 2, 0);
    uint32_t got = 0;
    if (!ReadDescriptor(handle, 3, static_cast<uint8_t>(index & 0xFF), static_cast<uint16_t>(n), buf.data(),
                        n, &got))
        return 0;
    // String descriptor 0 lists language codes instead of text. The first one follows the two-byte
    // descriptor header, so 09 04 gives "0x0409"; a reply under 4 bytes gives "0x0000".
    if ((index & 0xFF) == 0) {
        const unsigned lang = got >= 4 ? static_cast<unsigned>(buf[2] | (buf[3] << 8)) : 0u;
        if (n) std::snprintf(text, n, "0x%04X", lang);  // cut to the caller's size
        return 1;
    }
    // Skips the two-byte descriptor header. With n = 32 the buffer has 66 bytes and at most 32 are
    // requested, leaving up to 15 UTF-16 units of text before the zeros.
    Utf16ToText(buf.data() + 2, buf.size() - 2, text, n);
    return 1;
}

namespace {

int32_t StringDescriptor(int32_t slot, int32_t index, char* text, int32_t size) {
    const int handle = DeviceTable().Handle(slot);
    if (handle == -1) return 0;
    return StringText(handle, index, text, size);
}

}  // namespace

}  // namespace ktxusb

using ktxusb::DeviceTable;
using ktxusb::Guarded;
using namespace usbdriver;

extern "C" {

// The -1 given to Guarded equals OpenPipe's own failure value, because 0 is not its mark of
// failure.
int32_t Ktxusb_OpenPipe(int32_t slot, int32_t interfaceNumber, int32_t pipeNumber) {
    return Guarded<int32_t>(-1, [&] { return ktxusb::OpenPipe(slot, interfaceNumber, pipeNumber, 0); });
}

int32_t Ktxusb_OpenPipe_Overlapped(int32_t slot, int32_t interfaceNumber, int32_t pipeNumber) {
    return Guarded<int32_t>(
        -1, [&] { return ktxusb::OpenPipe(slot, interfaceNumber, pipeNumber, kOpenOverlapped); });
}

int32_t Ktxusb_ClassRequest(int32_t slot, int32_t dataIn, int32_t recipient, int32_t request, int32_t value,
                            int32_t index, int32_t length, void* buffer) {
    return Guarded<int32_t>(0, [&] {
        return ktxusb::Request(false, slot, dataIn, recipient, request, value, index, length, buffer);
    });
}

int32_t Ktxusb_VendorRequest(int32_t slot, int32_t dataIn, int32_t recipient, int32_t request, int32_t value,
                             int32_t index, int32_t length, void* buffer) {
    return Guarded<int32_t>(0, [&] {
        return ktxusb::Request(true, slot, dataIn, recipient, request, value, index, length, buffer);
    });
}

// Unlike its neighbours, this returns 0 for success: 1 means the slot has no open handle, 2 that
// the control failed or the driver answered zero.
int32_t Ktxusb_Check(int32_t slot) {
    return Guarded<int32_t>(2, [&] {
        const int handle = DeviceTable().Handle(slot);
        if (handle == -1) return 1;
        uint8_t value[4] = {};
        uint32_t got = 0;
        const bool ok = DeviceIoControl(handle, IOCTL_KTXUSB_CHECK, nullptr, 0, value, sizeof value, &got);
        uint32_t present = 0;
        // The bytes start as zeros and are only tested against zero, so an empty answer counts as
        // absent and byte order is irrelevant.
        std::memcpy(&present, value, sizeof present);
        return ok && present != 0 ? 0 : 2;
    });
}

// Takes a pipe handle such as Ktxusb_OpenPipe returns, not a slot; the device table is not
// consulted.
int32_t Ktxusb_ResetPipe(int32_t pipe) {
    return Guarded<int32_t>(0, [&] {
        return DeviceIoControl(pipe, IOCTL_KTXUSB_RESET_PIPE, nullptr, 0, nullptr, 0, nullptr) ? 1 : 0;
    });
}

int32_t Ktxusb_AbortPipe(int32_t pipe) {
    return Guarded<int32_t>(0, [&] {
        return DeviceIoControl(pipe, IOCTL_KTXUSB_ABORT_PIPE, nullptr, 0, nullptr, 0, nullptr) ? 1 : 0;
    });
}

int32_t Ktxusb_ResetDevice(int32_t slot) {
    return Guarded<int32_t>(0, [&] {
        const int handle = DeviceTable().Handle(slot);
        if (handle == -1) return 0;
        return DeviceIoControl(handle, IOCTL_KTXUSB_RESET_DEVICE, nullptr, 0, nullptr, 0, nullptr) ? 1 : 0;
    });
}

int32_t Ktxusb_GetDeviceDescriptor(int32_t slot, void* buffer) {
    return Guarded<int32_t>(0, [&] {
        const int handle = DeviceTable().Handle(slot);
        if (handle == -1 || !buffer) return 0;
        // Read aside so that a failed or short read leaves the caller's copy as it was.
        uint8_t d[18] = {};
        uint32_t got = 0;
        // All 18 bytes must arrive: a read that succeeds with fewer still returns 0.
        if (!ktxusb::ReadDescriptor(handle, 1, 0, 0, d, sizeof d, &got) || got < sizeof d) return 0;
        std::memcpy(buffer, d, sizeof d);
        return 1;
    });
}

// A negative length is refused before the cast, which would turn -1 into 4294967295.
int32_t Ktxusb_GetConfigurationDescriptor(int32_t slot, void* buffer, int32_t length) {
    return Guarded<int32_t>(0, [&] {
        return length < 0 ? 0 : ktxusb::Descriptor(slot, 2, buffer, static_cast<uint32_t>(length));
    });
}

int32_t Ktxusb_GetOtherSpeedConfigurationDescriptor(int32_t slot, void* buffer, int32_t length) {
    return Guarded<int32_t>(0, [&] {
        return length < 0 ? 0 : ktxusb::Descriptor(slot, 7, buffer, static_cast<uint32_t>(length));
    });
}

// The size is fixed at 10 bytes, so the caller's buffer must hold that many and null is refused.
int32_t Ktxusb_GetDeviceQualifierDescriptor(int32_t slot, void* buffer) {
    return Guarded<int32_t>(0, [&] { return ktxusb::Descriptor(slot, 6, buffer, 10); });
}

// The endpoint index travels low byte first in bytes 2 and 3, so 0x81 is sent as 81 00. The two
// status bytes are joined the same way, and *status is written only after the control succeeds.
int32_t Ktxusb_GetStatusEndpoint(int32_t slot, int32_t endpointIndex, uint16_t* status) {
    return Guarded<int32_t>(0, [&] {
        const int handle = DeviceTable().Handle(slot);
        if (handle == -1 || !status) return 0;
        uint8_t in[4] = {2, 0, static_cast<uint8_t>(endpointIndex & 0xFF),
                         static_cast<uint8_t>((endpointIndex >> 8) & 0xFF)};
        uint8_t out[2] = {};
        if (!DeviceIoControl(handle, IOCTL_KTXUSB_GET_STATUS, in, sizeof in, out, sizeof out, nullptr))
            return 0;
        *status = static_cast<uint16_t>(out[0] | (out[1] << 8));
        return 1;
    });
}

// size counts bytes of UTF-8 including the terminator, and also bounds the descriptor bytes
// requested, so a small size can shorten the text.
int32_t Ktxusb_GetStringDescriptor(int32_t slot, int32_t index, char* text, int32_t size) {
    return Guarded<int32_t>(0, [&] { return ktxusb::StringDescriptor(slot, index, text, size); });
}

}  // extern "C"

// The record setters of both command sets and the ink-and-media exchange.
#include <algorithm>
#include <cstring>
#include <vector>

#include "ByteOrderMap.h"
#include "ExportSupport.h"
#include "Wire.h"

namespace tintlink {
namespace {

enum class Form { Standard, StandardSub, CarriesChecksum };

// Standard: code, length, the first length - 2 record bytes, their checksum.
// With sub-header: code, length + 4, sub, length, then as standard.
std::vector<uint8_t> BuildStandard(uint16_t code, int sub, const uint8_t* record, size_t length) {
    // A negative sub means no sub-header. length must be at least 2, since length - 2 is unsigned
    // and would wrap. With length 132 and no sub-header the packet has 136 bytes and the checksum
    // sits at offsets 134 and 135; with a sub-header and length 100 it has 108 bytes, the outer
    // length field says 104 and the inner one 100.
    const size_t head = sub >= 0 ? 8 : 4;
    std::vector<uint8_t> packet(head + length, 0);
    PutBE16(packet.data(), code);
    if (sub >= 0) {
        PutBE16(packet.data() + 2, static_cast<uint32_t>(length + 4));
        PutBE16(packet.data() + 4, static_cast<uint32_t>(sub));
        PutBE16(packet.data() + 6, static_cast<uint32_t>(length));
    } else {
        PutBE16(packet.data() + 2, static_cast<uint32_t>(length));
    }
    std::memcpy(packet.data() + head, record, length - 2);
    PutBE16(packet.data() + head + length - 2, CUsbKtxSend::CalcChecksum(record, length - 2));
    return packet;
}

// For records that already carry their checksum inside: nothing is summed or replaced here.
std::vector<uint8_t> BuildWhole(uint16_t code, const uint8_t* record, size_t length) {
    std::vector<uint8_t> packet(4 + length);
    PutBE16(packet.data(), code);
    PutBE16(packet.data() + 2, static_cast<uint32_t>(length));
    std::memcpy(packet.data() + 4, record, length);
    return packet;
}

// Types 1 and 2 get the paper checksum from BuildStandard in the last two bytes; for the others
// RunPlainSetter writes it into the record, four bytes before the end.
bool IsPaperChecksumInRecord(int t) { return t != 1 && t != 2; }

// Record size of a setter for this type; -1 for a type the setter does not serve.
int PlainSetterSize(uint16_t code, int t) {
    // RunPlainSetter uses only the sign of the result, to refuse unserved types and codes, so
    // these sizes do not limit the length a caller may send.
    if (!IsKnownType(t)) return -1;
    const bool old12 = t == 1 || t == 2;
    const bool big = IsXQ(t) || IsXQ2(t) || IsZW(t);
    switch (code) {
        case 0x0501:
            return big ? 5128 : old12 ? 2568 : 3208;
        case 0x0801:
            return big ? 508 : old12 ? 512 : 640;
        case 0x0C01:
            return 132;
        default:
            return -1;
    }
}

int32_t Fail(UsbStatusRecord* status) {
    Store(status, kNoDeviceRecord);
    return -1;
}

// pc picks the command set. No reply data is asked for, so the buffer is null and copied is
// dropped; the status words go to the caller whatever the exchange returned.
int32_t Exchange(CUsbKtxSend& device, const std::vector<uint8_t>& packet, bool pc, UsbStatusRecord* status) {
    int copied = 0;
    UsbStatusRecord words{};
    const int r =
        pc ? device.ExchangePcCommand(packet.data(), packet.size(), nullptr, 0, &copied, &words, false)
           : device.ExchangeCommand(packet.data(), packet.size(), nullptr, 0, &copied, &words, false);
    Store(status, words);
    return r;
}

// An index without a slot returns -1 with status untouched. After that the slot lock is held to
// the end, so that the busy check, the type lookup and the exchange stay together.
int32_t RunPlainSetter(uint16_t code, int32_t n, void* data, int32_t length, UsbStatusRecord* status) {
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    CUsbKtxSend& device = slot->device;
    if (CheckPrinterBusy(*slot, status, true)) return -1;
    const int t = device.GetPrinterType() == -1 ? -1 : TypeLow8(device);
    // The caller's length is sent as it is; refused is only a record too short for its checksum or
    // too long for the length field of the packet.
    const bool sumInRecord = code == 0x0501 && IsPaperChecksumInRecord(t);
    if (!data || PlainSetterSize(code, t) < 0 || length < (sumInRecord ? 4 : 2) || length > 0xFFFF)
        return Fail(status);
    auto* record = static_cast<uint8_t*>(data);
    const size_t len = static_cast<size_t>(length);
    std::vector<uint8_t> packet;
    if (sumInRecord) {
        // This writes into the caller's own buffer. For len 3208 the sum covers bytes 0 to 3203
        // and lands at 3204 and 3205; the last two bytes are sent as given and are not summed.
        PutBE16(record + len - 4, CUsbKtxSend::CalcChecksum(record, len - 4));
        packet = BuildWhole(code, record, len);
    } else {
        packet = BuildStandard(code, -1, record, len);
    }
    return Exchange(device, packet, false, status);
}

// A sub of -1 selects the packet without sub-header. Paper records ignore sub, as they go through
// BuildWhole.
struct PcSetter {
    uint16_t code;
    int sub;
    PcRecord map;
};

int32_t RunPcSetter(const PcSetter& s, int32_t n, const void* data, int32_t length, UsbStatusRecord* status,
                    bool alwaysOne) {
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    CUsbKtxSend& device = slot->device;
    if (CheckPrinterBusy(*slot, status, false)) return -1;
    const Family family = device.GetPrinterType() == -1 ? Family::None : FamilyOf(device.GetPrinterType());
    const size_t size = MapRecordSize(s.map, family);
    // The fields inside the caller's length are converted, never more than the record size is read
    // or sent, and refused is only a record too short to carry its checksum.
    const bool paper = s.map == PcRecord::Paper;
    if (!data || size == 0 || length < (paper ? 4 : 2)) return Fail(status);
    // If the record size were 508, a length of 600 would send 508 bytes and a length of 300 would
    // send 300.
    const size_t len = std::min(static_cast<size_t>(length), size);

    std::vector<uint8_t> copy(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + len);
    // Conversion must come before the checksum, which has to match the bytes as they are sent. It
    // works on the copy because the caller's data is const.
    ConvertRecord(s.map, family, copy.data(), copy.size());
    std::vector<uint8_t> packet;
    if (paper) {
        const uint16_t sum = CUsbKtxSend::CalcChecksum(copy.data(), len - 4);
        // The sum covers len - 4 bytes for every family; only its place differs. With len 100 it
        // goes to offset 98 for GLN and to offset 96 otherwise.
        PutBE16(copy.data() + (family == Family::GLN ? len - 2 : len - 4), sum);
        packet = BuildWhole(s.code, copy.data(), len);
    } else {
        packet = BuildStandard(s.code, s.sub, copy.data(), len);
    }
    const int32_t r = Exchange(device, packet, true, status);
    // alwaysOne hides only the result of the exchange: the early returns above still give -1.
    return alwaysOne ? 1 : r;
}

}  // namespace
}  // namespace tintlink

using namespace tintlink;

extern "C" TINTLINK_API int32_t USB_SetPaperInfo(int32_t device, void* data, int32_t length,
                                                 UsbStatusRecord* status) {
    return Guarded([&] { return RunPlainSetter(0x0501, device, data, length, status); });
}

extern "C" TINTLINK_API int32_t USB_SetReviseParameter(int32_t device, const void* data, int32_t length,
                                                       UsbStatusRecord* status) {
    // RunPlainSetter writes to data only for code 0x0501, so the const buffer is not modified
    // here.
    return Guarded([&] { return RunPlainSetter(0x0801, device, const_cast<void*>(data), length, status); });
}

extern "C" TINTLINK_API int32_t USB_SetMediaRegAdjParameter(int32_t device, const void* data, int32_t length,
                                                            UsbStatusRecord* status) {
    return Guarded([&] { return RunPlainSetter(0x0C01, device, const_cast<void*>(data), length, status); });
}

extern "C" TINTLINK_API int32_t pcUSB_SetPaperInfo(int32_t device, const void* data, int32_t length,
                                                   UsbStatusRecord* status) {
    return Guarded([&] {
        return RunPcSetter({0x8501, -1, PcRecord::Paper}, device, data, length, status, false);
    });
}

extern "C" TINTLINK_API int32_t pcUSB_SetReviseParameter(int32_t device, const void* data, int32_t length,
                                                         UsbStatusRecord* status) {
    return Guarded([&] {
        return RunPcSetter({0x8801, -1, PcRecord::Revise}, device, data, length, status, false);
    });
}

extern "C" TINTLINK_API int32_t pcUSB_SetMediaRegAdjParameter(int32_t device, const void* data,
                                                              int32_t length, UsbStatusRecord* status) {
    return Guarded([&] {
        return RunPcSetter({0x8C01, -1, PcRecord::MediaRegAdj}, device, data, length, status, false);
    });
}

extern "C" TINTLINK_API int32_t pcUSB_SetHeadInfo(int32_t device, const void* data, int32_t length,
                                                  UsbStatusRecord* status) {
    return Guarded([&] {
        return RunPcSetter({0x8601, 0x0100, PcRecord::SetHead}, device, data, length, status, true);
    });
}

extern "C" TINTLINK_API int32_t pcUSB_SetHeadProduct(int32_t device, const void* data, int32_t length,
                                                     UsbStatusRecord* status) {
    return Guarded([&] {
        return RunPcSetter({0x8601, 0x0200, PcRecord::SetHeadProduct}, device, data, length, status, true);
    });
}

extern "C" TINTLINK_API int32_t USB_SetWarningInfo(int32_t device, const InkMediaRecord* set,
                                                   UsbStatusRecord* status, InkMediaRecord* result) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        // A null set sends an all-zero record.
        InkMediaRecord setCopy{};
        if (set) setCopy = *set;
        if (CheckPrinterBusy(*slot, status, true)) return -1;
        UsbStatusRecord words{};
        uint8_t ink[10] = {};
        const int r = slot->device.ExchangeInkMedia(0x0D01, &setCopy, &words, ink, true);
        Store(status, MakeStatusRecord(words));
        // Byte 7 of result keeps its old content, as only bytes 0 to 6, 8 and 9 are copied; after
        // a failed exchange result is not touched at all. The return value is 1 either way, so the
        // outcome has to be read from status.
        if (r == 1 && result) {
            auto* out = reinterpret_cast<uint8_t*>(result);
            std::memcpy(out, ink, 7);
            out[8] = ink[8];
            out[9] = ink[9];
        }
        return 1;
    });
}

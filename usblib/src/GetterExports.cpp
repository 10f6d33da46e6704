// The record getters of both command sets, the piecewise and the bulk reads.
#include <algorithm>
#include <cstring>

#include "ByteOrderMap.h"
#include "ExportSupport.h"
#include "Wire.h"

namespace tintlink {
namespace {

// The order matters: IsPc treats PcPrinterInfo and everything after it as the PC command set. A
// new plain getter must go before that enumerator and a new PC getter after it, or the wrong
// status poll and exchange call are used.
enum class G {
    PrintArea,
    PrinterInfo,
    InkInfo,
    PaperInfo,
    HeadInfo,
    Revise,
    ErrorLog,
    ErrorLog2,
    MainteLog,
    UseTotal,
    HeadLog,
    MediaRegAdj,
    PcPrinterInfo,
    PcInk,
    PcPaper,
    PcHead,
    PcRevise,
    PcUseTotal,
    PcHeadLog,
    PcTotalMainteLog,
    PcMediaRegAdj,
    PcCurrent,
    PcSensor,
    PcErrorLog,
    PcMainteLog,
};

// One row of the command table. map has a meaning only when hasMap is set; the empty initializer
// used elsewhere still yields an enumerator value, so hasMap must be tested first.
struct GetterCommand {
    uint16_t code;
    int sub;        // -1: none
    bool longHead;  // for the plain error and maintenance logs decided per type below
    bool hasMap;
    PcRecord map;
};

// Where a getter exists in both sets, the PC code is the plain one with the top bit set, such as
// 0x0302 and 0x8302. The logs share one code per set and are told apart by their sub code. They
// have no map, so RunGetter hands their bytes over without conversion.
GetterCommand CommandFor(G g) {
    switch (g) {
        case G::PrintArea:
            return {0x0702, -1, false, false, {}};
        case G::PrinterInfo:
            return {0x0302, -1, false, false, {}};
        case G::InkInfo:
            return {0x0402, -1, false, false, {}};
        case G::PaperInfo:
            return {0x0502, -1, false, false, {}};
        case G::HeadInfo:
            return {0x0602, -1, false, false, {}};
        case G::Revise:
            return {0x0802, -1, false, false, {}};
        case G::ErrorLog:
            return {0x0902, 0x0020, true, false, {}};
        case G::ErrorLog2:
            return {0x0902, 0x0021, true, false, {}};
        case G::MainteLog:
            return {0x0902, 0x0030, true, false, {}};
        case G::UseTotal:
            return {0x0A02, -1, false, false, {}};
        case G::HeadLog:
            return {0x0902, 0x0040, true, false, {}};
        case G::MediaRegAdj:
            return {0x0C02, -1, false, false, {}};
        case G::PcPrinterInfo:
            return {0x8302, -1, false, true, PcRecord::PrinterInfo};
        case G::PcInk:
            return {0x8402, -1, false, true, PcRecord::Ink};
        case G::PcPaper:
            return {0x8502, -1, false, true, PcRecord::Paper};
        case G::PcHead:
            return {0x8602, -1, false, true, PcRecord::Head};
        case G::PcRevise:
            return {0x8802, -1, false, true, PcRecord::Revise};
        case G::PcUseTotal:
            return {0x8A02, -1, false, true, PcRecord::UseTotal};
        case G::PcHeadLog:
            return {0x8902, 0x0040, true, false, {}};
        case G::PcTotalMainteLog:
            return {0x8902, 0x0050, true, false, {}};
        case G::PcMediaRegAdj:
            return {0x8C02, -1, false, true, PcRecord::MediaRegAdj};
        case G::PcCurrent:
            return {0x9302, -1, false, true, PcRecord::Current};
        case G::PcSensor:
            return {0x9402, -1, false, true, PcRecord::Sensor};
        case G::PcErrorLog:
            return {0x8902, 0x0020, true, false, {}};
        case G::PcMainteLog:
            return {0x8902, 0x0030, true, false, {}};
    }
    // Reached only by a value outside the enumeration, since the switch covers each enumerator.
    return {0, -1, false, false, {}};
}

bool IsPc(G g) { return g >= G::PcPrinterInfo; }

// This and the next three helpers name the groups of low type bytes that share record sizes: 0, 3,
// 7; then 4, 5, 10, 11, 12; then the same without 12; then 4, 5 and 8 to 12.
bool Old037(int t) { return t == 0 || t == 3 || t == 7; }
bool Xq4510_12(int t) { return IsXQ(t) || IsXQ2(t) || IsZW(t); }
bool Xq4510_11(int t) { return IsXQ(t) || IsXQ2(t); }
bool Set4589_12(int t) { return IsCurrentFamily(t); }

// Record size for this printer type, -1 for a type the getter does not serve.
int GetterSize(G g, CUsbKtxSend& device, int large) {
    // -1 means that no type is recorded yet; it is tested before TypeLow8 cuts the value down to
    // one byte.
    if (device.GetPrinterType() == -1) return -1;
    const int t = TypeLow8(device);
    // Turns away 6 and everything above 12, so the fall-through returns below serve known types
    // only.
    if (!IsKnownType(t)) return -1;
    const bool old12 = t == 1 || t == 2;
    switch (g) {
        case G::PrintArea:
            return 20;
        case G::PrinterInfo:
            return 512;
        case G::InkInfo:
            return Xq4510_12(t) ? 512 : 268;
        case G::PaperInfo:
            if (Old037(t) || IsGLN(t)) return 3208;
            if (old12) return 2568;
            return 5128;
        case G::HeadInfo:
            // Type 0 changed its record size with the firmware: version 158 gives 316 bytes,
            // version 159 gives 508.
            if (t == 0) return device.GetFirmwareVersion() >= 159 ? 508 : 316;
            // Zero is not a refusal. RunGetter rejects negative sizes only, so a size query on
            // types 1 and 2 succeeds and reports 0 bytes.
            if (old12) return 0;
            if (t == 3 || t == 7 || IsGLN(t)) return 508;
            return 512;
        case G::Revise:
            if (Old037(t) || IsGLN(t)) return 640;
            if (old12) return 512;
            return 508;
        case G::ErrorLog:
            if (Old037(t)) return 8404;
            if (old12) return 12004;
            if (Xq4510_11(t)) return 32768;
            if (IsGLN(t)) return 45064;
            return 65024;
        case G::ErrorLog2:
            return 45056;
        case G::MainteLog:
            if (Xq4510_11(t)) return 8192;
            if (IsGLN(t)) return 8200;
            if (IsZW(t)) return 24064;
            return 8004;
        case G::UseTotal:
            if (t == 0 || t == 3) return 3136;
            if (old12) return 256;
            if (Xq4510_12(t)) return 5560;
            // Type 7 moves to the larger record at firmware 200; version 199 still reports 3136.
            if (t == 7) return device.GetFirmwareVersion() >= 200 ? 5056 : 3136;
            return 5056;
        case G::HeadLog:
            if (Old037(t)) return 364;
            if (IsGLN(t)) return 372;
            return 0;
        case G::MediaRegAdj:
            return Set4589_12(t) ? 132 : -1;
        case G::PcPrinterInfo:
            return Set4589_12(t) ? 512 : -1;
        case G::PcInk:
            return Xq4510_12(t) ? 512 : IsGLN(t) ? 268 : -1;
        case G::PcPaper:
            return Xq4510_12(t) ? 5128 : IsGLN(t) ? 3208 : -1;
        case G::PcHead:
            return Xq4510_12(t) ? 676 : IsGLN(t) ? 508 : -1;
        case G::PcRevise:
            return Xq4510_12(t) ? 508 : IsGLN(t) ? 640 : -1;
        case G::PcUseTotal:
            return Xq4510_12(t) ? 5560 : IsGLN(t) ? 5056 : -1;
        case G::PcHeadLog:
            return Xq4510_12(t) ? 8196 : IsGLN(t) ? 364 : -1;
        case G::PcTotalMainteLog:
            return Xq4510_12(t) ? 21000 : -1;
        case G::PcMediaRegAdj:
            return Xq4510_12(t) ? 244 : IsGLN(t) ? 132 : -1;
        case G::PcCurrent:
        case G::PcSensor:
            return Set4589_12(t) ? 512 : -1;
        case G::PcErrorLog:
            // large has an effect on types 4, 5, 10 and 11 only, and only on the size reported to
            // a query; the request sent to the printer is the same either way.
            if (Xq4510_11(t)) return large ? 65024 : 45056;
            if (IsGLN(t)) return 45056;
            if (IsZW(t)) return 65024;
            return -1;
        case G::PcMainteLog:
            if (Xq4510_11(t)) return large ? 24064 : 8192;
            if (IsGLN(t)) return 8192;
            if (IsZW(t)) return 24064;
            return -1;
    }
    return -1;
}

// Common path of the single-reply getters: busy check, size lookup, optional size query, request,
// exchange, then conversion. The looked-up size answers queries and filters types, but it does not
// limit a read; that limit comes from the caller's size and, for mapped records, from the map.
int32_t RunGetter(G g, int32_t n, void* buffer, int32_t size, int32_t large, int32_t* outSize,
                  UsbStatusRecord* status) {
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    CUsbKtxSend& device = slot->device;
    const bool pc = IsPc(g);
    // PcCurrent skips the poll and so can be read while the printer is busy. Its size query
    // therefore leaves status untouched, whereas the other getters leave the polled record there.
    if (g != G::PcCurrent && CheckPrinterBusy(*slot, status, !pc)) return -1;

    const int recordSize = GetterSize(g, device, large);
    if (recordSize < 0) {
        if (outSize) *outSize = 0;
        Store(status, kNoDeviceRecord);
        return -1;
    }
    // A null buffer asks for the size alone. No getter command is sent, and without outSize there
    // is nowhere to put the answer, so the call fails.
    if (!buffer) {
        if (!outSize) return -1;
        *outSize = recordSize;
        return 1;
    }
    const int t = TypeLow8(device);
    GetterCommand command = CommandFor(g);
    // Types such as 4 and 12 have size 0 for this log, which passed the negative test above. They
    // are stopped here, before a command goes out.
    if (g == G::HeadLog && !(t == 0 || t == 7 || IsGLN(t))) {
        if (outSize) *outSize = 0;
        Store(status, kNoDeviceRecord);
        return -1;
    }
    // These types keep the log under another sub code; 8, 9 and 12 stay with 0x0020 from the
    // table.
    if (g == G::PcErrorLog && Xq4510_11(t)) command.sub = 0x0021;
    // The exception to the table's long head: type 1 at firmware 100 or below clears the flag,
    // while version 101 keeps it.
    if ((g == G::ErrorLog || g == G::MainteLog) && t == 1 && device.GetFirmwareVersion() <= 100)
        command.longHead = false;

    // The second word counts the bytes that follow the first four. A getter without a sub code
    // sends 4 bytes with count 0; ErrorLog sends the words 0x0902, 2 and 0x0020, 6 bytes in total.
    uint8_t request[6];
    size_t length = 4;
    PutBE16(request, command.code);
    PutBE16(request + 2, 0);
    if (command.sub >= 0) {
        PutBE16(request + 2, 2);
        PutBE16(request + 4, static_cast<uint32_t>(command.sub));
        length = 6;
    }
    // A negative size becomes 0; a direct cast would turn it into a huge capacity.
    size_t capacity = size > 0 ? static_cast<size_t>(size) : 0;
    const Family family = FamilyOf(device.GetPrinterType());
    // Mapped records need a layout for this printer family. A map size of 0 means there is none,
    // and the call fails before anything is sent.
    if (command.hasMap) {
        const size_t mapSize = MapRecordSize(command.map, family);
        if (mapSize == 0) {
            if (outSize) *outSize = 0;
            Store(status, kNoDeviceRecord);
            return -1;
        }
        // Offers no more of the buffer than the map describes, even when the caller passes a
        // larger one.
        capacity = std::min(capacity, mapSize);
    }
    int copied = 0;
    UsbStatusRecord words{};
    const int r =
        pc ? device.ExchangePcCommand(request, length, buffer, capacity, &copied, &words, command.longHead)
           : device.ExchangeCommand(request, length, buffer, capacity, &copied, &words, command.longHead);
    // Stored before the result is tested, so a failed exchange also replaces the record of the
    // busy poll. outSize likewise reports what was copied.
    Store(status, words);
    if (outSize) *outSize = copied;
    if (r != 1) return r;
    // Converts in place and only over the bytes received. This must follow the success test,
    // because a failed exchange returns its partial data unconverted.
    if (command.hasMap)
        ConvertRecord(command.map, family, static_cast<uint8_t*>(buffer), static_cast<size_t>(copied));
    return 1;
}

// The ZW objects larger than one reply, fetched by byte offset.
int32_t RunPiecewise(uint16_t sub, int recordSize, int32_t n, uint8_t* buffer, int32_t size, int32_t* outSize,
                     UsbStatusRecord* status) {
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    CUsbKtxSend& device = slot->device;
    if (CheckPrinterBusy(*slot, status, false)) return -1;
    // A missing type would already fail the ZW test after masking; the explicit test keeps the two
    // cases readable. The busy poll above has run by now, and its record is replaced.
    if (device.GetPrinterType() == -1 || !IsZW(TypeLow8(device))) {
        if (outSize) *outSize = 0;
        Store(status, kNoDeviceRecord);
        return -1;
    }
    // Reports the fixed size given by the export. The printer is not asked how much data it holds.
    if (!buffer) {
        if (!outSize) return -1;
        *outSize = recordSize;
        return 1;
    }
    int32_t local = 0;
    // Gives the loop a valid target when the caller passed no outSize, so progress can be stored
    // without further null tests.
    int32_t* total = outSize ? outSize : &local;
    *total = 0;
    // The loop is driven by the caller's size, not by recordSize. A larger buffer keeps asking
    // until an empty reply, and a size of 0 or less sends no request and returns 1 with a total of
    // 0.
    const size_t want = size > 0 ? static_cast<size_t>(size) : 0;
    size_t offset = 0;
    while (offset < want) {
        // Built anew for each piece because the offset changes. With 4716 bytes wanted and a first
        // reply of 4000, the second request carries offset 4000 and offers the remaining 716
        // bytes.
        uint8_t request[12];
        PutBE16(request, 0x8E02);
        PutBE16(request + 2, 8);
        PutBE16(request + 4, sub);
        PutBE16(request + 6, 0);
        PutBE32(request + 8, static_cast<uint32_t>(offset));
        int copied = 0;
        UsbStatusRecord words{};
        const int r = device.ExchangePcCommand(request, sizeof request, buffer + offset, want - offset,
                                               &copied, &words, true);
        Store(status, words);
        // The total covers the earlier pieces only, so the caller knows how much of the buffer is
        // filled in spite of the error.
        if (r < 0) {
            *total = static_cast<int32_t>(offset);
            return r;
        }
        // A reply without data would repeat the same offset forever: the object ends short here.
        if (copied <= 0) break;
        offset += static_cast<size_t>(copied);
        *total = static_cast<int32_t>(offset);
    }
    // An object that ended short also returns 1; the caller has to compare the total with the size
    // it asked for.
    return 1;
}

// Mirrors the byte: bit i moves to bit 7 - i, so 0x01 becomes 0x80 and 0xA0 becomes 0x05.
uint8_t ReverseBits(uint8_t b) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (b & (1u << i)) r = static_cast<uint8_t>(r | (0x80u >> i));
    return r;
}

}  // namespace
}  // namespace tintlink

using namespace tintlink;

// Makes one export per record kind with large fixed at 0. The two logs whose size depends on large
// are written out below instead.
#define TINTLINK_GETTER(name, kind)                                                                    \
    extern "C" TINTLINK_API int32_t name(int32_t device, void* buffer, int32_t size, int32_t* outSize, \
                                         UsbStatusRecord* status) {                                    \
        return Guarded([&] { return RunGetter(G::kind, device, buffer, size, 0, outSize, status); });  \
    }

TINTLINK_GETTER(USB_GetPrintArea, PrintArea)
TINTLINK_GETTER(USB_GetPrinterInfo, PrinterInfo)
TINTLINK_GETTER(USB_GetInkInfo, InkInfo)
TINTLINK_GETTER(USB_GetPaperInfo, PaperInfo)
TINTLINK_GETTER(USB_GetHeadInfo, HeadInfo)
TINTLINK_GETTER(USB_GetReviseParameter, Revise)
TINTLINK_GETTER(USB_GetErrorLog, ErrorLog)
TINTLINK_GETTER(USB_GetErrorLog2, ErrorLog2)
TINTLINK_GETTER(USB_GetMainteLog, MainteLog)
TINTLINK_GETTER(USB_GetUseTotalParameter, UseTotal)
TINTLINK_GETTER(USB_GetHeadLog, HeadLog)
TINTLINK_GETTER(USB_GetMediaRegAdjParameter, MediaRegAdj)
TINTLINK_GETTER(pcUSB_GetPrinterInfo, PcPrinterInfo)
TINTLINK_GETTER(pcUSB_GetInkInfo, PcInk)
TINTLINK_GETTER(pcUSB_GetPaperInfo, PcPaper)
TINTLINK_GETTER(pcUSB_GetHeadInfo, PcHead)
TINTLINK_GETTER(pcUSB_GetReviseParameter, PcRevise)
TINTLINK_GETTER(pcUSB_GetUseTotalParameter, PcUseTotal)
TINTLINK_GETTER(pcUSB_GetHeadLog, PcHeadLog)
TINTLINK_GETTER(pcUSB_GetTotalMainteLog, PcTotalMainteLog)
TINTLINK_GETTER(pcUSB_GetMediaRegAdjParameter, PcMediaRegAdj)
TINTLINK_GETTER(pcUSB_GetCurrent, PcCurrent)
TINTLINK_GETTER(pcUSB_GetSensor, PcSensor)

#undef TINTLINK_GETTER

extern "C" TINTLINK_API int32_t pcUSB_GetErrorLog(int32_t device, void* buffer, int32_t size, int32_t large,
                                                  int32_t* outSize, UsbStatusRecord* status) {
    return Guarded([&] { return RunGetter(G::PcErrorLog, device, buffer, size, large, outSize, status); });
}

extern "C" TINTLINK_API int32_t pcUSB_GetMainteLog(int32_t device, void* buffer, int32_t size, int32_t large,
                                                   int32_t* outSize, UsbStatusRecord* status) {
    // A non-zero large makes a size query report 24064 instead of 8192 on types 4, 5, 10 and 11.
    return Guarded([&] { return RunGetter(G::PcMainteLog, device, buffer, size, large, outSize, status); });
}

// size counts bytes although the buffer is typed as 16-bit words; the full list is 2 bytes.
extern "C" TINTLINK_API int32_t pcUSB_GetLargeLogList(int32_t device, uint16_t* buffer, int32_t size,
                                                      int32_t* outSize, UsbStatusRecord* status) {
    return Guarded([&] {
        auto* bytes = reinterpret_cast<uint8_t*>(buffer);
        const int32_t r = RunPiecewise(0x0010, 2, device, bytes, size, outSize, status);
        // A successful size query returns 1 with a null buffer too, so the pointer is tested
        // before the bits are touched.
        if (r == 1 && bytes) {
            // Keeps the loop inside both the caller's buffer and the 2-byte list; a negative size
            // skips it.
            const int32_t n = std::min<int32_t>(size, 2);
            for (int32_t i = 0; i < n; ++i) bytes[i] = ReverseBits(bytes[i]);
        }
        return r;
    });
}

extern "C" TINTLINK_API int32_t pcUSB_GetClickChargeJobLog(int32_t device, void* buffer, int32_t size,
                                                           int32_t* outSize, UsbStatusRecord* status) {
    return Guarded([&] {
        return RunPiecewise(0x0020, 232404, device, static_cast<uint8_t*>(buffer), size, outSize, status);
    });
}

extern "C" TINTLINK_API int32_t pcUSB_GetClickChargeTotalLog(int32_t device, void* buffer, int32_t size,
                                                             int32_t* outSize, UsbStatusRecord* status) {
    return Guarded([&] {
        return RunPiecewise(0x0030, 4716, device, static_cast<uint8_t*>(buffer), size, outSize, status);
    });
}

// Fetches a single piece per call. Unlike RunPiecewise it does not advance the offset, so the
// caller adds the returned count and calls again.
extern "C" TINTLINK_API int32_t pcUSB_GetBulkData(int32_t device, void* buffer, int32_t size, uint16_t kind,
                                                  uint32_t offset, int32_t* outSize,
                                                  UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        CUsbKtxSend& dev = slot->device;
        if (CheckPrinterBusy(*slot, status, false)) return -1;
        const bool zw = dev.GetPrinterType() != -1 && IsZW(TypeLow8(dev));
        if (!buffer) {
            if (!outSize) return -1;
            if (!zw) {
                Store(status, kNoDeviceRecord);
                return -1;
            }
            *outSize = 65012;
            return 1;
        }
        // The same type test as in the size query, but here outSize is cleared as well because no
        // bytes were delivered.
        if (!zw) {
            if (outSize) *outSize = 0;
            Store(status, kNoDeviceRecord);
            return -1;
        }
        uint8_t request[12];
        PutBE16(request, 0x8F02);
        PutBE16(request + 2, 8);
        PutBE16(request + 4, kind);
        PutBE16(request + 6, 0);
        PutBE32(request + 8, offset);
        int copied = 0;
        UsbStatusRecord words{};
        // Uses the limit that the size query reports, so a larger buffer still gets at most 65012
        // bytes per call.
        const size_t capacity = std::min<size_t>(size > 0 ? static_cast<size_t>(size) : 0, 65012);
        const int r = dev.ExchangePcCommand(request, sizeof request, buffer, capacity, &copied, &words, true);
        Store(status, words);
        if (outSize) *outSize = copied;
        if (r != 1) return r;
        ConvertRecord(PcRecord::Bulk, Family::ZW, static_cast<uint8_t*>(buffer), static_cast<size_t>(copied));
        return 1;
    });
}

// The printer commands of the pc set: offline, special and information prints, maintenance, heater, keys.
#include <algorithm>
#include <cstring>

#include "ExportSupport.h"
#include "Timing.h"
#include "Wire.h"

namespace tintlink {
namespace {

// A busy printer counts as still working only while none of the refused, fatal or COR1 bits is
// set; any of those ends the wait in CloseBody.
bool WaitingForCommand(const UsbStatusRecord& r) {
    return (r.DEVICE_STATUS & TINTLINK_DS_BUSY) &&
           !(r.DEVICE_STATUS & (TINTLINK_DS_REFUSED | TINTLINK_DS_FATAL_V | TINTLINK_DS_COR1_V));
}

// The result is 1 even when the poll fails; the caller learns of the failure only from the
// kNoDeviceRecord contents. Callers hold the slot lock.
int32_t GetStatusBody(UsbDeviceSlot& slot, UsbStatusRecord* status) {
    UsbStatusRecord words{};
    if (slot.device.PollPcStatus(&words, false) == 1)
        Store(status, MakeStatusRecord(words));
    else
        Store(status, kNoDeviceRecord);
    return 1;
}

// Waits for the printer to finish the last command, then closes the pc pipes. The slot lock must
// be held on entry and stays held through the sleeps, so other calls that need this slot's lock
// wait as long.
int32_t CloseBody(UsbDeviceSlot& slot) {
    const int t = TypeLow8(slot.device);
    // An aborted job closes at once, except on types for which IsCurrentFamily holds; those are
    // still polled.
    const bool skipWait = slot.abortFlag.load() && !IsCurrentFamily(t);
    if (!skipWait) {
        int waited = 0;
        for (;;) {
            UsbStatusRecord r{};
            GetStatusBody(slot, &r);
            // The status is read before the limit is tested, so there is at least one poll. With a
            // limit of 1000 ms the polls come after 0, 500 and 1000 ms of sleep; time spent in the
            // polls themselves is not counted.
            if (!WaitingForCommand(r) || waited >= WaitLimitMs()) break;
            SleepMs(500);
            waited += 500;
        }
    }
    slot.device.ClosePcPipes();
    return 1;
}

// The request is built once the device is open and its type known; an empty request refuses the type.
template <class Build>
int32_t RunCommand(int32_t n, bool longReply, UsbStatusRecord* status, Build build) {
    // Returns n when the command was accepted and -1 otherwise. An index without a slot leaves
    // status untouched.
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    // An aborted job that is still open keeps its flag.
    if (slot->lineCounter == -1) slot->abortFlag.store(0);
    CUsbKtxSend& device = slot->device;
    if (!OpenForExport(*slot, n, status)) return -1;
    // This check runs after the open, so leaving here has to close the pipes again.
    if (CheckPrinterBusy(*slot, status, false)) {
        device.ClosePcPipes();
        return -1;
    }
    // Zeroed because builders leave gaps they rely on being zero. The longest request built here
    // is 36 bytes; a longer one needs a larger array.
    uint8_t request[40] = {};
    const size_t length = build(TypeLow8(device), request);
    if (length == 0) {
        Store(status, kNoDeviceRecord);
        device.ClosePcPipes();
        return -1;
    }
    UsbStatusRecord words{};
    if (device.SendPrinterCommand(request, length, longReply, &words) != 1) {
        Store(status, kNoDeviceRecord);
        return -1;
    }
    UsbStatusRecord masked = MakeStatusRecord(AcceptedWins(words));
    int32_t result = n;
    // A refusal replaces the whole record, not just its status bits, and still goes through
    // CloseBody like an accepted command.
    if (masked.DEVICE_STATUS & TINTLINK_DS_REFUSED) {
        masked = kRefusedRecord;
        result = -1;
    }
    // Stored before closing: CloseBody polls into a record of its own, so the caller keeps the
    // answer to the command itself.
    Store(status, masked);
    CloseBody(*slot);
    return result;
}

// Writes a four-byte header, big-endian code then length. The length leaves out the header, so a
// 27-byte request carries 23.
size_t Head(uint8_t* r, uint16_t code, size_t total) {
    PutBE16(r, code);
    PutBE16(r + 2, static_cast<uint32_t>(total - 4));
    return total;
}

// Nests a second header in the first, with the payload starting at byte 8. For a total of 24 the
// outer length is 20 and the inner one 16.
size_t SubHead(uint8_t* r, uint16_t code, uint16_t sub, size_t total) {
    Head(r, code, total);
    PutBE16(r + 4, sub);
    PutBE16(r + 6, static_cast<uint32_t>(total - 8));
    return total;
}

}  // namespace
}  // namespace tintlink

using namespace tintlink;

static int32_t OfflineBody(int32_t device, const OfflinePrintParams* params, UsbStatusRecord* status) {
    if (!params) {
        // The index is checked first, so a bad device number returns without writing status, just
        // as RunCommand does.
        if (!SlotForIndex(device)) return -1;
        Store(status, kNoDeviceRecord);
        return -1;
    }
    const uint8_t* p = params->bytes;
    // Capturing a pointer into the caller's block is enough, since RunCommand calls the builder
    // before it returns.
    return RunCommand(device, true, status, [p](int, uint8_t* r) {
        SubHead(r, 0x9105, 0x0100, 24);
        PutBE16(r + 8, LoadU16(p));
        PutBE32(r + 10, LoadU32(p + 2));
        // Byte k of the block lands at k + 8. These four bytes are copied in their given order,
        // while the fields around them are written big-endian.
        std::memcpy(r + 14, p + 6, 4);
        PutBE32(r + 18, LoadU32(p + 10));
        PutBE16(r + 22, LoadU16(p + 14));
        return size_t{24};
    });
}

extern "C" TINTLINK_API int32_t pcUSBLibOffline(int32_t device, const OfflinePrintParams* params,
                                                UsbStatusRecord* status) {
    return Guarded([&] { return OfflineBody(device, params, status); });
}

extern "C" TINTLINK_API int32_t pcUSBLibOfflineZK(int32_t device, const OfflinePrintParams* params,
                                                  UsbStatusRecord* status) {
    return Guarded([&] { return OfflineBody(device, params, status); });
}

extern "C" TINTLINK_API int32_t pcUSBLibSpecial(int32_t device, const SpecialPrintParams* params,
                                                UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        if (!params) {
            if (!SlotForIndex(device)) return -1;
            Store(status, kNoDeviceRecord);
            return -1;
        }
        const uint8_t* p = params->bytes;
        return RunCommand(device, true, status, [p](int, uint8_t* r) {
            SubHead(r, 0x9105, 0x0200, 11);
            PutBE16(r + 8, LoadU16(p));
            // A single byte, which makes the total 11 and the inner length 3.
            r[10] = p[2];
            return size_t{11};
        });
    });
}

extern "C" TINTLINK_API int32_t pcUSBLibInformation(int32_t device, uint16_t code, UsbStatusRecord* status) {
    return Guarded([&] {
        return RunCommand(device, true, status, [code](int, uint8_t* r) {
            SubHead(r, 0x9105, 0x0300, 10);
            PutBE16(r + 8, code);
            return size_t{10};
        });
    });
}

extern "C" TINTLINK_API int32_t pcUSBLibMaintenance(int32_t device, uint16_t code, UsbStatusRecord* status) {
    return Guarded([&] {
        // Maintenance and heater commands pass false for longReply; the print and key commands
        // pass true.
        return RunCommand(device, false, status, [code](int, uint8_t* r) {
            Head(r, 0x9205, 6);
            PutBE16(r + 4, code);
            return size_t{6};
        });
    });
}

static int32_t MaintenanceXQBody(int32_t device, uint16_t code, uint16_t parameter, UsbStatusRecord* status) {
    // The builder ignores the printer type, so neither export that uses this body limits the
    // command to a family.
    return RunCommand(device, false, status, [code, parameter](int, uint8_t* r) {
        Head(r, 0x9205, 8);
        PutBE16(r + 4, code);
        PutBE16(r + 6, parameter);
        return size_t{8};
    });
}

extern "C" TINTLINK_API int32_t pcUSBLibMaintenanceXQ(int32_t device, uint16_t code, uint16_t parameter,
                                                      UsbStatusRecord* status) {
    return Guarded([&] { return MaintenanceXQBody(device, code, parameter, status); });
}

extern "C" TINTLINK_API int32_t pcUSBLibMaintenanceZK(int32_t device, uint16_t code, uint16_t parameter,
                                                      UsbStatusRecord* status) {
    return Guarded([&] { return MaintenanceXQBody(device, code, parameter, status); });
}

extern "C" TINTLINK_API int32_t pcUSBLibHeater(int32_t device, const HeaterParams* params, int32_t length,
                                               UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        if (!params) {
            if (!SlotForIndex(device)) return -1;
            Store(status, kNoDeviceRecord);
            return -1;
        }
        return RunCommand(device, false, status, [params, length](int t, uint8_t* r) -> size_t {
            const bool gln = IsGLN(t);
            const bool zw = IsZW(t);
            // Zero makes RunCommand store kNoDeviceRecord, close the pipes and return -1 with
            // nothing sent.
            if (!gln && !IsXQ(t) && !IsXQ2(t) && !zw) return 0;
            // Never read more of the caller's block than it says it holds.
            uint8_t p[32] = {};
            const size_t limit = gln ? 23 : 32;
            // A short block is padded, not refused: with length 10, bytes 10 to 31 read as zero. A
            // negative length counts as 0 and sends all fields as zero.
            const size_t n = std::min<size_t>(limit, length > 0 ? static_cast<size_t>(length) : 0);
            std::memcpy(p, params->bytes, n);
            const size_t total = gln ? 27 : 36;
            Head(r, 0x9501, total);
            PutBE16(r + 4, LoadU16(p));
            PutBE32(r + 6, LoadU32(p + 2));
            PutBE32(r + 10, LoadU32(p + 6));
            // Each forwarded byte k of the block goes to k + 4. Block bytes 14 to 17 are not
            // forwarded, so request bytes 18 to 21 stay zero.
            PutBE32(r + 14, LoadU32(p + 10));
            r[22] = p[18];
            r[23] = p[19];
            // A field the family does not take is left zero in the request instead of shifting
            // later ones, so offsets are the same for all families.
            if (gln || zw) r[24] = p[20];
            r[25] = p[21];
            if (zw) r[26] = p[22];
            if (!gln) PutBE32(r + 28, LoadU32(p + 24));
            // Ends at byte 36, the full request. For ZW these last four bytes are sent as zero.
            if (!gln && !zw) PutBE32(r + 32, LoadU32(p + 28));
            return total;
        });
    });
}

extern "C" TINTLINK_API int32_t pcUSBLibKeyInfo(int32_t device, uint16_t keyCode, UsbStatusRecord* status) {
    return Guarded([&] {
        return RunCommand(device, true, status, [keyCode](int, uint8_t* r) {
            // Same ten-byte shape as the information print, under a different command code.
            SubHead(r, 0x9603, 0x0300, 10);
            PutBE16(r + 8, keyCode);
            return size_t{10};
        });
    });
}

extern "C" TINTLINK_API int32_t pcUSBLibGetStatus(int32_t device, UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        // Gives 1 for any valid index, so callers must read the record to tell whether the poll
        // worked.
        return GetStatusBody(*slot, status);
    });
}

extern "C" TINTLINK_API int32_t pcUSBLibClose(int32_t device) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        // May block for about the wait limit while the printer is busy, unlike pcUSB_Close, which
        // closes the pipes without polling.
        return CloseBody(*slot);
    });
}

// Print jobs: job start, band headers, raster on pipe 0, status, abort and close; the ZW reopen rule.
#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

#include "ExportSupport.h"
#include "Timing.h"
#include "Utf8.h"
#include "Wire.h"

namespace tintlink {
namespace {

// Selects the layout of the caller's start record. ZW is absent because it has its own record,
// builder and open export.
enum class JobFamily { Old, GLN, XQ, XQ2 };

int PopCount(unsigned v) { return std::popcount(v); }

// Busy alone keeps a wait going; a refusal or either of the two error bits ends it even while busy
// is still set.
bool JobWaitGoesOn(const UsbStatusRecord& r) {
    return (r.DEVICE_STATUS & TINTLINK_DS_BUSY) &&
           !(r.DEVICE_STATUS & (TINTLINK_DS_REFUSED | TINTLINK_DS_FATAL_V | TINTLINK_DS_COR1_V));
}

// Fills the 76 request bytes completely, which matters because the caller's array is not cleared.
// The two length words count what follows them: 72 is 76 less the first 4 bytes, and 68 is 76 less
// the first 8.
void BuildJobStart(JobFamily f, const uint8_t* rec, uint8_t* r) {
    const bool old = f == JobFamily::Old;
    PutBE16(r, 0x0102);
    PutBE16(r + 2, 72);
    PutBE16(r + 4, 0x0100);
    PutBE16(r + 6, 68);
    const uint32_t h = LoadU32(rec);
    const uint32_t v = LoadU32(rec + 4);
    PutBE32(r + 8, h);
    // A zero second value means "same as the first": 600 and 0 are sent as 600 and 600.
    PutBE32(r + 12, v != 0 ? v : h);
    PutBE32(r + 16, LoadU32(rec + 8));
    PutBE32(r + 20, LoadU32(rec + 12));
    PutBE32(r + 24, LoadU32(rec + 16));
    PutBE32(r + 28, LoadU32(rec + 20));
    PutBE32(r + 32, LoadU32(rec + 24));
    r[36] = rec[28];
    r[37] = rec[29];
    // The old layout has its G word at offset 30, so reading bytes 30 and 31 here would send parts
    // of another field.
    r[38] = old ? 0 : rec[30];
    r[39] = old ? 0 : rec[31];
    // Word offsets in the caller's record: G, H, I, J, K, L..O, P.
    const size_t g = old ? 30 : 34;
    const size_t hh = old ? 32 : 36;
    // GLN and XQ2 records hold an extra word at offset 38, sent at request offset 46. It moves J
    // and K to 40 and 42, while XQ has them at 38 and 40. From offset 44 on the three layouts
    // agree again.
    const size_t j = old ? 34 : (f == JobFamily::XQ ? 38 : 40);
    const size_t k = old ? 36 : (f == JobFamily::XQ ? 40 : 42);
    const size_t l = old ? 40 : 44;
    const size_t p = old ? 56 : 60;
    const uint16_t wordG = LoadU16(rec + g);
    const uint16_t wordF = old ? 0 : LoadU16(rec + 32);
    // A non-zero F word is sent as it is; otherwise the value comes from the high byte of G plus
    // one. With F at 0 and G at 0x0105, offset 40 gets 2 and offset 42 gets 5.
    PutBE16(r + 40, wordF != 0 ? wordF : static_cast<uint32_t>((wordG >> 8) + 1));
    PutBE16(r + 42, wordG & 0xFF);
    PutBE16(r + 44, LoadU16(rec + hh));
    PutBE16(r + 46, (f == JobFamily::GLN || f == JobFamily::XQ2) ? LoadU16(rec + 38) : 0);
    PutBE32(r + 48, 0);
    PutBE16(r + 52, LoadU16(rec + j));
    PutBE16(r + 54, LoadU16(rec + k));
    for (int i = 0; i < 4; ++i) PutBE32(r + 56 + 4 * i, LoadU32(rec + l + 4 * i));
    PutBE16(r + 72, 0);
    PutBE16(r + 74, LoadU16(rec + p));
}

void BuildJobStartZK(const JobStartRecordZK& z, uint8_t* r) {
    // The fields below leave gaps, among them offsets 38 to 41 and everything from 214 on, so the
    // request is cleared first.
    std::memset(r, 0, 260);
    const auto* rec = reinterpret_cast<const uint8_t*>(&z);
    PutBE16(r, 0x0102);
    PutBE16(r + 2, 256);
    PutBE16(r + 4, 0x0100);
    PutBE16(r + 6, 252);
    const uint32_t h = LoadU32(rec);
    const uint32_t v = LoadU32(rec + 4);
    PutBE32(r + 8, h);
    PutBE32(r + 12, v != 0 ? v : h);
    // Five consecutive 32-bit values keep their order and move up by 8 bytes: record offset 8 goes
    // to 16, and offset 24 goes to 32.
    for (int i = 2; i < 7; ++i) PutBE32(r + 8 + 4 * i, LoadU32(rec + 4 * i));
    r[36] = rec[28];
    r[37] = rec[29];
    PutBE16(r + 42, rec[30]);
    PutBE16(r + 44, LoadU16(rec + 32));
    PutBE16(r + 52, LoadU16(rec + 36));
    PutBE16(r + 54, LoadU16(rec + 38));
    for (int i = 0; i < 4; ++i) PutBE32(r + 56 + 4 * i, LoadU32(rec + 40 + 4 * i));
    PutBE16(r + 74, LoadU16(rec + 56));
    PutBE16(r + 84, LoadU16(rec + 58));
    // The texts occupy four cells of 32 bytes at offsets 86, 118, 150 and 182. The bound of 31
    // leaves the last byte of a cell at the zero written above.
    for (int i = 0; i < 4; ++i) CopyUtf8Bounded(r + 86 + 32 * i, 31, z.texts[i], sizeof z.texts[i]);
}

// Releases a job that never became one: pipes and device closed, slot reset.
void ReleaseJob(UsbDeviceSlot& slot) {
    // Unlike CloseJobBody this neither waits nor polls. The reset puts lineCounter back to -1,
    // without which a later open would be turned away.
    slot.device.CloseJobPipes();
    slot.device.ClosePlainPipes();
    slot.ResetJob();
}

// Returns 1 even when the poll fails; the stored record is the only sign of that.
int32_t GetStatusBody(UsbDeviceSlot& slot, UsbStatusRecord* status) {
    UsbStatusRecord words{};
    if (slot.device.PollStatus(&words, false) == 1)
        Store(status, MakeStatusRecord(words));
    else
        Store(status, kNoDeviceRecord);
    return 1;
}

// Ends a job in a fixed order: wait for the printer, close the pipes, pause, reset. The reset
// comes last because abortFlag decides about the wait, and the caller's slot lock keeps a new open
// out until then.
int32_t CloseJobBody(UsbDeviceSlot& slot) {
    const int t = TypeLow8(slot.device);
    // On these types an aborted job is waited for as well; on the others an abort skips straight
    // to closing.
    const bool alwaysWait = IsXQ(t) || IsXQ2(t) || IsZW(t);
    if (!slot.abortFlag.load() || alwaysWait) {
        // Counts the sleeps only, not the time spent in polls, so the real wait can exceed the
        // limit.
        int waited = 0;
        for (;;) {
            UsbStatusRecord r{};
            GetStatusBody(slot, &r);
            // An abort arriving from another thread ends the wait as well.
            if (!JobWaitGoesOn(r) || waited >= WaitLimitMs() || slot.abortRequested.load()) break;
            SleepMs(500);
            waited += 500;
        }
    }
    slot.device.CloseJobPipes();
    slot.device.ClosePlainPipes();
    SleepMs(1000);
    slot.ResetJob();
    return 1;
}

// Job open of the GLN, XQ, XQ2 and older layouts.
int32_t OpenJob(JobFamily f, int32_t n, const void* record, UsbStatusRecord* status) {
    // Checks come first and leave the slot alone. The reset and the new job values follow, then
    // the device open and the start request. Each failure after the open gives the device back
    // through ReleaseJob or CloseJobBody.
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    CUsbKtxSend& device = slot->device;
    // Keeps an unknown type at -1, which fits none of the three checked families. The old layout
    // is not tested against the type.
    const int t = device.GetPrinterType() == -1 ? -1 : TypeLow8(device);
    if ((f == JobFamily::GLN && !IsGLN(t)) || (f == JobFamily::XQ && !IsXQ(t)) ||
        (f == JobFamily::XQ2 && !IsXQ2(t)))
        return -1;
    // A job still open, aborted or not, keeps its state.
    if (slot->lineCounter != -1) return -1;
    if (!record) {
        Store(status, kNoDeviceRecord);
        return -1;
    }
    // Must precede the assignments below, because it clears totalLines and width.
    slot->ResetJob();
    const auto* rec = static_cast<const uint8_t*>(record);
    // Dropping the top bit keeps the line count from turning negative as an int.
    slot->totalLines = static_cast<int>(LoadU32(rec + 12) & 0x7FFFFFFF);
    // The number of set bits is the number of colour planes in a raster line: a mask of 0x0F gives
    // 4. Old records use the lower six bits only.
    slot->colorCount = PopCount(rec[28] & (f == JobFamily::Old ? 0x3F : 0xFF));
    if (!OpenForExport(*slot, n, status)) return -1;
    // The same byte goes out at request offset 39, so the line size computed here and the start
    // request agree.
    if (f != JobFamily::Old) slot->bitsPerPixel = rec[31];
    slot->bandOffset = 0;
    // From here on the slot counts as having an open job. Had the device open failed above, the
    // counter would still be -1 and another open could follow.
    slot->lineCounter = 0;
    slot->width = static_cast<int>(LoadU32(rec + 8) & 0x7FFFFFFF);
    slot->linesInBand = 256;

    uint8_t request[76];
    BuildJobStart(f, rec, request);
    UsbStatusRecord words{};
    if (device.SendJobStart(request, sizeof request, &words) != 1) {
        Store(status, kNoDeviceRecord);
        ReleaseJob(*slot);
        return -1;
    }
    const int low = TypeLow8(device);
    if (f != JobFamily::Old || low == 0 || low == 3 || low == 7) words = AcceptedWins(words);
    UsbStatusRecord masked = MakeStatusRecord(words);
    // A refusal takes the slower close, which waits while the printer reports busy. That close
    // polls into a record of its own, so the refused record is stored afterwards.
    if (masked.DEVICE_STATUS & TINTLINK_DS_REFUSED) {
        CloseJobBody(*slot);
        Store(status, kRefusedRecord);
        return -1;
    }
    Store(status, masked);
    // Only an accepted start is a job: anything else gives the pipes back at once.
    if (!(masked.DEVICE_STATUS & TINTLINK_DS_READY)) {
        ReleaseJob(*slot);
        return -1;
    }
    // Success is the device index itself, which is at least 1 because SlotForIndex accepted it.
    return n;
}

// ZW: a device closed for a reopen is opened again before the next job call.
bool ReopenIfPending(UsbDeviceSlot& slot, int n) {
    if (!slot.reopenPending) return true;
    bool ok = false;
    // Five tries with four pauses add at most 800 ms of sleep; the last failure returns without a
    // further pause.
    for (int i = 0; i < 5 && !ok; ++i) {
        ok = slot.device.OpenByIndex(n) != 0;
        if (!ok && i < 4) SleepMs(200);
    }
    if (!ok) return false;
    // If the pipes fail, the device is closed again and the mark stays set, so the next call
    // starts from a closed device.
    if (!slot.device.OpenJobPipes()) {
        slot.device.CloseJobPipes();
        slot.device.ClosePlainPipes();
        return false;
    }
    slot.reopenPending = 0;
    return true;
}

// Closes, waits and reopens the ZW device with the job's pipes; false leaves the reopen pending.
bool CloseAndReopen(UsbDeviceSlot& slot, int n, int pauseMs) {
    slot.device.CloseJobPipes();
    slot.device.ClosePlainPipes();
    SleepMs(pauseMs);
    // The pipes are tried only on an opened device. If either step fails, whatever was opened is
    // closed, and ReopenIfPending takes over in a later call.
    if (slot.device.OpenByIndexRetry(n) && slot.device.OpenJobPipes()) return true;
    slot.device.CloseJobPipes();
    slot.device.ClosePlainPipes();
    slot.reopenPending = 1;
    return false;
}

// Both the writers and the abort export can end a job, so the flag keeps the job end from going
// out twice. ResetJob clears it for the next job.
void SendJobEndOnce(UsbDeviceSlot& slot) {
    if (slot.jobEndSent) return;
    slot.device.SendJobEnd();
    slot.jobEndSent = true;
}

// Lines of the band the next line belongs to; a band that starts now holds at most the lines left.
uint32_t BandLinesAt(const UsbDeviceSlot& slot) {
    if (slot.lineCounter % 256 == 0)
        return static_cast<uint32_t>(std::min(256, slot.totalLines - slot.lineCounter));
    return static_cast<uint32_t>(slot.linesInBand);
}

// Two flags, because abortRequested is set before the aborting call gets the slot lock and
// abortFlag while it is held.
bool AbortSeen(const UsbDeviceSlot& slot) { return slot.abortFlag.load() || slot.abortRequested.load(); }

// Byte 7 and everything past byte 9 stay zero; the seventh byte of the reply is not passed on.
void FillInkResult(InkMediaRecord* result, const uint8_t ink[10]) {
    if (!result) return;
    auto* out = reinterpret_cast<uint8_t*>(result);
    std::memset(out, 0, sizeof(InkMediaRecord));
    std::memcpy(out, ink, 7);
    out[8] = ink[8];
    out[9] = ink[9];
}

int32_t WriteBody(int32_t n, uint32_t lines, const uint8_t* raster, UsbStatusRecord* status) {
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    // After an abort further lines are accepted and dropped, with status left as the caller had
    // it.
    if (slot->abortFlag.load()) return 1;
    if (slot->lineCounter == -1) {
        Store(status, kNoJobRecord);
        return -2;
    }
    if (!raster && lines > 0) return TINTLINK_E_LINES_NOT_SENT;
    CUsbKtxSend& device = slot->device;
    // Lines are padded to whole 16-bit words per plane: a width of 1000 takes 63 words, so 4
    // colours at 2 bits need 2 * 4 * 63 * 2 = 1008 bytes.
    const size_t lineBytes = slot->LineBytes();
    // Reported when a call stays inside a band and so gets no header reply of its own.
    UsbStatusRecord callStatus = kAcceptedRecord;
    uint32_t i = 0;
    while (i < lines) {
        // Stop before a further band is started: one call sends at most one band.
        if (slot->lineCounter >= slot->totalLines || i >= BandLinesAt(*slot)) break;
        if (slot->lineCounter % 256 == 0) {
            // Looked at between bands only, so that the job end does not land in the middle of a
            // band's raster.
            if (AbortSeen(*slot)) {
                slot->abortFlag.store(1);
                SendJobEndOnce(*slot);
                Store(status, kAbortedRecord);
                return -2;
            }
            // The last band is shorter, such as 88 lines of 600. The value has to be stored, since
            // the header, BandLinesAt and the abort's padding use it.
            if (slot->totalLines - slot->lineCounter < 256)
                slot->linesInBand = slot->totalLines - slot->lineCounter;
            UsbStatusRecord words{};
            const int r = device.SendBandHeader(
                static_cast<uint32_t>(slot->width), static_cast<uint32_t>(slot->linesInBand),
                static_cast<uint32_t>(slot->bandOffset), &words, &slot->abortRequested);
            if (r == kBandStopped) {
                slot->abortFlag.store(1);
                SendJobEndOnce(*slot);
                Store(status, kAbortedRecord);
                return -2;
            }
            // lineCounter still stands at the band start, so the next call sends this header
            // again.
            if (r != 1) {
                Store(status, MakeStatusRecord(words));
                return 0;
            }
            callStatus = MakeStatusRecord(words);
        }
        device.WriteRaster(raster, lineBytes);
        raster += lineBytes;
        ++slot->lineCounter;
        ++i;
    }
    Store(status, callStatus);
    return i < lines ? TINTLINK_E_LINES_NOT_SENT : 1;
}

int32_t WriteZKBody(int32_t n, uint32_t lines, const uint8_t* raster, const InkMediaRecord* set,
                    UsbStatusRecord* status, InkMediaRecord* result) {
    UsbDeviceSlot* slot = SlotForIndex(n);
    if (!slot) return -1;
    SlotLock lock(slot->lock);
    // Comes before the abort and job tests, since an earlier call may have left the device closed
    // in the middle of the job.
    if (!ReopenIfPending(*slot, n)) return -1;
    if (slot->abortFlag.load()) return 1;
    if (slot->lineCounter == -1) {
        Store(status, kNoJobRecord);
        return -2;
    }
    if (!raster && lines > 0) return TINTLINK_E_LINES_NOT_SENT;
    CUsbKtxSend& device = slot->device;
    const size_t lineBytes = slot->LineBytes();
    uint32_t i = 0;
    while (i < lines) {
        if (slot->lineCounter >= slot->totalLines || i >= BandLinesAt(*slot)) break;
        if (slot->lineCounter % 256 == 0) {
            if (AbortSeen(*slot)) {
                slot->abortFlag.store(1);
                SendJobEndOnce(*slot);
                Store(status, kAbortedRecord);
                if (result) std::memset(result, 0, sizeof(InkMediaRecord));
                return -2;
            }
            if (slot->totalLines - slot->lineCounter < 256)
                slot->linesInBand = slot->totalLines - slot->lineCounter;
            UsbStatusRecord words{};
            uint8_t ink[10] = {};
            const int r = device.SendBandHeaderZK(static_cast<uint32_t>(slot->width),
                                                  static_cast<uint32_t>(slot->linesInBand),
                                                  static_cast<uint32_t>(slot->bandOffset), set, &words, ink);
            // Kept in the slot because calls that continue a band get no reply; they report this
            // one at the end.
            slot->lastBandStatus = MakeStatusRecord(words);
            std::memcpy(slot->lastBandInk, ink, sizeof ink);
            if (r < 0) {
                Store(status, slot->lastBandStatus);
                FillInkResult(result, slot->lastBandInk);
                return -3;
            }
            // The band was not taken. The device is closed and reopened, and 0 is returned with
            // lineCounter unchanged, so the caller can offer the same band again.
            if (r == 0) {
                Store(status, slot->lastBandStatus);
                FillInkResult(result, slot->lastBandInk);
                // The first refusal in a row waits 500 ms and later ones 250. The count grows only
                // after a successful reopen and returns to 0 with an accepted band.
                const int pause = slot->notReadyRetries != 0 ? 250 : 500;
                if (!CloseAndReopen(*slot, n, pause)) return 0;
                ++slot->notReadyRetries;
                return 0;
            }
            ++slot->bandsSent;
            slot->notReadyRetries = 0;
        }
        device.WriteRaster(raster, lineBytes);
        raster += lineBytes;
        ++slot->lineCounter;
        ++i;
    }
    Store(status, slot->lastBandStatus);
    FillInkResult(result, slot->lastBandInk);
    return i < lines ? TINTLINK_E_LINES_NOT_SENT : 1;
}

}  // namespace
}  // namespace tintlink

using namespace tintlink;

extern "C" TINTLINK_API int32_t USBLibOpen(int32_t device, const JobStartRecordOld* record,
                                           UsbStatusRecord* status) {
    return Guarded([&] { return OpenJob(JobFamily::Old, device, record, status); });
}
extern "C" TINTLINK_API int32_t USBLibOpenGLN(int32_t device, const JobStartRecord* record,
                                              UsbStatusRecord* status) {
    return Guarded([&] { return OpenJob(JobFamily::GLN, device, record, status); });
}
extern "C" TINTLINK_API int32_t USBLibOpenXQ(int32_t device, const JobStartRecord* record,
                                             UsbStatusRecord* status) {
    return Guarded([&] { return OpenJob(JobFamily::XQ, device, record, status); });
}
extern "C" TINTLINK_API int32_t USBLibOpenXQ2(int32_t device, const JobStartRecord* record,
                                              UsbStatusRecord* status) {
    return Guarded([&] { return OpenJob(JobFamily::XQ2, device, record, status); });
}

extern "C" TINTLINK_API int32_t USBLibOpenZK(int32_t device, const JobStartRecordZK* record,
                                             UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        CUsbKtxSend& dev = slot->device;
        if (dev.GetPrinterType() == -1 || !IsZW(TypeLow8(dev))) return -1;
        if (slot->lineCounter != -1) return -1;
        if (!record) {
            Store(status, kNoDeviceRecord);
            return -1;
        }
        slot->ResetJob();
        slot->totalLines = static_cast<int>(record->totalLines & 0x7FFFFFFF);
        // Seven mask bits count as colours here, against six in the old layout and eight in the
        // others.
        slot->colorCount = PopCount(record->colorMask & 0x7Fu);
        if (!OpenForExport(*slot, device, status)) return -1;
        // Doubles the line size for the other resolutions: at a width of 1000, a plane takes 126
        // bytes at 720 or 900 and 252 otherwise.
        slot->bitsPerPixel = (record->horizontalDpi == 720 || record->horizontalDpi == 900) ? 1 : 2;
        slot->bandOffset = 0;
        slot->lineCounter = 0;
        slot->width = static_cast<int>(record->width & 0x7FFFFFFF);
        slot->linesInBand = 256;
        // ResetJob does not touch these fields, so values of the previous ZW job would carry over
        // without this.
        slot->bandsSent = 0;
        slot->notReadyRetries = 0;
        slot->reopenPending = 0;
        slot->lastBandStatus = UsbStatusRecord{};
        std::memset(slot->lastBandInk, 0, sizeof slot->lastBandInk);
        uint8_t request[260];
        BuildJobStartZK(*record, request);
        UsbStatusRecord words{};
        if (dev.SendJobStartZK(request, &words) != 1) {
            Store(status, kNoDeviceRecord);
            ReleaseJob(*slot);
            return -1;
        }
        const UsbStatusRecord masked = MakeStatusRecord(words);
        Store(status, masked);
        // Status already holds the printer's answer here, and a refused start is released without
        // the wait that OpenJob makes.
        if (!(masked.DEVICE_STATUS & TINTLINK_DS_READY)) {
            ReleaseJob(*slot);
            return -1;
        }
        return device;
    });
}

// The unnamed argument is not read; the bytes per line follow from the job values in the slot.
extern "C" TINTLINK_API int32_t USBLibWrite(int32_t device, uint32_t lines, int32_t, const uint8_t* raster,
                                            UsbStatusRecord* status) {
    return Guarded([&] { return WriteBody(device, lines, raster, status); });
}

extern "C" TINTLINK_API int32_t USBLibWriteforBandWidth(int32_t device, uint32_t lines, int32_t,
                                                        const uint8_t* raster, int32_t,
                                                        UsbStatusRecord* status) {
    // Neither unnamed argument is read, so this behaves exactly as USBLibWrite.
    return Guarded([&] { return WriteBody(device, lines, raster, status); });
}

extern "C" TINTLINK_API int32_t USBLibWriteZK(int32_t device, uint32_t lines, int32_t, const uint8_t* raster,
                                              const InkMediaRecord* set, UsbStatusRecord* status,
                                              InkMediaRecord* result) {
    return Guarded([&] { return WriteZKBody(device, lines, raster, set, status, result); });
}

extern "C" TINTLINK_API int32_t USBLibGetStatus(int32_t device, UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        return GetStatusBody(*slot, status);
    });
}

extern "C" TINTLINK_API int32_t USBLibGetStatusZK(int32_t device, const InkMediaRecord* set,
                                                  UsbStatusRecord* status, InkMediaRecord* result) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        if (!ReopenIfPending(*slot, device)) return -1;
        // Without a job there are no job pipes to reopen afterwards.
        if (slot->lineCounter == -1) {
            Store(status, kNoJobRecord);
            return -1;
        }
        UsbStatusRecord words{};
        uint8_t ink[10] = {};
        if (slot->device.ExchangeInkMedia(0x0D02, set, &words, ink, false) == 1) {
            Store(status, MakeStatusRecord(words));
            // Unlike FillInkResult, this leaves byte 7 and the rest of the caller's record as they
            // were, and a failed exchange leaves all of it.
            if (result) {
                auto* out = reinterpret_cast<uint8_t*>(result);
                std::memcpy(out, ink, 7);
                out[8] = ink[8];
                out[9] = ink[9];
            }
        } else {
            Store(status, kNoDeviceRecord);
        }
        // The device is closed and reopened whether or not the exchange worked. A 0 tells that the
        // reopen failed and is left to the next ZW job call.
        return CloseAndReopen(*slot, device, 500) ? 1 : 0;
    });
}

extern "C" TINTLINK_API int32_t USBLibAbortPrintJob(int32_t device, UsbStatusRecord* status) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        // Seen by a writer waiting for a band header before this call gets the slot.
        slot->abortRequested.store(1);
        SlotLock lock(slot->lock);
        // The request has been seen once this call holds the slot; the abort flag carries it on.
        struct ClearRequest {
            std::atomic<int>& flag;
            ~ClearRequest() { flag.store(0); }
        } clearRequest{slot->abortRequested};
        if (!ReopenIfPending(*slot, device)) return -1;
        Store(status, kAcceptedRecord);
        // Without a job there is nothing to end, and the call still counts as accepted.
        if (slot->lineCounter == -1) return 1;
        if (!slot->jobEndSent) {
            const size_t lineBytes = slot->LineBytes();
            // Zeroed by the trailing parentheses. A line size of 0 still allocates one byte, and a
            // failed allocation gives -2 instead of an exception.
            std::unique_ptr<uint8_t[]> zero(new (std::nothrow) uint8_t[lineBytes > 0 ? lineBytes : 1]());
            if (!zero) return -2;
            slot->abortFlag.store(1);
            for (int i = slot->lineCounter % 256; i < slot->linesInBand; ++i) {
                // At a band start no header has gone out for the next band, so there is nothing to
                // fill.
                if (slot->lineCounter % 256 == 0) break;
                slot->device.WriteRaster(zero.get(), lineBytes);
                ++slot->lineCounter;
            }
            SendJobEndOnce(*slot);
        }
        // Also covers a job whose end was sent earlier, where the block above is skipped.
        slot->abortFlag.store(1);
        return 1;
    });
}

// Needed after an abort too: the abort leaves lineCounter set, and the open exports refuse the
// slot until this call resets it.
extern "C" TINTLINK_API int32_t USBLibClose(int32_t device) {
    return Guarded([&]() -> int32_t {
        UsbDeviceSlot* slot = SlotForIndex(device);
        if (!slot) return -1;
        SlotLock lock(slot->lock);
        return CloseJobBody(*slot);
    });
}

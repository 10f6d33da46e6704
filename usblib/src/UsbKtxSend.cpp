/*
 * Talks to one printer over four USB pipes: requests leave on the command pipe, replies return on
 * a plain or a pc reply pipe, and raster data has its own pipe. One-shot exchanges open their
 * pipes, write, read the reply, decode its 12-byte status block and close again. A job or a pc
 * printer command instead leaves its pipes open between calls, and m_hPipe (-1 for closed) is the
 * shared record by which one-shot exchanges see that and refuse to start. The command pipe serves
 * both reply sets, so the close methods check the other set first. No method here takes m_Lock, so
 * callers must serialize their use of one object.
 */
#include "UsbKtxSend.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "DeviceList.h"
#include "Status.h"
#include "Timing.h"
#include "Wire.h"
#include "ktxusb.h"
#include "platform/usbdriver/PrinterIds.h"

namespace tintlink {

namespace {

// The bytes of the set record that the ink-and-media exchange and the ZW band header carry (the
// layout of InkMediaRecord; byte 7 is not used).
enum SetRecordByte : int {
    SETINK_K = 0,
    SETINK_C = 1,
    SETINK_M = 2,
    SETINK_Y = 3,
    SETINK_LC = 4,
    SETINK_LM = 5,
    SETINK_GY = 6,
    SETTAKEUP = 8,
    SETSKEW = 9,
};

// The set record's bytes at out[0..9] of a request: the seven inks, 0, take-up, skew.
void PutSetRecord(uint8_t* out, const InkMediaRecord& set) {
    // The record is read by byte position, so the field order of InkMediaRecord is part of the
    // wire format; moving a field there changes what the printer receives.
    const auto* s = reinterpret_cast<const uint8_t*>(&set);
    // out[7] is not written here. It goes out as 0 only because both callers zero their request
    // buffer first.
    for (int b = SETINK_K; b <= SETINK_GY; ++b) out[b] = s[b];
    out[SETTAKEUP] = s[SETTAKEUP];
    out[SETSKEW] = s[SETSKEW];
}

}  // namespace

// The order of the two calls does not matter. With all four pipes open, ClosePlainPipes keeps the
// command pipe because the pc reply pipe is open; ClosePcPipes then finds the plain reply pipe
// closed and closes both the command pipe and the device. With no pipe open, both calls reach
// CloseDevice, which therefore has to accept a device that is already closed.
CUsbKtxSend::~CUsbKtxSend() {
    m_pReplyBuffer.reset();
    ClosePlainPipes();
    ClosePcPipes();
}

// ---- opening ----

int CUsbKtxSend::OpenByIndex(int n) {
    const int count = GetPrinterCount();
    // n counts from 1, so n = 1 is entries[0]; 0 and numbers past the list are refused before the
    // list is indexed.
    if (n < 1 || n > count) return 0;
    const UsbDeviceEntry& entry = DeviceList().entries[n - 1];
    const orvant_ids::PrinterIdEntry* ids = orvant_ids::FindPrinterType(entry.type);
    if (!ids) return 0;
    // The serial tells apart two connected printers of the same model, which share vendor and
    // product ids.
    if (!Open(ids->vendorId, ids->productId, entry.serial.c_str())) return 0;
    // Stored only after a successful open, so a failed attempt leaves the previous type in place.
    m_nPrinterType = entry.type;
    return 1;
}

int CUsbKtxSend::OpenByIndexRetry(int n) {
    // An object never holds two devices: retrying cannot help, and the retry rule stays as it was.
    if (m_hDevice != -1) return 0;
    // The first series makes up to five attempts with 200 ms after each failure, so a printer that
    // stays away costs about a second of waiting besides the attempts themselves.
    const int attempts = m_bOpenRetry ? 5 : 1;
    int ok = 0;
    for (int i = 0; i < attempts; ++i) {
        ok = OpenByIndex(n);
        if (ok) break;
        if (m_bOpenRetry) SleepMs(200);
    }
    // A failed series turns retrying off: later calls try once and return without sleeping, until
    // one succeeds and turns it on again.
    m_bOpenRetry = ok ? 1 : 0;
    return ok;
}

// Asks the printer until a version has been parsed, then answers from m_nFirmwareVersion. The
// query is a full exchange that needs closed pipes, so during a job an unknown version comes back
// as -1 and is asked for again next time.
int CUsbKtxSend::GetFirmwareVersion() {
    if (!DevicePresent()) return -1;
    if (m_nFirmwareVersion < 0) {
        auto record = std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[512]);
        if (!record) return -1;
        std::memset(record.get(), 0, 512);
        const uint8_t request[4] = {0x03, 0x02, 0x00, 0x00};
        int copied = 0;
        UsbStatusRecord words{};
        if (ExchangeCommand(request, sizeof request, record.get(), 512, &copied, &words, false) == 1 &&
            copied > 260) {
            // The version text starts at byte 260 of the data and need not be terminated. At most
            // 32 bytes go into 33 zeroed ones, so sscanf finds an end; with copied = 270, 10 bytes
            // are taken.
            char text[33] = {};
            std::memcpy(text, record.get() + 260, std::min<size_t>(32, static_cast<size_t>(copied) - 260));
            int major = 0;
            int minor = 0;
            // The parts are read as whole numbers: "1.05" and "1.5" both become 105, and "0.39"
            // becomes 39. TransferSystemProgram compares against this scale.
            if (std::sscanf(text, "%d.%d", &major, &minor) == 2 && major >= 0 && minor >= 0)
                m_nFirmwareVersion = major * 100 + minor;
        }
    }
    return m_nFirmwareVersion;
}

// ---- pipes ----

bool CUsbKtxSend::DevicePresent() const { return m_hDevice != -1 && Ktxusb_Check(m_hDevice) == 0; }

// Opening an open pipe keeps its handle and succeeds, so job and command methods can call this
// without checking first. A failed open leaves the slot at -1.
bool CUsbKtxSend::OpenPipe(int pipe) {
    if (m_hPipe[pipe] != -1) return true;
    const int fd = Ktxusb_OpenPipe(m_hDevice, 0, pipe);
    if (fd < 0) return false;
    m_hPipe[pipe] = fd;
    return true;
}

// The handle slot itself is passed on, and the rest of the class relies on it being -1 afterwards:
// AllPipesClosed and the busy checks look at nothing else.
void CUsbKtxSend::ClosePipe(int pipe) { PipeClose(m_hPipe[pipe]); }

bool CUsbKtxSend::AllPipesClosed() const {
    return m_hPipe[0] == -1 && m_hPipe[1] == -1 && m_hPipe[2] == -1 && m_hPipe[3] == -1;
}

// Ends the plain set. The command pipe stays open while the pc reply pipe is open, because a pc
// command still needs it; the device is released only when no pipe is left.
void CUsbKtxSend::ClosePlainPipes() {
    if (m_hPipe[kPipePcReply] == -1) ClosePipe(kPipeCommand);
    ClosePipe(kPipeRaster);
    ClosePipe(kPipeReply);
    if (AllPipesClosed()) CloseDevice();
}

void CUsbKtxSend::ClosePcPipes() {
    if (m_hPipe[kPipeReply] == -1) ClosePipe(kPipeCommand);
    ClosePipe(kPipePcReply);
    if (AllPipesClosed()) CloseDevice();
}

// Same sharing rule as the two methods above, but the raster pipe and the device are left alone,
// so the device stays open for the next exchange.
void CUsbKtxSend::CloseExchangePipes(int replyPipe) {
    const int other = replyPipe == kPipeReply ? kPipePcReply : kPipeReply;
    if (m_hPipe[other] == -1) ClosePipe(kPipeCommand);
    ClosePipe(replyPipe);
}

// The replies carry no sequence number: a reply that comes after the read gave up would be taken as
// the answer to the next request on this pipe. So a read that fails aborts the pipe, and the driver
// drops what the printer still holds for it.
long CUsbKtxSend::ReadReply(int pipe, void* buffer, size_t size) {
    const long got = PipeRead(m_hPipe[pipe], buffer, size);
    if (got < 0) DropPending(pipe);
    return got;
}

// A reply that is not what its head says (cut short, longer than its length, a length that cannot
// be) may have more of itself still on the way: whatever the pipe holds is dropped at once, so the
// next request never reads it, however late it comes.
void CUsbKtxSend::DropPending(int pipe) {
    if (m_hPipe[pipe] != -1) Ktxusb_AbortPipe(m_hPipe[pipe]);
}

// The buffer is allocated on first use and kept for the life of the object. A failed allocation
// gives false instead of an exception, and the next call tries again.
bool CUsbKtxSend::EnsureReplyBuffer() {
    if (!m_pReplyBuffer) m_pReplyBuffer.reset(new (std::nothrow) uint8_t[kReplyBufferSize]);
    return m_pReplyBuffer != nullptr;
}

// ---- status ----

UsbStatusRecord CUsbKtxSend::DecodeStatusBlock(const uint8_t* block) { return DecodeStatusWords(block); }

// Sums the data as big-endian 16-bit words and keeps the low 16 bits; carries are dropped, not
// folded back in. Bytes 01 02 03 give 0x0102 + 0x0300 = 0x0402.
uint16_t CUsbKtxSend::CalcChecksum(const uint8_t* data, size_t length) {
    uint32_t sum = 0;
    size_t i = 0;
    // Written as i + 1 < length because length - 1 would wrap around for an empty input.
    for (; i + 1 < length; i += 2) sum += GetBE16(data + i);
    if (i < length) sum += static_cast<uint32_t>(data[i]) << 8;  // an odd tail counts as a high byte
    return static_cast<uint16_t>(sum);
}

// ---- general exchange ----

int CUsbKtxSend::ExchangeCommand(const uint8_t* request, size_t length, void* data, size_t capacity,
                                 int* copied, UsbStatusRecord* words, bool longHead) {
    return Exchange(kPipeReply, request, length, data, capacity, copied, words, longHead);
}

int CUsbKtxSend::ExchangePcCommand(const uint8_t* request, size_t length, void* data, size_t capacity,
                                   int* copied, UsbStatusRecord* words, bool longHead) {
    return Exchange(kPipePcReply, request, length, data, capacity, copied, words, longHead);
}

// Runs one request and its reply from opening the pipes to closing them. The reply may span
// several transfers: its length field says how much to collect, and the outputs get their real
// values only once all of it has arrived.
int CUsbKtxSend::Exchange(int replyPipe, const uint8_t* request, size_t length, void* data, size_t capacity,
                          int* copied, UsbStatusRecord* words, bool longHead) {
    // Either output may be null here, so the shared failure helper, which writes both directly,
    // cannot be used yet.
    if (!request || length == 0 || !copied || !words) {
        if (copied) *copied = 0;
        Store(words, kNoDeviceRecord);
        return TINTLINK_E_ARGUMENT;
    }
    *copied = 0;
    auto fail = [&](int code) {
        *copied = 0;
        *words = kNoDeviceRecord;
        return code;
    };
    if (!EnsureReplyBuffer()) return fail(TINTLINK_E_ARGUMENT);
    if (!DevicePresent()) return fail(TINTLINK_E_DEVICE_GONE);
    // An open pipe means that a job or a pc command is using it; another request in between could
    // take that caller's reply, or lose its own to it.
    if (m_hPipe[kPipeCommand] != -1 || m_hPipe[replyPipe] != -1) return fail(TINTLINK_E_PIPES_BUSY);
    if (!OpenPipe(kPipeCommand) || !OpenPipe(replyPipe)) {
        // The command pipe may have opened before the reply pipe failed, so whatever did open is
        // closed again.
        CloseExchangePipes(replyPipe);
        return fail(TINTLINK_E_PIPE_OPEN);
    }
    auto failClose = [&](int code) {
        CloseExchangePipes(replyPipe);
        return fail(code);
    };
    if (!PipeWrite(m_hPipe[kPipeCommand], request, length)) return failClose(TINTLINK_E_WRITE);

    uint8_t* reply = m_pReplyBuffer.get();
    // Both heads end with the 12-byte status block: it starts at byte 4 in the short head (4 + 12
    // = 16) and at byte 8 in the long one (8 + 12 = 20).
    const size_t head = longHead ? 20 : 16;
    long got = ReadReply(replyPipe, reply, kReplyBufferSize);
    // A reply without a whole head carries no status block, and one whose length does not even cover
    // its head is no reply: nothing of either is used.
    if (got < static_cast<long>(head) || static_cast<size_t>(GetBE16(reply + 2)) + 4 < head) {
        // ReadReply has aborted the pipe only if the read itself failed; this also covers a reply
        // that arrived but is too short or carries an impossible length.
        DropPending(replyPipe);
        return failClose(TINTLINK_E_READ);
    }
    size_t received = static_cast<size_t>(got);

    auto* out = static_cast<uint8_t*>(data);
    size_t room = data ? capacity : 0;
    size_t total = 0;
    // Stores what still fits and discards the rest, so a small or null data buffer does not stop
    // the reply from being read to its end. *copied tells the bytes stored, not the size of the
    // reply.
    auto take = [&](const uint8_t* from, size_t count) {
        const size_t n = std::min(count, room);
        if (n > 0) {
            std::memcpy(out, from, n);
            out += n;
            room -= n;
            total += n;
        }
    };
    // Status and length must be taken now, because the reads in the loop below overwrite the
    // buffer from its start.
    const UsbStatusRecord decoded = DecodeStatusBlock(reply + (longHead ? 8 : 4));
    const size_t expected = static_cast<size_t>(GetBE16(reply + 2)) + 4;
    // With a length field of 100 and a short head, 104 bytes are expected. If the first transfer
    // brings 64, 48 data bytes are taken here and the remaining 40 in the loop, 88 in all.
    take(reply + head, std::min(received, expected) - head);
    // A transfer that fills the buffer may have more behind it (only a short one ends a reply).
    bool full = got == static_cast<long>(kReplyBufferSize);
    while (received < expected) {
        // Each read takes a whole transfer, so a reply longer than its length shows here.
        got = ReadReply(replyPipe, reply, kReplyBufferSize);
        full = got == static_cast<long>(kReplyBufferSize);
        // A 0-byte read would not advance received, so without this exit the loop could run on for
        // ever.
        if (got <= 0) {  // 0 bytes: the reply will not complete
            DropPending(replyPipe);
            return failClose(TINTLINK_E_READ);
        }
        take(reply, std::min(static_cast<size_t>(got), expected - received));
        received += static_cast<size_t>(got);
    }
    // Must come before the pipes are closed, since DropPending does nothing for a closed pipe.
    if (received > expected || full) DropPending(replyPipe);
    CloseExchangePipes(replyPipe);
    *words = decoded;
    *copied = static_cast<int>(total);
    return TINTLINK_OK;
}

// ---- polls and fixed replies ----

int CUsbKtxSend::PollStatus(UsbStatusRecord* words, bool ownPipes) {
    return Poll(0x0202, kPipeReply, words, ownPipes);
}

int CUsbKtxSend::PollPcStatus(UsbStatusRecord* words, bool ownPipes) {
    return Poll(0x8202, kPipePcReply, words, ownPipes);
}

// Sends a four-byte request without data and decodes the 16-byte answer. With ownPipes the pipes
// must be closed and are closed again; without it they must already be open and stay open. -2
// stands for an absent device as well as for a failed write or read.
int CUsbKtxSend::Poll(uint16_t code, int replyPipe, UsbStatusRecord* words, bool ownPipes) {
    auto fail = [&](int result) {
        Store(words, kNoDeviceRecord);
        return result;
    };
    if (!words) return -1;
    if (ownPipes) {
        if (!DevicePresent()) return fail(-2);
        if (m_hPipe[kPipeCommand] != -1 || m_hPipe[replyPipe] != -1) return fail(-3);
        if (!OpenPipe(kPipeCommand) || !OpenPipe(replyPipe)) {
            CloseExchangePipes(replyPipe);
            return fail(-4);
        }
    } else if (m_hPipe[kPipeCommand] == -1) {
        return fail(-1);
    }
    uint8_t request[4];
    PutBE16(request, code);
    PutBE16(request + 2, 0);
    int result = 1;
    if (!PipeWrite(m_hPipe[kPipeCommand], request, sizeof request)) {
        result = -2;
    } else if (m_hPipe[replyPipe] == -1) {
        result = -1;
    } else {
        // The buffer is larger than the 16 bytes expected so that an overlong reply shows up in
        // got. It is zeroed so that the length check below reads defined bytes after a short read.
        uint8_t reply[64] = {};
        const long got = ReadReply(replyPipe, reply, sizeof reply);
        // A good reply is exactly 16 bytes with a length field of 12. Any other clears the pipe,
        // yet its status is still used when at least 16 bytes came.
        if (got != 16 || GetBE16(reply + 2) != 12) DropPending(replyPipe);
        if (got < 16)
            result = -2;
        else
            *words = DecodeStatusBlock(reply + 4);
    }
    if (ownPipes) CloseExchangePipes(replyPipe);
    return result == 1 ? 1 : fail(result);
}

// Reads one reply of a known size from a pipe the caller has opened. size may be at most the 64
// bytes of the local buffer, and copy, if given, must have room for size bytes.
int CUsbKtxSend::ReadFixed(int pipe, size_t size, size_t statusOffset, UsbStatusRecord* words,
                           uint8_t* copy) {
    if (!words) return -1;
    if (m_hPipe[pipe] == -1) {
        *words = kNoDeviceRecord;
        return -1;
    }
    uint8_t reply[64] = {};
    const long got = ReadReply(pipe, reply, sizeof reply);
    if (got != static_cast<long>(size)) DropPending(pipe);
    // Only the status block has to be complete. A 36-byte reply cut to 20 bytes still returns 1,
    // and the part of copy that did not arrive is zero.
    if (got < static_cast<long>(statusOffset + 12)) {
        *words = kNoDeviceRecord;
        return -2;
    }
    *words = DecodeStatusBlock(reply + statusOffset);
    if (copy) std::memcpy(copy, reply, size);
    return 1;
}

int CUsbKtxSend::ReadJobReply(UsbStatusRecord* words) { return ReadFixed(kPipeReply, 20, 8, words, nullptr); }

// The ten ink and media bytes follow the status block, at 20 to 29 of the reply. After a failure
// inkMedia is zeroed, so the caller does not see old values.
int CUsbKtxSend::ReadZKBandReply(UsbStatusRecord* words, uint8_t inkMedia[10]) {
    uint8_t reply[36] = {};
    const int r = ReadFixed(kPipeReply, 36, 8, words, reply);
    if (inkMedia) {
        if (r == 1)
            std::memcpy(inkMedia, reply + 20, 10);
        else
            std::memset(inkMedia, 0, 10);
    }
    return r;
}

int CUsbKtxSend::ReadPcReply(UsbStatusRecord* words) {
    return ReadFixed(kPipePcReply, 20, 8, words, nullptr);
}
int CUsbKtxSend::ReadPcShortReply(UsbStatusRecord* words) {
    return ReadFixed(kPipePcReply, 16, 4, words, nullptr);
}

// ---- printer commands ----

int CUsbKtxSend::SendPrinterCommand(const uint8_t* request, size_t length, bool longReply,
                                    UsbStatusRecord* words) {
    auto fail = [&] {
        *words = kNoDeviceRecord;
        // This can also release the device, if no plain pipe is open. On success the pipes stay
        // open, and a following command uses them again.
        ClosePcPipes();
        return -1;
    };
    if (!DevicePresent()) return fail();
    if (!OpenPipe(kPipeCommand) || !OpenPipe(kPipePcReply)) return fail();
    if (!PipeWrite(m_hPipe[kPipeCommand], request, length)) return fail();
    const int r = longReply ? ReadPcReply(words) : ReadPcShortReply(words);
    if (r != 1) return fail();
    return 1;
}

// ---- print jobs ----

int CUsbKtxSend::SendJobStart(const uint8_t* request, size_t length, UsbStatusRecord* words) {
    // Failures from here on close nothing: pipes already opened stay open until the caller closes
    // them. The returns before ReadJobReply also leave *words as the caller passed it.
    if (!DevicePresent()) return -5;
    if (!OpenPipe(kPipeCommand) || !OpenPipe(kPipeReply)) return -1;
    if (!DevicePresent()) return -5;
    if (!PipeWrite(m_hPipe[kPipeCommand], request, length)) return -2;
    if (!DevicePresent()) return -5;
    const int r = ReadJobReply(words);
    if (r != 1) return r;
    // The raster pipe is opened only once the printer has answered the start. A result of 1 means
    // that an answer came, not that the printer is ready; the caller has to look at *words for
    // that.
    if (!OpenPipe(kPipeRaster)) {
        *words = kNoDeviceRecord;
        return -3;
    }
    return 1;
}

// Repeats the same header until the printer reports ready, an error bit is set, stop is raised or
// the wait limit is reached. On -3, kBandStopped and kBandWaitLimit, *words holds the last status
// received.
int CUsbKtxSend::SendBandHeader(uint32_t width, uint32_t lines, uint32_t bandOffset, UsbStatusRecord* words,
                                const std::atomic<int>* stop) {
    if (m_hPipe[kPipeCommand] == -1) {
        *words = kNoDeviceRecord;
        return -1;
    }
    uint8_t header[20];
    PutBE16(header, 0x0102);
    // The lengths nest: 16 counts everything after the first four bytes, 12 the three 32-bit
    // fields after byte 8.
    PutBE16(header + 2, 16);
    PutBE16(header + 4, 0x0200);
    PutBE16(header + 6, 12);
    PutBE32(header + 8, lines);
    PutBE32(header + 12, bandOffset);
    PutBE32(header + 16, width);
    int waited = 0;
    for (;;) {
        if (!DevicePresent()) {
            *words = kNoDeviceRecord;
            return -5;
        }
        if (!PipeWrite(m_hPipe[kPipeCommand], header, sizeof header)) {
            *words = kNoDeviceRecord;
            return -2;
        }
        if (!DevicePresent()) {
            *words = kNoDeviceRecord;
            return -5;
        }
        const int r = ReadJobReply(words);
        if (r != 1) return r;
        if (words->DEVICE_STATUS & TINTLINK_DS_READY) return 1;
        if (words->DEVICE_STATUS & (TINTLINK_DS_FATAL_V | TINTLINK_DS_COR1_V | TINTLINK_DS_COR2_V)) return -3;
        if (stop && stop->load()) return kBandStopped;
        // waited counts only the sleeps, not the time of the transfers. With a limit of 1200 ms,
        // headers go out at waited 0, 500, 1000 and 1500, and the fourth one that is not ready
        // ends the wait.
        if (waited >= WaitLimitMs()) return kBandWaitLimit;
        SleepMs(500);
        waited += 500;
        // Checked again after the sleep, so that an abort during the pause does not lead to one
        // more header.
        if (stop && stop->load()) return kBandStopped;
    }
}

// Sends the header once and does not wait: 0 means not ready yet, and repeating is left to the
// caller.
int CUsbKtxSend::SendBandHeaderZK(uint32_t width, uint32_t lines, uint32_t bandOffset,
                                  const InkMediaRecord* set, UsbStatusRecord* words, uint8_t inkMedia[10]) {
    std::memset(inkMedia, 0, 10);
    if (m_hPipe[kPipeCommand] == -1) {
        *words = kNoDeviceRecord;
        return -1;
    }
    uint8_t header[36] = {};
    PutBE16(header, 0x0102);
    PutBE16(header + 2, 32);
    PutBE16(header + 4, 0x0201);
    PutBE16(header + 6, 28);
    PutBE32(header + 8, lines);
    PutBE32(header + 12, bandOffset);
    PutBE32(header + 16, width);
    // The set bytes go to 20 to 29 of the header. Without a set they stay zero, as do bytes 30 to
    // 35.
    if (set) PutSetRecord(header + 20, *set);
    if (!DevicePresent()) {
        *words = kNoDeviceRecord;
        return -5;
    }
    if (!PipeWrite(m_hPipe[kPipeCommand], header, sizeof header)) {
        *words = kNoDeviceRecord;
        return -2;
    }
    const int r = ReadZKBandReply(words, inkMedia);
    if (r != 1) return r - 10;  // -11, -12: keep them apart from the status outcomes below
    const uint16_t ds = words->DEVICE_STATUS;
    // The order decides when several bits are set: ready wins, and COR2 is tested before the error
    // bits, so COR2 together with FATAL gives 0. SendBandHeader instead treats COR2 as an error.
    if (ds & TINTLINK_DS_READY) return 1;
    if (ds & TINTLINK_DS_COR2_V) return 0;
    if (ds & (TINTLINK_DS_FATAL_V | TINTLINK_DS_COR1_V)) return -3;
    return 0;
}

int CUsbKtxSend::OpenJobPipes() {
    if (!OpenPipe(kPipeCommand) || !OpenPipe(kPipeReply) || !OpenPipe(kPipeRaster)) return 0;
    return 1;
}

// Unlike ClosePlainPipes this keeps the device open, even when no pipe remains.
void CUsbKtxSend::CloseJobPipes() {
    ClosePipe(kPipeRaster);
    ClosePipe(kPipeReply);
    if (m_hPipe[kPipePcReply] == -1) ClosePipe(kPipeCommand);
}

void CUsbKtxSend::SendJobEnd() {
    static const uint8_t JobEndPacket[4] = {0x01, 0x06, 0x00, 0x00};  // command 0x0106, L 0
    if (m_hPipe[kPipeCommand] == -1) return;
    if (!PipeWrite(m_hPipe[kPipeCommand], JobEndPacket, sizeof JobEndPacket)) return;
    uint8_t reply[6];
    // The content is ignored, but the reply has to be taken off the pipe or the next request would
    // read it as its own answer.
    if (m_hPipe[kPipeReply] != -1) ReadReply(kPipeReply, reply, sizeof reply);
}

bool CUsbKtxSend::WriteRaster(const uint8_t* data, size_t length) {
    // An empty band counts as written and does not touch the pipe.
    return length == 0 || PipeWrite(m_hPipe[kPipeRaster], data, length);
}

// Sends the set bytes, or zeros without a set, and returns what the printer reports back. inkMedia
// is written only on success; a failure leaves it as it was.
int CUsbKtxSend::ExchangeInkMedia(uint16_t code, const InkMediaRecord* set, UsbStatusRecord* words,
                                  uint8_t inkMedia[10], bool ownPipes) {
    auto fail = [&](int result) {
        *words = kNoDeviceRecord;
        return result;
    };
    if (ownPipes) {
        if (!DevicePresent()) return fail(TINTLINK_E_DEVICE_GONE);
        if (m_hPipe[kPipeCommand] != -1 || m_hPipe[kPipeReply] != -1) return fail(TINTLINK_E_PIPES_BUSY);
        if (!OpenPipe(kPipeCommand) || !OpenPipe(kPipeReply)) {
            CloseExchangePipes(kPipeReply);
            return fail(TINTLINK_E_PIPE_OPEN);
        }
    } else if (m_hPipe[kPipeCommand] == -1 || m_hPipe[kPipeReply] == -1) {
        return fail(TINTLINK_E_ARGUMENT);
    }
    uint8_t request[20] = {};
    PutBE16(request, code);
    PutBE16(request + 2, 16);
    if (set) PutSetRecord(request + 4, *set);
    int result = TINTLINK_OK;
    // Only 16 bytes are required, so after a shorter reply the ink and media bytes that did not
    // arrive are read as zero.
    uint8_t reply[32] = {};
    if (!PipeWrite(m_hPipe[kPipeCommand], request, sizeof request)) {
        result = TINTLINK_E_WRITE;
    } else if (ReadReply(kPipeReply, reply, sizeof reply) < 16) {
        result = TINTLINK_E_READ;
    }
    if (ownPipes) CloseExchangePipes(kPipeReply);
    if (result != TINTLINK_OK) return fail(result);
    *words = DecodeStatusBlock(reply + 4);
    // The reply holds the record from byte 16 on: inks at 16 to 22, take-up at 24, skew at 25.
    // Byte 23 is the unused one and is handed out as 0.
    std::memcpy(inkMedia, reply + 16, 7);
    inkMedia[7] = 0;
    inkMedia[8] = reply[24];
    inkMedia[9] = reply[25];
    return TINTLINK_OK;
}

}  // namespace tintlink

// ---- firmware ----

namespace tintlink {
namespace {

// Lets unique_ptr close the file on every early return of the transfer.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

}  // namespace

// Writes one request and leaves its reply in m_pReplyBuffer for the caller to judge. The buffer
// must exist and both pipes must be open. Six bytes are the minimum, enough for the head and the
// status word at byte 4.
int CUsbKtxSend::FirmwareRequest(const uint8_t* request, size_t length, long* received) {
    *received = 0;
    if (!PipeWrite(m_hPipe[kPipeCommand], request, length)) return -1;
    std::memset(m_pReplyBuffer.get(), 0, kReplyBufferSize);
    const long got = ReadReply(kPipeReply, m_pReplyBuffer.get(), kReplyBufferSize);
    if (got < 6) return -1;
    *received = got;
    return 1;
}

// Sends a firmware file in blocks of up to 2048 bytes, in one of two protocols chosen by printer
// type and firmware version. Returns 1, -3 when the file cannot be read as measured, or another
// negative code.
int CUsbKtxSend::TransferSystemProgram(const char* path) {
    if (!path || !DevicePresent()) return -1;
    bool oldProtocol = false;
    if ((m_nPrinterType & 0xFF) == 1) {
        // Has to run before the pipes are opened below, because its exchange refuses to start
        // while they are open.
        const int version = GetFirmwareVersion();
        if (version < 0) return -1;
        oldProtocol = version < 40;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) return -1;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return -1;
    const long fileSize = std::ftell(file.get());
    // The size is sent as a 32-bit field, so larger files are refused.
    if (fileSize < 0 || fileSize > 0x7FFFFFFFL || std::fseek(file.get(), 0, SEEK_SET) != 0) return -1;
    if (!EnsureReplyBuffer()) return -1;
    if (m_hPipe[kPipeCommand] != -1 || m_hPipe[kPipeReply] != -1) return -1;
    if (!OpenPipe(kPipeCommand) || !OpenPipe(kPipeReply)) {
        CloseExchangePipes(kPipeReply);
        return -1;
    }
    if (oldProtocol) m_bOldFirmwareProtocol = 1;

    // Each FirmwareRequest refills this buffer, so ready and refusal judge the latest reply.
    const uint8_t* reply = m_pReplyBuffer.get();
    auto ready = [&] { return (GetBE16(reply + 4) & TINTLINK_DS_READY) != 0; };
    auto refusal = [&](long received) {
        // The reason code is the word at bytes 16 and 17, hence the 18 bytes. A code of 5 is
        // returned as -5; a missing or zero code becomes -1.
        const int code = received >= 18 ? GetBE16(reply + 16) : 0;
        return code != 0 ? -code : -1;
    };
    int result = 1;
    long received = 0;
    size_t remaining = static_cast<size_t>(fileSize);
    if (!oldProtocol) {
        uint8_t request[8];
        PutBE16(request, 0x0B02);
        PutBE16(request + 2, 4);
        PutBE32(request + 4, static_cast<uint32_t>(fileSize));
        if (FirmwareRequest(request, sizeof request, &received) != 1 || !ready()) result = -1;
        uint8_t block[2048];
        // Each block is announced by its size, and the raw bytes follow only when the printer
        // reports ready. A 5000-byte file goes out as 2048, 2048 and 904.
        while (result == 1 && remaining > 0) {
            const size_t n = std::min<size_t>(2048, remaining);
            PutBE16(request, 0x0B04);
            PutBE16(request + 2, 4);
            PutBE32(request + 4, static_cast<uint32_t>(n));
            if (FirmwareRequest(request, sizeof request, &received) != 1) {
                result = -1;
                break;
            }
            if (!ready()) {
                result = refusal(received);
                break;
            }
            if (std::fread(block, 1, n, file.get()) != n) {
                result = -3;
                break;
            }
            if (!PipeWrite(m_hPipe[kPipeCommand], block, n)) {
                result = -1;
                break;
            }
            remaining -= n;
        }
        // The raw blocks get no reply read for them. This closing announcement of size 0 ends the
        // data and brings the first answer after the last block.
        if (result == 1) {
            PutBE16(request, 0x0B04);
            PutBE16(request + 2, 4);
            PutBE32(request + 4, 0);
            if (FirmwareRequest(request, sizeof request, &received) != 1)
                result = -1;
            else if (!ready())
                result = refusal(received);
        }
    } else {
        uint8_t announce[12];
        PutBE16(announce, 0x0B02);
        PutBE16(announce + 2, 8);
        PutBE32(announce + 4, 1);
        PutBE32(announce + 8, static_cast<uint32_t>(fileSize));
        if (FirmwareRequest(announce, sizeof announce, &received) != 1 || GetBE16(reply + 4) != 123)
            result = -1;
        uint8_t packet[2052];
        while (result == 1 && remaining > 0) {
            const size_t n = std::min<size_t>(2048, remaining);
            // Every packet is sent at its full 2052 bytes, so the last one is padded with zeros
            // and only its length field tells the real count, 904 in the example above.
            std::memset(packet, 0, sizeof packet);
            PutBE16(packet, 0x0B04);
            PutBE16(packet + 2, static_cast<uint32_t>(n));
            if (std::fread(packet + 4, 1, n, file.get()) != n) {
                result = -3;
                break;
            }
            if (FirmwareRequest(packet, sizeof packet, &received) != 1 || GetBE16(reply + 4) != 1) {
                result = -1;
                break;
            }
            remaining -= n;
        }
    }
    file.reset();
    // The loops leave by break rather than return, so that the pipes are closed here whatever the
    // result.
    CloseExchangePipes(kPipeReply);
    return result;
}

int CUsbKtxSend::ExecVersionUp(bool cancel, UsbStatusRecord* status) {
    if (!DevicePresent()) {
        Store(status, kNoDeviceRecord);
        return -1;
    }
    // After the older protocol nothing is sent: both the request and its cancellation are reported
    // as accepted.
    if (m_bOldFirmwareProtocol) {
        Store(status, kAcceptedRecord);
        return 1;
    }
    // A job or another request holding the reply pipe keeps it.
    if (!EnsureReplyBuffer() || m_hPipe[kPipeReply] != -1) {
        Store(status, kNoDeviceRecord);
        return -1;
    }
    // The command pipe may already be open for a pc command; it is then shared, and
    // CloseExchangePipes leaves it open.
    if (!OpenPipe(kPipeCommand) || !OpenPipe(kPipeReply)) {
        CloseExchangePipes(kPipeReply);
        Store(status, kNoDeviceRecord);
        return -1;
    }
    uint8_t request[4];
    PutBE16(request, cancel ? 0x0B06 : 0x0B05);
    PutBE16(request + 2, 0);
    long received = 0;
    const int r = FirmwareRequest(request, sizeof request, &received);
    CloseExchangePipes(kPipeReply);
    // The reply was copied into the buffer, so it can still be read after the pipes are closed.
    const uint8_t* reply = m_pReplyBuffer.get();
    if (r != 1 || received < 16) {
        Store(status, kNoDeviceRecord);
        return -1;
    }
    if (GetBE16(reply + 4) & TINTLINK_DS_READY) {
        Store(status, DecodeStatusBlock(reply + 4));
        return 1;
    }
    Store(status, kNoDeviceRecord);
    if (cancel) return -1;
    // Only a refused start reports the printer's reason code; a refused cancel has returned -1
    // above.
    const int code = received >= 18 ? GetBE16(reply + 16) : 0;
    return code != 0 ? -code : -1;
}

}  // namespace tintlink

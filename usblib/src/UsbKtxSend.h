// The device object of one slot: the four pipes and the printer's command/reply protocol.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "UsbBase.h"
#include "tintlink.h"

namespace tintlink {

// Pipe numbers of interface 0.
enum UsbPipeNumber : int { kPipeRaster = 0, kPipeCommand = 1, kPipeReply = 2, kPipePcReply = 3 };

// Extra results of the band-header wait.
inline constexpr int kBandStopped = -7;    // an abort arrived while waiting
inline constexpr int kBandWaitLimit = -8;  // still not ready after the wait limit

class CUsbKtxSend : public CUsbBase {
public:
    CUsbKtxSend() = default;
    ~CUsbKtxSend() override;

    static constexpr size_t kReplyBufferSize = 4096;

    int OpenByIndex(int n);
    int OpenByIndexRetry(int n);
    int GetPrinterType() const { return m_nPrinterType.load(); }
    int GetFirmwareVersion();

    // General exchange: request on pipe 1, reply on pipe 2 (plain) or 3 (pc), data copied from the reply
    // head on (16 or 20 bytes). Returns a UsbExchangeError: 1 or a TINTLINK_E_* code; on failure *copied is 0
    // and words the no-device record. words receives the decoded, unmasked status block.
    int ExchangeCommand(const uint8_t* request, size_t length, void* data, size_t capacity, int* copied,
                        UsbStatusRecord* words, bool longHead);
    int ExchangePcCommand(const uint8_t* request, size_t length, void* data, size_t capacity, int* copied,
                          UsbStatusRecord* words, bool longHead);

    // Status poll 0x0202 (plain) / 0x8202 (pc); ownPipes opens and closes pipes itself, otherwise it
    // uses those of a running job or printer command. 1 or a negative code.
    int PollStatus(UsbStatusRecord* words, bool ownPipes);
    int PollPcStatus(UsbStatusRecord* words, bool ownPipes);

    void ClosePlainPipes();
    void ClosePcPipes();

    // Fixed-size replies: 1, -1 pipe closed or no output, -2 read failed or too short.
    int ReadJobReply(UsbStatusRecord* words);
    int ReadZKBandReply(UsbStatusRecord* words, uint8_t inkMedia[10]);
    int ReadPcReply(UsbStatusRecord* words);
    int ReadPcShortReply(UsbStatusRecord* words);

    static UsbStatusRecord DecodeStatusBlock(const uint8_t* block);
    static uint16_t CalcChecksum(const uint8_t* data, size_t length);

    bool DevicePresent() const;
    bool IsPipeOpen(int pipe) const { return m_hPipe[pipe] != -1; }
    bool OpenPipe(int pipe);
    void ClosePipe(int pipe);
    bool AllPipesClosed() const;

    // A printer command of the pc set: opens pipes 1 and 3 (left open for pcUSBLibClose), writes the
    // request and reads the fixed reply (20 bytes with a long head, else 16). 1 or -1 (no-device words).
    int SendPrinterCommand(const uint8_t* request, size_t length, bool longReply, UsbStatusRecord* words);

    // Print jobs.
    int SendJobStart(const uint8_t* request, size_t length, UsbStatusRecord* words);
    // The ZW job start: its 260-byte request, sent and answered as the others.
    int SendJobStartZK(const uint8_t (&request)[260], UsbStatusRecord* words) {
        return SendJobStart(request, sizeof request, words);
    }
    int SendBandHeader(uint32_t width, uint32_t lines, uint32_t bandOffset, UsbStatusRecord* words,
                       const std::atomic<int>* stop);
    int SendBandHeaderZK(uint32_t width, uint32_t lines, uint32_t bandOffset, const InkMediaRecord* set,
                         UsbStatusRecord* words, uint8_t inkMedia[10]);
    int OpenJobPipes();
    void CloseJobPipes();
    void SendJobEnd();
    bool WriteRaster(const uint8_t* data, size_t length);

    // Ink-and-media exchange (0x0D01 outside a job with own pipes, 0x0D02 on a job's pipes). 1 or a
    // negative code; words and inkMedia from the 32-byte reply.
    int ExchangeInkMedia(uint16_t code, const InkMediaRecord* set, UsbStatusRecord* words,
                         uint8_t inkMedia[10], bool ownPipes);

    // Firmware.
    int TransferSystemProgram(const char* path);
    int ExecVersionUp(bool cancel, UsbStatusRecord* status);
    bool OldFirmwareProtocol() const { return m_bOldFirmwareProtocol != 0; }

private:
    int Exchange(int replyPipe, const uint8_t* request, size_t length, void* data, size_t capacity,
                 int* copied, UsbStatusRecord* words, bool longHead);
    int Poll(uint16_t code, int replyPipe, UsbStatusRecord* words, bool ownPipes);
    void CloseExchangePipes(int replyPipe);
    int ReadFixed(int pipe, size_t size, size_t statusOffset, UsbStatusRecord* words, uint8_t* copy);
    // One read from a reply pipe; a read that fails (time-out) aborts the pipe (see the .cpp).
    long ReadReply(int pipe, void* buffer, size_t size);
    // Aborts the pipe: the driver and the printer drop what they still hold for it.
    void DropPending(int pipe);
    bool EnsureReplyBuffer();
    int FirmwareRequest(const uint8_t* request, size_t length, long* received);

    int m_hPipe[4] = {-1, -1, -1, -1};
    std::atomic<int> m_nPrinterType{
        -1};  // all bits set until the first open by index; read by the font lookup without the slot lock
    std::unique_ptr<uint8_t[]> m_pReplyBuffer;
    int m_nFirmwareVersion = -1;
    int m_bOldFirmwareProtocol = 0;
    int m_bOpenRetry = 1;
};

}  // namespace tintlink

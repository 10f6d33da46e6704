// Double buffering of an image print: a reader thread composes the next chunks of lines while the
// worker sends the current one, so the pipe never waits for the files. A small ring of buffers is
// handed back and forth; a pass that does not end the job leaves its last partial chunk to be
// completed by the next.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "print/ImageReader.h"

class CChunkFeeder {
public:
    enum class End { Done, ReadFailed, Cancelled, Stopped };

    // The ring holds up to this many bytes (at least two chunks, at most kMaxBuffers).
    static constexpr size_t kRingBytes = size_t{4} << 20;
    static constexpr size_t kMaxBuffers = 8;

    ~CChunkFeeder();

    // The ring of buffers of nChunkLines lines; false when they cannot be had.
    bool Allocate(size_t nLineBytes, uint32_t nChunkLines);
    void Free();

    // Reads the pass's nHeight lines on the reader thread. The chunk in the making (lines carried
    // from the pass before) goes on filling; a full chunk, and with bLast the final partial one, is
    // handed over. onLine runs on the reader thread after each line read (its index in the pass);
    // the reader stops when cancel becomes non-zero.
    void StartPass(CImageReader& reader, uint32_t nHeight, bool bLast, const std::atomic<uint8_t>& cancel,
                   std::function<void(uint32_t)> onLine);
    // Waits for the next chunk; false when the pass has no more (then EndPass says why).
    bool Next(const uint8_t*& pData, uint32_t& nLines);
    // The chunk Next gave has been sent: its buffer may be filled again.
    void Release();
    // Stops the reader thread (when it still runs) and says how the pass ended.
    End EndPass();

private:
    void ReadPass(CImageReader& reader, uint32_t nHeight, bool bLast, const std::atomic<uint8_t>& cancel,
                  const std::function<void(uint32_t)>& onLine);
    size_t FreeBuffers() const;

    std::vector<std::unique_ptr<uint8_t[]>> m_pChunk;  // the chunk buffers of the ring
    size_t m_nLineBytes = 0;
    uint32_t m_nChunkLines = 0;
    // Reader side: the buffer being filled and its lines so far.
    size_t m_nFill = 0;
    uint32_t m_nChunkCount = 0;
    // Shared under the lock: lines of each handed-over buffer (0: free), the buffer to send next,
    // and which side sleeps. Each side is woken only when it sleeps, outside the lock, and the
    // reader only once half the ring is free: a wake-up costs the sending thread more than a
    // band's header exchange, so it must not come with every chunk.
    std::mutex m_mutex;
    std::condition_variable m_cvReader, m_cvSender;
    bool m_bReaderWaits = false, m_bSenderWaits = false;
    std::vector<uint32_t> m_nReady;
    size_t m_nSend = 0;
    bool m_bReaderDone = false;
    std::atomic<bool> m_bStop{false};
    End m_end = End::Done;
    std::thread m_thread;
};

// The reader thread of an image print and its hand-over of chunks.
#include "print/ChunkFeeder.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <new>

// Fills a ring of chunk buffers on one thread while the caller sends from it in the same order.
// Allocate comes first; a pass is then StartPass, Next and Release in turns, and EndPass, which
// joins the thread. A non-zero count in m_nReady gives a buffer to the sender and zero gives it
// back to the reader, so both never use one buffer at once. The destructor joins before freeing,
// since the thread writes into the buffers.
CChunkFeeder::~CChunkFeeder() {
    EndPass();
    Free();
}

bool CChunkFeeder::Allocate(size_t nLineBytes, uint32_t nChunkLines) {
    m_nLineBytes = nLineBytes;
    m_nChunkLines = nChunkLines;
    m_nFill = 0;
    m_nChunkCount = 0;
    m_nSend = 0;
    // At least 1, so that the division below holds for lines of zero bytes.
    const size_t nChunkBytes = std::max<size_t>(1, nLineBytes * nChunkLines);
    // 256 lines of 4000 bytes make 1024000 bytes, so 4194304 / 1024000 gives 4 buffers; a chunk
    // above 2 MiB would give fewer than 2 and is raised to 2, leaving one to fill while the other
    // is sent.
    const size_t nBuffers = std::clamp<size_t>(kRingBytes / nChunkBytes, 2, kMaxBuffers);
    m_pChunk.clear();
    m_nReady.assign(nBuffers, 0);
    for (size_t i = 0; i < nBuffers; ++i) {
        m_pChunk.emplace_back(new (std::nothrow) uint8_t[nChunkBytes + 1]);
        if (!m_pChunk.back()) {
            Free();
            return false;
        }
    }
    return true;
}

void CChunkFeeder::Free() {
    m_pChunk.clear();
    m_nReady.clear();
}

size_t CChunkFeeder::FreeBuffers() const {
    return static_cast<size_t>(std::count(m_nReady.begin(), m_nReady.end(), 0u));
}

void CChunkFeeder::StartPass(CImageReader& reader, uint32_t nHeight, bool bLast,
                             const std::atomic<uint8_t>& cancel, std::function<void(uint32_t)> onLine) {
    // Assigning to a thread that is still joinable would terminate the program. m_nFill and
    // m_nChunkCount are left alone here, which carries a partial chunk into this pass.
    EndPass();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bReaderDone = false;
        m_bStop = false;
        m_end = End::Done;
    }
    m_thread = std::thread([this, &reader, nHeight, bLast, &cancel, onLine = std::move(onLine)] {
        // A batch thread does not take the processor from the sender when it is woken; it fills
        // its buffers on a processor of its own.
        sched_param none{};
        pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
        ReadPass(reader, nHeight, bLast, cancel, onLine);
    });
}

void CChunkFeeder::ReadPass(CImageReader& reader, uint32_t nHeight, bool bLast,
                            const std::atomic<uint8_t>& cancel, const std::function<void(uint32_t)>& onLine) {
    End end = End::Done;
    const size_t nBuffers = m_pChunk.size();
    for (uint32_t i = 0; i < nHeight; ++i) {
        if (m_bStop) {
            end = End::Stopped;
            break;
        }
        if (m_nChunkCount == 0) {
            // A buffer is filled only after the worker has sent what it held.
            std::unique_lock<std::mutex> lock(m_mutex);
            m_bReaderWaits = true;
            m_cvReader.wait(lock, [this] { return m_bStop || m_nReady[m_nFill] == 0; });
            m_bReaderWaits = false;
            if (m_bStop) {
                end = End::Stopped;
                break;
            }
        }
        if (!reader.ReadLine(m_pChunk[m_nFill].get() + m_nChunkCount * m_nLineBytes)) {
            end = End::ReadFailed;
            break;
        }
        ++m_nChunkCount;
        if (cancel) {
            end = End::Cancelled;
            break;
        }
        if (onLine) onLine(i);
        // With chunks of 256 lines, a 300-line pass hands over 256 and keeps 44; the next pass
        // completes that chunk after 212 lines.
        if (m_nChunkCount == m_nChunkLines || (bLast && i == nHeight - 1)) {
            bool bWake = false;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_nReady[m_nFill] = m_nChunkCount;
                bWake = m_bSenderWaits;
            }
            if (bWake) m_cvSender.notify_one();
            m_nFill = (m_nFill + 1) % nBuffers;
            m_nChunkCount = 0;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_end = end;
        m_bReaderDone = true;
    }
    m_cvSender.notify_one();
}

bool CChunkFeeder::Next(const uint8_t*& pData, uint32_t& nLines) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bSenderWaits = true;
    m_cvSender.wait(lock, [this] { return m_nReady[m_nSend] != 0 || m_bReaderDone; });
    m_bSenderWaits = false;
    // A reader that has ended may have left filled buffers; only a free one here ends the pass.
    if (m_nReady[m_nSend] == 0) return false;
    pData = m_pChunk[m_nSend].get();
    nLines = m_nReady[m_nSend];
    return true;
}

void CChunkFeeder::Release() {
    bool bWake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nReady[m_nSend] = 0;
        m_nSend = (m_nSend + 1) % m_nReady.size();
        // With nothing left to send the reader is woken at once, else when half the ring is free.
        bWake = m_bReaderWaits && (m_nReady[m_nSend] == 0 || FreeBuffers() * 2 >= m_nReady.size());
    }
    if (bWake) m_cvReader.notify_one();
}

CChunkFeeder::End CChunkFeeder::EndPass() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
    }
    // Wakes a reader waiting for a free buffer, which would otherwise never see the flag and block
    // the join.
    m_cvReader.notify_one();
    if (m_thread.joinable()) m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_end;
}

/*
 * Takes in a print job step by step: start() checks the request and opens a job, bandHeader() says
 * how many lines come next, raster() adds their bytes, and the last line closes the job. These
 * steps work on the last entry of m_jobs and on the open band's line and byte counts, so a header
 * has to come before its raster. m_error stays set until the next accepted start, so a job with
 * one bad step can finish but is not marked complete. end() closes a job early as aborted.
 */
#include "PrintJobReceiver.h"

#include <algorithm>
#include <bit>

#include "Wire.h"

namespace printersim {

namespace {

// A job larger than this would only exhaust the machine running the simulator.
constexpr uint64_t kMaxJobBytes = 512ull << 20;

// Reads at most 32 bytes, so a text that fills its field needs no closing 0. The caller must have
// checked that those bytes exist.
std::string textField(std::span<const uint8_t> b, size_t at) {
    std::string s;
    for (size_t i = at; i < at + 32 && b[i] != 0; ++i) s.push_back(static_cast<char>(b[i]));
    return s;
}

}  // namespace

std::string PrintJobReceiver::start(std::span<const uint8_t> r) {
    const bool zw = m_model.isZW();
    const size_t want = zw ? 260 : 76;
    // The code below reads fixed offsets, up to 213 for the last text field, so the size is
    // settled first.
    if (r.size() != want)
        return "job start of " + std::to_string(r.size()) + " bytes, this printer takes " +
               std::to_string(want);
    // The sub length leaves out 8 bytes of the request: 68 for the 76-byte one, 252 for the
    // 260-byte one.
    if (wire::be16(r, 6) != want - 8) return "job start with sub length " + std::to_string(wire::be16(r, 6));

    // Filled apart from m_jobs, so a refused start leaves an open job and its band as they were.
    ReceivedJob job;
    job.startRequest.assign(r.begin(), r.end());
    job.horizontalDpi = wire::be32(r, 8);
    job.verticalDpi = wire::be32(r, 12);
    job.width = wire::be32(r, 16);
    job.totalLines = wire::be32(r, 20);
    job.colorMask = r[36];
    if (zw) {
        job.colors = std::popcount(static_cast<unsigned>(job.colorMask & 0x7F));
        job.bitsPerPixel = (job.horizontalDpi == 720 || job.horizontalDpi == 900) ? 1 : 2;
        for (size_t at : {86u, 118u, 150u, 182u}) job.texts.push_back(textField(r, at));
    } else {
        job.colors = std::popcount(static_cast<unsigned>(job.colorMask));
        job.bitsPerPixel = r[39];
    }
    if (job.width == 0 || job.totalLines == 0) return "job start with width or line count 0";
    if (job.colors == 0) return "job start without a colour";
    if (job.bitsPerPixel < 1 || job.bitsPerPixel > 4)
        return "job start with " + std::to_string(job.bitsPerPixel) + " bits per pixel";
    // The width is rounded up to whole 16-bit words for each bit and colour: 1000 dots take 63
    // words or 126 bytes, and 4 colours at 2 bits make 1008 bytes a line.
    const uint64_t lineSize =
        static_cast<uint64_t>(job.bitsPerPixel) * job.colors * ((job.width + 15) / 16) * 2;
    if (lineSize * job.totalLines > kMaxJobBytes) return "job start of more than 512 MiB of raster";
    job.lineSize = static_cast<uint32_t>(lineSize);

    if (m_open) drop();  // a new job start replaces a job the host gave up on
    m_jobs.push_back(std::move(job));
    m_open = true;
    m_error = false;
    m_bandLines = 0;
    m_bandBytes = 0;
    return {};
}

// Lines count as received only once their whole band is there. Clearing m_bandLines makes raster()
// refuse more bytes until a new header comes.
void PrintJobReceiver::closeBandIfComplete() {
    ReceivedJob& job = m_jobs.back();
    if (m_bandLines != 0 && m_bandBytes == static_cast<uint64_t>(m_bandLines) * job.lineSize) {
        job.linesReceived += m_bandLines;
        m_bandLines = 0;
        m_bandBytes = 0;
    }
}

std::string PrintJobReceiver::bandHeader(uint32_t lines, uint32_t offset, uint32_t width) {
    if (!m_open) return "band header without a job";
    ReceivedJob& job = m_jobs.back();
    std::string err;
    if (width != job.width)
        err = "band header width " + std::to_string(width) + ", job width " + std::to_string(job.width);
    else if (offset != 0)
        err = "band header offset " + std::to_string(offset);
    else if (m_bandLines != 0 && m_bandBytes != 0)
        err = "band header after " + std::to_string(m_bandBytes) + " of " +
              std::to_string(static_cast<uint64_t>(m_bandLines) * job.lineSize) + " raster bytes of the band";
    else if (job.linesReceived >= job.totalLines)
        err = "band header after the last line";
    else {
        // The last band holds only the lines left over. The test above keeps this unsigned
        // subtraction from wrapping.
        const uint32_t expect = std::min(kBandLines, job.totalLines - job.linesReceived);
        if (lines != expect)
            err =
                "band header of " + std::to_string(lines) + " lines, " + std::to_string(expect) + " expected";
    }
    if (!err.empty()) {
        m_error = true;
        return err;
    }
    // A repeated header for a band that has no raster yet is answered again (the host resends it
    // after a not-ready answer or at a call boundary).
    if (m_bandLines == 0) ++job.bands;
    m_bandLines = lines;
    m_bandBytes = 0;
    return {};
}

int PrintJobReceiver::raster(std::span<const uint8_t> bytes, std::string& error) {
    if (!m_open || m_bandLines == 0) {
        error = m_open ? "raster without a band header" : "raster without a job";
        if (m_open) m_error = true;
        return 0;
    }
    ReceivedJob& job = m_jobs.back();
    // Bytes past the band are dropped, but those that fit are kept and may still close it, so one
    // call can both set error and return kBandDone.
    const uint64_t room = static_cast<uint64_t>(m_bandLines) * job.lineSize - m_bandBytes;
    size_t take = bytes.size();
    if (take > room) {
        error = std::to_string(bytes.size() - room) + " raster bytes beyond the band";
        m_error = true;
        take = static_cast<size_t>(room);
    }
    job.raster.insert(job.raster.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    m_bandBytes += take;
    const uint32_t before = job.linesReceived;
    closeBandIfComplete();
    if (job.linesReceived == before) return 0;
    if (job.linesReceived < job.totalLines) return kBandDone;
    job.finished = true;
    job.complete = !m_error;
    m_open = false;
    return kBandDone | kJobDone;
}

void PrintJobReceiver::end() {
    // A job that finished on its last line is already closed, so a later end() does not mark it
    // aborted.
    if (!m_open) return;
    ReceivedJob& job = m_jobs.back();
    closeBandIfComplete();
    job.aborted = true;
    m_open = false;
    m_bandLines = 0;
    m_bandBytes = 0;
}

// The job stays in m_jobs with the raster it had; unlike end(), this does not set aborted.
void PrintJobReceiver::drop() {
    m_open = false;
    m_bandLines = 0;
    m_bandBytes = 0;
}

}  // namespace printersim

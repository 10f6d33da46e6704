// Print jobs: job start, band headers with their line counts, raster on pipe 0 reassembled into the
// image that was sent, the ZW band replies, the abort, and the printing that follows.
#include "SimHarness.h"

using namespace simtest;

namespace {

// Each length counts what follows it: 76 bytes in all, 72 after the first four and 68 after the
// first eight. The colour mask lands at offset 36 and the bits per pixel at 39.
Bytes jobStart(uint32_t dpi, uint32_t width, uint32_t lines, uint8_t mask, uint8_t bpp) {
    Bytes b = cat({w16(0x0102), w16(72), w16(0x0100), w16(68), w32(dpi), w32(dpi), w32(width), w32(lines),
                   Bytes(12, 0), Bytes{mask, 0, 0, bpp}, Bytes(36, 0)});
    return b;
}

// This longer layout has 260 bytes, with lengths 256 and 252, and passes no bits per pixel. The
// name starts at 86 and must fit in the 174 bytes left, as nothing here cuts it.
Bytes jobStartZW(uint32_t dpi, uint32_t width, uint32_t lines, uint8_t mask, const std::string& name) {
    Bytes b(260, 0);
    const Bytes head =
        cat({w16(0x0102), w16(256), w16(0x0100), w16(252), w32(dpi), w32(dpi), w32(width), w32(lines)});
    std::copy(head.begin(), head.end(), b.begin());
    b[36] = mask;
    std::copy(name.begin(), name.end(), b.begin() + 86);
    return b;
}

Bytes band(uint32_t lines, uint32_t width) {
    return cat({w16(0x0102), w16(16), w16(0x0200), w16(12), w32(lines), w32(0), w32(width)});
}
// The same three values as in band, then 16 more bytes, so the lengths grow from 16 and 12 to 32
// and 28.
Bytes bandZW(uint32_t lines, uint32_t width) {
    return cat({w16(0x0102), w16(32), w16(0x0201), w16(28), w32(lines), w32(0), w32(width), Bytes(16, 0)});
}

// A small generator on wrapping 32-bit arithmetic that keeps the top byte of each step. One seed
// always gives the same image, and lost or swapped lines show in the comparison.
Bytes pattern(size_t size, uint32_t seed) {
    Bytes b(size);
    for (auto& v : b) v = static_cast<uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
    return b;
}

// Sends a whole job the way Tintlink does: a header before every band of 256 lines, one write per line.
void sendJob(Sim& sim, const Bytes& image, uint32_t lines, uint32_t width, size_t lineSize, bool zw) {
    for (uint32_t line = 0; line < lines; ++line) {
        if (line % 256 == 0) {
            const uint32_t n = std::min<uint32_t>(256, lines - line);
            const Reply r = sim.ask(zw ? bandZW(n, width) : band(n, width), true);
            // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
            ASSERT_EQ(r.pipe, 2);
            ASSERT_EQ(r.bytes.size(), zw ? 36u : 20u);
            ASSERT_EQ(r.status() & 0x01, 0x01) << "band at line " << line;
        }
        const Bytes one(image.begin() + static_cast<std::ptrdiff_t>(line * lineSize),
                        image.begin() + static_cast<std::ptrdiff_t>((line + 1) * lineSize));
        ASSERT_TRUE(sim.write(one, printersim::kPipeRaster).empty());
    }
}

}  // namespace

TEST(SimPrintJob, ReceivedJobIsReassembledIntoTheImageThatWasSent) {
    struct Case {
        const char* family;
        uint32_t width, lines;
        uint8_t mask, bpp;
        size_t lineSize;
    };
    // Line size = bits per pixel x colours x ceil(width / 16) x 2.
    for (const Case& c : {Case{"GLN", 100, 600, 0x0F, 2, 112}, Case{"XQ", 33, 256, 0xFF, 1, 48},
                          Case{"XQ2", 16, 1, 0x01, 1, 2}}) {
        SCOPED_TRACE(c.family);
        Sim sim(c.family);
        const Reply start = sim.ask(jobStart(600, c.width, c.lines, c.mask, c.bpp), true);
        ASSERT_EQ(start.pipe, 2);
        ASSERT_EQ(start.bytes.size(), 20u);
        ASSERT_EQ(start.status() & 0x05, 0x01);
        EXPECT_EQ(sim.ask(cmd(0x0202)).status() & 0x03, 0x03) << "printing while it receives";

        const Bytes image = pattern(c.lineSize * c.lines, c.lines);
        sendJob(sim, image, c.lines, c.width, c.lineSize, false);

        const auto jobs = sim.p->receivedJobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].lineSize, c.lineSize);
        // Rounded up: 600 lines are 3 bands, while 256 lines and 1 line are one band each.
        EXPECT_EQ(jobs[0].bands, (c.lines + 255) / 256);
        EXPECT_TRUE(jobs[0].finished);
        EXPECT_TRUE(jobs[0].complete);
        EXPECT_EQ(jobs[0].raster, image);
        EXPECT_TRUE(sim.p->rejectedRequests().empty());

        // The printer prints for a while after the last line, then is ready again.
        EXPECT_EQ(sim.ask(cmd(0x0202)).status() & 0x02, 0x02);
        sim.advance(1000);
        EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 1);
    }
}

TEST(SimPrintJob, RepeatedBandHeadersAtABoundaryAreAnsweredAgain) {
    Sim sim("XQ");
    ASSERT_EQ(sim.ask(jobStart(600, 16, 300, 0x01, 1), true).status() & 0x05, 1);
    // 16 pixels in one colour at one bit are one word, so two bytes a line.
    const Bytes line(2, 0xAB);
    EXPECT_EQ(sim.ask(band(256, 16), true).status() & 1, 1);
    for (int i = 0; i < 256; ++i) sim.write(line, 0);
    // A call that ran past the band end sent the next header; the next call sends it again.
    EXPECT_EQ(sim.ask(band(44, 16), true).status() & 1, 1);
    EXPECT_EQ(sim.ask(band(44, 16), true).status() & 1, 1);
    for (int i = 0; i < 44; ++i) sim.write(line, 0);
    const auto jobs = sim.p->receivedJobs();
    EXPECT_TRUE(jobs.at(0).complete);
    // The repeated header is answered but not counted, so the job still has two bands: 256 and 44
    // lines.
    EXPECT_EQ(jobs.at(0).bands, 2u);
}

TEST(SimPrintJob, WrongBandsAndLineSizesAreReportedAsDataErrors) {
    struct Case {
        const char* what;
        Bytes header;
        size_t rasterBytes;  // sent before the header
    };
    // The first two cases go wrong with the job's first header. The third has a good header
    // accepted first, then sends 3 of the band's 512 bytes before the next header.
    const Case cases[] = {
        {"band of 255 lines where 256 are due", band(255, 16), 0},
        {"band width other than the job's", band(256, 32), 0},
        {"header before the band's raster is complete", band(256, 16), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sim sim("GLN");
        ASSERT_EQ(sim.ask(jobStart(600, 16, 600, 0x01, 1), true).status() & 0x05, 1);
        if (c.rasterBytes) {
            ASSERT_EQ(sim.ask(band(256, 16), true).status() & 1, 1);
            sim.write(Bytes(c.rasterBytes, 0), 0);
        }
        const Reply r = sim.ask(c.header, true);
        // Bit 5 must be set and bit 0 clear.
        EXPECT_EQ(r.status() & 0x21, 0x20) << "a correctable error, not accepted";
        EXPECT_NE(r.status(3), 0);
        EXPECT_FALSE(sim.p->rejectedRequests().empty());
    }
    // Raster without a job is dropped and logged; job starts the printer cannot take are refused.
    Sim sim("XQ");
    sim.write(Bytes(10, 1), 0);
    EXPECT_EQ(sim.p->rejectedRequests().size(), 1u);
    // Width 0 is refused here, and an empty colour mask next.
    EXPECT_EQ(sim.ask(jobStart(600, 0, 10, 0x01, 1), true).status() & 0x05, 0x04);
    EXPECT_EQ(sim.ask(jobStart(600, 16, 10, 0x00, 1), true).status() & 0x05, 0x04);
    EXPECT_EQ(sim.ask(jobStartZW(720, 16, 10, 0x01, "x"), true).status() & 0x05, 0x04)
        << "ZW layout on an XQ";
    EXPECT_TRUE(sim.p->receivedJobs().empty());
}

TEST(SimPrintJob, AbortEndsTheJobAfterThePaddedBand) {
    Sim sim("XQ");
    ASSERT_EQ(sim.ask(jobStart(600, 16, 600, 0x01, 1), true).status() & 0x05, 1);
    ASSERT_EQ(sim.ask(band(256, 16), true).status() & 1, 1);
    // 100 lines carry data and 156 blank ones fill the band up, so the abort arrives at a band
    // boundary and not in the middle of raster.
    for (int i = 0; i < 256; ++i) sim.write(Bytes(2, i < 100 ? 0x55 : 0), 0);
    const Reply end = sim.ask(Bytes{0x01, 0x06, 0x00, 0x00});
    EXPECT_EQ(end.pipe, 2);
    EXPECT_EQ(end.bytes.size(), 6u);
    const auto job = sim.p->receivedJobs().at(0);
    EXPECT_TRUE(job.aborted);
    EXPECT_FALSE(job.complete);
    // The blank lines count as received: 256 of the 600 announced, which is why the job is not
    // complete.
    EXPECT_EQ(job.linesReceived, 256u);
    EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 1) << "no job left open";
}

TEST(SimPrintJob, ZwJobUsesItsOwnLayoutAndBandReplies) {
    Sim sim("ZW");
    // Read before the job starts, as the ink level can only be judged against its earlier value.
    const Bytes levelsBefore = sim.ask(cmd(0x9302)).data();
    ASSERT_EQ(sim.ask(jobStartZW(720, 40, 300, 0x7F, "POSTER"), true).bytes.size(), 20u);
    // 720 dpi: 1 bit per pixel; 7 colours; ceil(40/16) = 3 words: 42 bytes a line.
    const Bytes image = pattern(42 * 300, 7);
    sendJob(sim, image, 300, 40, 42, true);
    const auto job = sim.p->receivedJobs().at(0);
    EXPECT_EQ(job.bitsPerPixel, 1);
    EXPECT_EQ(job.colors, 7);
    EXPECT_EQ(job.texts.at(0), "POSTER");
    EXPECT_TRUE(job.complete);
    EXPECT_EQ(job.raster, image);

    const Bytes cur = sim.ask(cmd(0x9302)).data();
    EXPECT_LT(cur[46], levelsBefore[46]) << "ink falls while printing";
    EXPECT_EQ(cur[385], 1) << "job number";
    EXPECT_GT(be32(sim.p->record("ink"), 4 + 20), 0u) << "the cartridge's used amount grows";
    // Printing goes on after the last line, so the clock has to move before progress reaches 100
    // and the log is checked.
    sim.advance(2000);
    EXPECT_EQ(sim.ask(cmd(0x9302)).data()[384], 100) << "progress";
    EXPECT_EQ(be32(sim.p->record("clickchargejob"), 0), 1u) << "the usage log grows";
}

TEST(SimPrintJob, NotReadyBandHeadersAreResentUntilAccepted) {
    Sim sim("ZW");
    // Set before the job start, yet the start is accepted: only band headers use up the count.
    sim.ctl({"not-ready", "2"});
    ASSERT_EQ(sim.ask(jobStartZW(600, 16, 10, 0x01, "A"), true).status() & 1, 1);
    // None of bits 0, 4, 5 and 6 may be set, so the header is neither accepted nor reported as an
    // error. The sender repeats it unchanged and holds back the raster until bit 0 appears.
    EXPECT_EQ(sim.ask(bandZW(10, 16), true).status() & 0x71, 0);
    EXPECT_EQ(sim.ask(bandZW(10, 16), true).status() & 0x71, 0);
    EXPECT_EQ(sim.ask(bandZW(10, 16), true).status() & 0x01, 1);
    // 600 dpi on ZW: 2 bits per pixel.
    for (int i = 0; i < 10; ++i) sim.write(Bytes(4, 1), 0);
    EXPECT_TRUE(sim.p->receivedJobs().at(0).complete);
}

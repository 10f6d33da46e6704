// Print jobs byte for byte: job start, band headers, raster lines, abort padding, job end, close, the
// ZW close/reopen rule, and the faults the library must not have (dropped lines, lost aborts, hangs).
#include <atomic>
#include <cstring>
#include <future>
#include <thread>

#include "SimFixture.h"
#include "Timing.h"

using namespace tinttest;

namespace {

constexpr Bytes::size_type kLine = 112;  // 100 pixels, 4 colours, 2 bits per pixel

JobStartRecord XqRecord(uint32_t lines) {
    JobStartRecord r{};
    r.horizontalDpi = 720;
    r.verticalDpi = 0;
    r.width = 100;
    r.totalLines = lines;
    r.valueA = 0x11111111;
    r.colorMask = 0x0F;
    r.byteD = 0xDD;
    r.byteE = 0xEE;
    r.bitsPerPixel = 2;
    r.wordG = 0x0305;
    r.wordH = 0x4444;
    r.wordI = 0x5151;  // XQ: word J
    r.wordJ = 0x5252;  // XQ: word K
    r.wordK = 0x5353;  // not read on XQ
    r.valueL = 0x0A0B0C0D;
    r.wordP = 0x7777;
    return r;
}

Bytes Raster(uint32_t lines, uint8_t seed) {
    Bytes b(lines * kLine);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(seed + i);
    return b;
}

Bytes BandHeader(uint32_t lines, uint32_t width) {
    Bytes h = Hex("01 02 00 10 02 00 00 0C");
    for (uint32_t v : {lines, 0u, width})
        for (int s = 24; s >= 0; s -= 8) h.push_back(static_cast<uint8_t>(v >> s));
    return h;
}

const Bytes kJobEnd = Hex("01 06 00 00");

class JobTest : public SimFixture {
protected:
    ScriptedPrinter* StartAndOpenOnce(int type) {
        ScriptedPrinter* p = StartScripted(type);
        UsbStatusRecord st{};
        EXPECT_EQ(USB_Open(1, &st), 1);  // records the type
        USB_Close(1);
        ClearLog();
        TakeSleeps();
        return p;
    }
    // The raster pipe is a byte stream: what arrived on it, back to back.
    Bytes Raster0() const {
        Bytes all;
        for (const auto& b : Sent(0)) all.insert(all.end(), b.begin(), b.end());
        return all;
    }
    // The transport reads the stream on its own thread: wait (bounded) until n lines are there, then a
    // moment more so that lines that should not come would show.
    size_t LinesSent(size_t n) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Raster0().size() < n * kLine && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return Raster0().size() / kLine;
    }
    std::vector<Bytes> Commands() const {
        std::vector<Bytes> out;
        for (const auto& b : Sent(1))
            if (Be16(b, 0) != 0x0202) out.push_back(b);  // leave out the status polls
        return out;
    }
};

TEST_F(JobTest, SixHundredLinesInCallsOf256) {
    StartAndOpenOnce(4);
    const JobStartRecord rec = XqRecord(600);
    UsbStatusRecord st{};
    ASSERT_EQ(USBLibOpenXQ(1, &rec, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    const Bytes raster = Raster(600, 3);
    for (uint32_t at : {0u, 256u, 512u}) {
        const uint32_t n = std::min(256u, 600u - at);
        EXPECT_EQ(USBLibWrite(1, n, 0, raster.data() + at * kLine, &st), 1) << at;
    }
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 4u);
    const Bytes& start = commands[0];
    ASSERT_EQ(start.size(), 76u);
    EXPECT_EQ(Bytes(start.begin(), start.begin() + 8), Hex("01 02 00 48 01 00 00 44"));
    EXPECT_EQ(Be32(start, 8), 720u);
    EXPECT_EQ(Be32(start, 12), 720u);  // vertical 0: the horizontal resolution twice
    EXPECT_EQ(Be32(start, 16), 100u);
    EXPECT_EQ(Be32(start, 20), 600u);
    EXPECT_EQ(Be32(start, 24), 0x11111111u);
    EXPECT_EQ(Bytes(start.begin() + 36, start.begin() + 40), Hex("0F DD EE 02"));
    EXPECT_EQ(Be16(start, 40), 4);       // word F 0: (G >> 8) + 1
    EXPECT_EQ(Be16(start, 42), 0x05);    // G & 0xFF
    EXPECT_EQ(Be16(start, 44), 0x4444);  // H
    EXPECT_EQ(Be16(start, 46), 0);       // no word I on XQ
    EXPECT_EQ(Be16(start, 52), 0x5151);  // J
    EXPECT_EQ(Be16(start, 54), 0x5252);  // K
    EXPECT_EQ(Be32(start, 56), 0x0A0B0C0Du);
    EXPECT_EQ(Be16(start, 74), 0x7777);
    EXPECT_EQ(commands[1], BandHeader(256, 100));
    EXPECT_EQ(commands[2], BandHeader(256, 100));
    EXPECT_EQ(commands[3], BandHeader(88, 100));
    EXPECT_EQ(LinesSent(600), 600u);
    EXPECT_EQ(Raster0(), raster);

    // Every line sent: a further line is reported, not silently dropped.
    EXPECT_EQ(USBLibWrite(1, 1, 0, raster.data(), &st), TINTLINK_E_LINES_NOT_SENT);
    EXPECT_EQ(USBLibClose(1), 1);
    const auto sleeps = TakeSleeps();
    EXPECT_FALSE(sleeps.empty());
    EXPECT_EQ(sleeps.back(), 1000);
    for (const auto& c : Commands()) EXPECT_NE(c, kJobEnd);
    // The job gave the device back.
    EXPECT_EQ(USB_Open(1, &st), 1);
    USB_Close(1);
}

TEST(JobResults, LinesNotSentIsADistinctCode) {
    // A caller that tells the results apart by value must never take it for another failure.
    for (int other :
         {1, 0, -1, -2, -3, int{TINTLINK_E_ARGUMENT}, int{TINTLINK_E_DEVICE_GONE}, int{TINTLINK_E_PIPES_BUSY},
          int{TINTLINK_E_PIPE_OPEN}, int{TINTLINK_E_WRITE}, int{TINTLINK_E_READ}})
        EXPECT_NE(TINTLINK_E_LINES_NOT_SENT, other);
}

TEST_F(JobTest, ACallOfMoreThanABandSendsOneBandAndSaysSo) {
    StartAndOpenOnce(8);
    JobStartRecord rec = XqRecord(300);
    UsbStatusRecord st{};
    ASSERT_EQ(USBLibOpenGLN(1, &rec, &st), 1);
    const Bytes raster = Raster(300, 9);
    EXPECT_EQ(USBLibWrite(1, 300, 0, raster.data(), &st), TINTLINK_E_LINES_NOT_SENT);
    EXPECT_EQ(Commands().size(), 2u);  // job start and one band header, no header for a band not sent
    EXPECT_EQ(LinesSent(256), 256u);
    EXPECT_EQ(USBLibWrite(1, 44, 0, raster.data() + 256 * kLine, &st), 1);
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[2], BandHeader(44, 100));
    EXPECT_EQ(LinesSent(300), 300u);
    EXPECT_EQ(Be16(commands[0], 46), 0x5151);  // GLN sends word I
    EXPECT_EQ(Be16(commands[0], 52), 0x5252);
    EXPECT_EQ(Be16(commands[0], 54), 0x5353);
    USBLibClose(1);
}

// A job open opens the device itself: held open by the caller, it sends nothing and says so.
TEST_F(JobTest, AJobOpenOnADeviceTheCallerHoldsOpenSaysSoAndSendsNothing) {
    StartAndOpenOnce(4);
    const JobStartRecord rec = XqRecord(10);
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    ClearLog();
    st = kUntouched;
    EXPECT_EQ(USBLibOpenXQ(1, &rec, &st), -1);
    EXPECT_EQ(st, kHeld);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(TakeSleeps().empty());
    USB_Close(1);
    ASSERT_EQ(USBLibOpenXQ(1, &rec, &st), 1);
    EXPECT_EQ(USBLibAbortPrintJob(1, &st), 1);
    USBLibClose(1);
}

TEST_F(JobTest, AbortPadsTheBandAndEndsTheJobOnce) {
    ScriptedPrinter* printer = StartAndOpenOnce(4);
    const JobStartRecord rec = XqRecord(600);
    UsbStatusRecord st{};
    ASSERT_EQ(USBLibOpenXQ(1, &rec, &st), 1);
    const Bytes raster = Raster(100, 1);
    ASSERT_EQ(USBLibWrite(1, 100, 0, raster.data(), &st), 1);
    ASSERT_EQ(USBLibAbortPrintJob(1, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    ASSERT_EQ(LinesSent(256), 256u);
    const Bytes sent = Raster0();
    EXPECT_TRUE(std::equal(raster.begin(), raster.end(), sent.begin()));
    EXPECT_EQ(Bytes(sent.begin() + 100 * kLine, sent.end()), Bytes(156 * kLine, 0));
    EXPECT_EQ(Commands().back(), kJobEnd);

    // Neither a printer command nor a second job open clears the abort of the job still open.
    EXPECT_EQ(pcUSBLibMaintenance(1, 1, &st), -1);
    EXPECT_EQ(USBLibOpenXQ(1, &rec, &st), -1);
    EXPECT_EQ(USBLibWrite(1, 100, 0, raster.data(), &st), 1);
    EXPECT_EQ(LinesSent(256), 256u);
    EXPECT_EQ(USBLibAbortPrintJob(1, &st), 1);
    size_t ends = 0;
    for (const auto& c : Commands()) ends += c == kJobEnd;
    EXPECT_EQ(ends, 1u);

    // An aborted XQ job still waits for the printer at close.
    int polls = 0;
    printer->setHandler([&](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
        if (pipe != 1 || Be16(d, 0) != 0x0202) return std::nullopt;
        return std::vector<Reply>{{2, ShortReply(0x0202, ++polls < 3 ? 0x0002 : 0x0001)}};
    });
    TakeSleeps();
    EXPECT_EQ(USBLibClose(1), 1);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{500, 500, 1000}));
    // After the close the slot is free for the next job.
    ASSERT_EQ(USBLibOpenXQ(1, &rec, &st), 1);
    EXPECT_EQ(USBLibWrite(1, 10, 0, raster.data(), &st), 1);
    USBLibClose(1);
}

TEST_F(JobTest, JobStartOutcomes) {
    ScriptedPrinter* printer = StartAndOpenOnce(8);
    const JobStartRecord rec = XqRecord(10);
    UsbStatusRecord st = kUntouched;
    // Wrong family: nothing sent, record untouched.
    EXPECT_EQ(USBLibOpenXQ(1, &rec, &st), -1);
    EXPECT_EQ(st, kUntouched);
    EXPECT_TRUE(Sent(1).empty());

    struct Case {
        uint16_t reply;
        int32_t result;
        UsbStatusRecord status;
    } cases[] = {
        {0x0004, -1, {4, 0, 0, 0, 0, 0}},     // refused
        {0x0000, -1, {0, 0, 0, 0, 0, 0}},     // not accepted: no job is left open
        {0x0022, -1, {0x22, 0, 0, 0, 0, 0}},  // busy with an error: not a job either
        {0x0085, 1, {1, 0, 0, 0, 0, 0}},      // accepted wins
    };
    for (const auto& c : cases) {
        printer->queueJobStatus({c.reply});
        EXPECT_EQ(USBLibOpenGLN(1, &rec, &st), c.result) << c.reply;
        EXPECT_EQ(st, c.status) << c.reply;
        if (c.result == -1) {
            // Pipes and device released: an ordinary open works and the slot has no job.
            EXPECT_EQ(USB_Open(1, &st), 1) << c.reply;
            USB_Close(1);
            EXPECT_EQ(USBLibWrite(1, 1, 0, nullptr, &st), -2) << c.reply;
            EXPECT_EQ(st, (UsbStatusRecord{0x20, 0, 0, 12, 0, 0}));
        }
    }
    // A job is open now: a second open fails and leaves it alone.
    EXPECT_EQ(USBLibOpenGLN(1, &rec, &st), -1);
    // Requests of either set are refused while the job holds the command pipe.
    uint8_t info[512];
    int32_t copied = 0;
    EXPECT_EQ(USB_GetPrinterInfo(1, info, 512, &copied, &st), -1);
    EXPECT_EQ(pcUSB_GetPrinterInfo(1, info, 512, &copied, &st), -1);
    pcUSB_Close(1);
    const Bytes raster = Raster(10, 0);
    EXPECT_EQ(USBLibWrite(1, 10, 0, raster.data(), &st), 1);
    EXPECT_EQ(LinesSent(10), 10u);
    USBLibClose(1);
}

TEST_F(JobTest, BandHeaderWaitsWhileNotReadyAndHasALimit) {
    ScriptedPrinter* printer = StartAndOpenOnce(10);
    const JobStartRecord rec = XqRecord(20);
    const Bytes raster = Raster(20, 0);
    UsbStatusRecord st{};
    printer->queueJobStatus({1, 0x0000, 0x0002, 1});
    ASSERT_EQ(USBLibOpenXQ2(1, &rec, &st), 1);
    EXPECT_EQ(USBLibWrite(1, 5, 0, raster.data(), &st), 1);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{500, 500}));
    EXPECT_EQ(Commands().size(), 4u);  // start and three tries of the header
    USBLibClose(1);

    // An error bit ends the wait: 0, with the masked reply.
    printer->queueJobStatus({1, 0x0020});
    ASSERT_EQ(USBLibOpenXQ2(1, &rec, &st), 1);
    EXPECT_EQ(USBLibWrite(1, 5, 0, raster.data(), &st), 0);
    EXPECT_EQ(st, (UsbStatusRecord{0x20, 0, 0, 0, 0, 0}));
    USBLibClose(1);

    // A printer that never gets ready: the call gives up after the wait limit.
    tintlink::SetWaitLimitMs(2000);
    ClearLog();
    printer->queueJobStatus({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(USBLibOpenXQ2(1, &rec, &st), 1);
    TakeSleeps();
    EXPECT_EQ(USBLibWrite(1, 5, 0, raster.data(), &st), 0);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{500, 500, 500, 500}));
    EXPECT_EQ(LinesSent(0), 0u);
    USBLibClose(1);
}

TEST_F(JobTest, AbortFromAnotherThreadEndsAWaitingWrite) {
    ScriptedPrinter* printer = StartAndOpenOnce(4);
    const JobStartRecord rec = XqRecord(600);
    UsbStatusRecord st{};
    ASSERT_EQ(USBLibOpenXQ(1, &rec, &st), 1);
    printer->queueJobStatus(std::vector<uint16_t>(100000, 0));  // never ready
    const Bytes raster = Raster(256, 0);
    UsbStatusRecord writeStatus{};
    auto writer =
        std::async(std::launch::async, [&] { return USBLibWrite(1, 256, 0, raster.data(), &writeStatus); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    UsbStatusRecord abortStatus{};
    EXPECT_EQ(USBLibAbortPrintJob(1, &abortStatus), 1);
    ASSERT_EQ(writer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(writer.get(), -2);
    EXPECT_EQ(writeStatus, (UsbStatusRecord{0x21, 0, 0, 13, 0, 0}));
    size_t ends = 0;
    for (const auto& c : Commands()) ends += c == kJobEnd;
    EXPECT_EQ(ends, 1u);
    EXPECT_EQ(LinesSent(0), 0u);
    printer->queueJobStatus({});
    USBLibClose(1);
}

TEST_F(JobTest, CloseWaitEndsAtItsLimitAndOnAbort) {
    ScriptedPrinter* printer = StartAndOpenOnce(5);
    const JobStartRecord rec = XqRecord(10);
    UsbStatusRecord st{};
    ASSERT_EQ(USBLibOpenXQ(1, &rec, &st), 1);
    printer->setPollStatus(0x0002);  // busy for good
    tintlink::SetWaitLimitMs(1500);
    TakeSleeps();
    EXPECT_EQ(USBLibClose(1), 1);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{500, 500, 500, 1000}));

    tintlink::SetWaitLimitMs(600000);
    printer->setPollStatus(0x0001);
    ASSERT_EQ(USBLibOpenXQ(1, &rec, &st), 1);
    printer->setPollStatus(0x0002);
    auto closer = std::async(std::launch::async, [] { return USBLibClose(1); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    UsbStatusRecord abortStatus{};
    EXPECT_EQ(USBLibAbortPrintJob(1, &abortStatus), 1);
    ASSERT_EQ(closer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(closer.get(), 1);
}

JobStartRecordZK ZwRecord(uint32_t lines) {
    JobStartRecordZK r{};
    r.horizontalDpi = 600;  // 2 bits per pixel
    r.width = 100;
    r.totalLines = lines;
    r.colorMask = 0x8F;  // bit 7 is not a colour on ZW: 4 colours
    r.byte29 = 0x29;
    r.byte30 = 0x30;
    r.word32 = 0x3232;
    r.word34 = 0x3434;
    r.word36 = 0x3636;
    r.word58 = 0x5858;
    std::memset(r.texts[0], 'a', 32);  // 32 letters without a terminator
    std::strcpy(r.texts[1], "Poster");
    std::memset(r.texts[2], 'b', 30);
    std::memcpy(r.texts[2] + 30, "\xC3\xA9", 2);
    return r;
}

TEST_F(JobTest, ZwJobReopensWhenThePrinterIsNotReady) {
    ScriptedPrinter* printer = StartAndOpenOnce(12);
    const JobStartRecordZK rec = ZwRecord(300);
    UsbStatusRecord st{};
    // Without a job there is nothing to poll and nothing to reopen.
    EXPECT_EQ(USBLibGetStatusZK(1, nullptr, &st, nullptr), -1);
    EXPECT_EQ(st, (UsbStatusRecord{0x20, 0, 0, 12, 0, 0}));
    EXPECT_TRUE(Sent(1).empty());
    ASSERT_EQ(USBLibOpenZK(1, &rec, &st), 1);
    const Bytes start = Commands().at(0);
    ASSERT_EQ(start.size(), 260u);
    EXPECT_EQ(Bytes(start.begin(), start.begin() + 8), Hex("01 02 01 00 01 00 00 FC"));
    EXPECT_EQ(Be32(start, 12), 600u);
    EXPECT_EQ(Bytes(start.begin() + 36, start.begin() + 38), Hex("8F 29"));
    EXPECT_EQ(Be16(start, 42), 0x30);
    EXPECT_EQ(Be16(start, 44), 0x3232);
    EXPECT_EQ(Be16(start, 52), 0x3636);
    EXPECT_EQ(Be16(start, 84), 0x5858);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&start[86])), std::string(31, 'a'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&start[118])), "Poster");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&start[150])), std::string(30, 'b'));
    EXPECT_EQ(start[181], 0);
    EXPECT_EQ(start[213], 0);

    InkMediaRecord set{};
    set.INK_K = 0x11;
    set.SKEW = 0x99;
    InkMediaRecord result{};
    const Bytes raster = Raster(256, 5);  // ZW: 100 px, 4 colours, 2 bpp as well
    printer->queueJobStatus({0x0040, 0x0000, 0x0001});
    TakeSleeps();
    EXPECT_EQ(USBLibWriteZK(1, 256, 0, raster.data(), &set, &st, &result), 0);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{500}));
    EXPECT_EQ(USBLibWriteZK(1, 256, 0, raster.data(), &set, &st, &result), 0);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{250}));
    EXPECT_EQ(USBLibWriteZK(1, 256, 0, raster.data(), &set, &st, &result), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    const auto commands = Commands();
    ASSERT_EQ(commands.size(), 4u);
    for (size_t i = 1; i < 4; ++i) {
        ASSERT_EQ(commands[i].size(), 36u);
        EXPECT_EQ(Bytes(commands[i].begin(), commands[i].begin() + 8), Hex("01 02 00 20 02 01 00 1C"));
        EXPECT_EQ(Be32(commands[i], 8), 256u);
        EXPECT_EQ(commands[i][20], 0x11);
        EXPECT_EQ(commands[i][29], 0x99);
    }
    EXPECT_EQ(LinesSent(256), 256u);
    // The status query closes and reopens the device, too.
    EXPECT_EQ(USBLibGetStatusZK(1, &set, &st, &result), 1);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{500}));
    EXPECT_EQ(USBLibWriteZK(1, 44, 0, raster.data(), &set, &st, &result), 1);
    EXPECT_EQ(LinesSent(300), 300u);
    USBLibClose(1);
    EXPECT_EQ(USB_Open(1, &st), 1);
    USB_Close(1);
}

}  // namespace

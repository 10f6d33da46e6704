// Tintlink against the simulated printer's engine: what the printer receives and keeps.
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "SimFixture.h"
#include "printersim/SimPrinter.h"

using namespace tinttest;

namespace {

class EngineTest : public SimFixture {
protected:
    printersim::SimPrinter* StartFamily(const std::string& family) {
        printersim::DeviceOptions options;
        options.family = family;
        options.serial = "E1";
        auto printer = printersim::makeSimPrinter(options);
        printersim::SimPrinter* raw = printer.get();
        std::vector<std::unique_ptr<printersim::Engine>> engines;
        engines.push_back(std::move(printer));
        Start(std::move(engines));
        return raw;
    }
};

uint16_t CodeOf(const Bytes& b) { return b.size() >= 2 ? static_cast<uint16_t>(b[0] << 8 | b[1]) : 0; }

// Every reply that reached the host carries the code of the request sent just before it: a reply the
// host gave up on never arrives as the answer to a later one.
void ExpectEveryReplyAnswersTheRequestBeforeIt(const std::vector<printersim::LogEntry>& log) {
    int pending = -1;
    for (const auto& e : log) {
        if (e.toPrinter && e.pipe == 1) {
            pending = CodeOf(e.bytes);
        } else if (!e.toPrinter && (e.pipe == 2 || e.pipe == 3)) {
            EXPECT_EQ(CodeOf(e.bytes), pending) << "a reply on pipe " << e.pipe << " answers another request";
            pending = -1;
        }
    }
}

TEST_F(EngineTest, PaperRecordReadAndWrittenBackIsTheSameButTheChecksum) {
    printersim::SimPrinter* printer = StartFamily("XQ");
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(1, &st), 1);
    Bytes paper(5128);
    int32_t copied = 0;
    ASSERT_EQ(pcUSB_GetPaperInfo(1, paper.data(), 5128, &copied, &st), 1);
    ASSERT_EQ(copied, 5128);
    const Bytes stored = printer->record("media");
    ASSERT_EQ(stored.size(), 5128u);
    EXPECT_NE(paper, stored);  // host order now
    ClearLog();
    ASSERT_EQ(pcUSB_SetPaperInfo(1, paper.data(), 5128, &st), 1);
    EXPECT_EQ(st.DEVICE_STATUS & 1, 1);
    const Bytes sent = Sent(1).back();
    ASSERT_EQ(sent.size(), 5132u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), Hex("85 01 14 08"));
    EXPECT_TRUE(std::equal(stored.begin(), stored.begin() + 5124, sent.begin() + 4));
    EXPECT_TRUE(std::equal(stored.begin() + 5126, stored.end(), sent.begin() + 4 + 5126));
    pcUSB_Close(1);
}

TEST_F(EngineTest, AJobArrivesWhole) {
    printersim::SimPrinter* printer = StartFamily("XQ");
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    USB_Close(1);
    JobStartRecord rec{};
    rec.horizontalDpi = 720;
    rec.width = 100;
    rec.totalLines = 600;
    rec.colorMask = 0x0F;
    rec.bitsPerPixel = 2;
    ASSERT_EQ(USBLibOpenXQ(1, &rec, &st), 1);
    Bytes raster(600 * 112);
    for (size_t i = 0; i < raster.size(); ++i) raster[i] = static_cast<uint8_t>(i * 5 + 1);
    for (uint32_t at = 0; at < 600; at += 256) {
        const uint32_t n = std::min(256u, 600u - at);
        ASSERT_EQ(USBLibWrite(1, n, 0, raster.data() + at * 112, &st), 1) << at;
    }
    ASSERT_EQ(USBLibGetStatus(1, &st), 1);
    EXPECT_EQ(USBLibClose(1), 1);
    const auto jobs = printer->receivedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].lineSize, 112u);
    EXPECT_EQ(jobs[0].linesReceived, 600u);
    EXPECT_EQ(jobs[0].bands, 3u);
    EXPECT_TRUE(jobs[0].finished);
    EXPECT_TRUE(jobs[0].complete);
    EXPECT_EQ(jobs[0].raster, raster);
    EXPECT_TRUE(printer->rejectedRequests().empty());
}

TEST_F(EngineTest, FirmwareArrivesAndInstalls) {
    printersim::SimPrinter* printer = StartFamily("GLN");
    const auto path = m_dir / "fw.bin";
    Bytes file(5000);
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<uint8_t>(i ^ 0x5A);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), long(file.size()));
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    ASSERT_EQ(USB_SetSystemProgram(1, path.c_str(), &st), 1);
    ASSERT_EQ(USB_ExecVersionUp(1, &st), 1);
    EXPECT_EQ(printer->firmwareInstalls(), 1);
    EXPECT_EQ(printer->receivedFirmware(), file);
    USB_Close(1);
    EXPECT_TRUE(printer->rejectedRequests().empty());
}

TEST_F(EngineTest, StatusCodesAreMaskedForCommands) {
    StartFamily("ZW");
    // Busy code valid, a warning without its validity bit.
    m_server->control("", {"status", "0x0009", "3", "0", "0", "0", "5"});
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(1, &st), 1);
    uint8_t current[512];
    int32_t copied = 0;
    ASSERT_EQ(pcUSB_GetCurrent(1, current, 512, &copied, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{0x0009, 3, 0, 0, 0, 5}));  // getters hand over the words unmasked
    pcUSB_Close(1);
}

TEST_F(EngineTest, ZwLogsAndAJobOfTheZwFamily) {
    printersim::SimPrinter* printer = StartFamily("ZW");
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(1, &st), 1);
    Bytes usage(232404);
    int32_t size = 0;
    ASSERT_EQ(pcUSB_GetClickChargeJobLog(1, usage.data(), 232404, &size, &st), 1);
    EXPECT_EQ(size, 232404);
    Bytes errors(65024);
    ASSERT_EQ(pcUSB_GetErrorLog(1, errors.data(), 65024, 0, &size, &st), 1);
    EXPECT_EQ(size, 65024);
    pcUSB_Close(1);

    JobStartRecordZK rec{};
    rec.horizontalDpi = 720;  // 1 bit per pixel
    rec.width = 160;
    rec.totalLines = 300;
    rec.colorMask = 0x3F;  // 6 colours: 6 x 10 x 2 = 120 bytes a line
    std::strcpy(rec.texts[0], "job");
    ASSERT_EQ(USBLibOpenZK(1, &rec, &st), 1);
    Bytes raster(300 * 120);
    for (size_t i = 0; i < raster.size(); ++i) raster[i] = static_cast<uint8_t>(i * 3);
    InkMediaRecord set{};
    InkMediaRecord result{};
    uint32_t at = 0;
    for (int calls = 0; at < 300 && calls < 50; ++calls) {
        const uint32_t n = std::min(256u, 300u - at);
        const int32_t r = USBLibWriteZK(1, n, 0, raster.data() + at * 120, &set, &st, &result);
        ASSERT_GE(r, 0) << at;
        if (r == 1) at += n;
    }
    ASSERT_EQ(at, 300u);
    EXPECT_EQ(USBLibGetStatusZK(1, &set, &st, &result), 1);
    EXPECT_EQ(USBLibClose(1), 1);
    const auto jobs = printer->receivedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].lineSize, 120u);
    EXPECT_EQ(jobs[0].bitsPerPixel, 1);
    EXPECT_EQ(jobs[0].linesReceived, 300u);
    EXPECT_EQ(jobs[0].raster, raster);
    ASSERT_FALSE(jobs[0].texts.empty());
    EXPECT_EQ(jobs[0].texts[0], "job");
    EXPECT_TRUE(printer->rejectedRequests().empty());
}

// The printer answers after the pipe's time-out, then on time again: the late replies are dropped with
// the aborted pipe, and every later request gets its own answer, the same request and another one, on
// either reply pipe.
TEST_F(EngineTest, AReplyAfterTheTimeOutIsNeverTakenForALaterOne) {
    printersim::SimPrinter* printer = StartFamily("XQ");
    ::setenv("ORVANT_USB_TIMEOUT_MS", "200", 1);
    using Getter = int32_t (*)(int32_t, void*, int32_t, int32_t*, UsbStatusRecord*);
    struct Set {
        const char* name;
        Getter printerInfo, inkInfo;
        bool hostOrder;  // the pc set hands records over in host order
    };
    for (const Set& set : {Set{"plain", USB_GetPrinterInfo, USB_GetInkInfo, false},
                           Set{"pc", pcUSB_GetPrinterInfo, pcUSB_GetInkInfo, true}}) {
        SCOPED_TRACE(set.name);
        UsbStatusRecord st{};
        ASSERT_EQ(pcUSB_Open(1, &st), 1);
        ClearLog();
        Bytes info(512), ink(512);
        int32_t copied = 0;
        m_server->control("", {"delay", "500"});
        EXPECT_NE(set.printerInfo(1, info.data(), 512, &copied, &st), 1);
        m_server->control("", {"delay", "0"});
        std::this_thread::sleep_for(std::chrono::milliseconds(600));  // the late replies are due by now

        ASSERT_EQ(set.printerInfo(1, info.data(), 512, &copied, &st), 1);
        ASSERT_EQ(copied, 512);
        ASSERT_EQ(set.inkInfo(1, ink.data(), 512, &copied, &st), 1);
        const Bytes storedInk = printer->record("ink");
        ASSERT_EQ(static_cast<size_t>(copied), storedInk.size());
        if (!set.hostOrder) {
            EXPECT_EQ(info, printer->record("printer"));
            EXPECT_EQ(Bytes(ink.begin(), ink.begin() + copied), storedInk);
        }
        ExpectEveryReplyAnswersTheRequestBeforeIt(Log());
        pcUSB_Close(1);
    }
    EXPECT_TRUE(printer->rejectedRequests().empty());
}

TEST_F(EngineTest, PrinterCommandsAreAccepted) {
    printersim::SimPrinter* printer = StartFamily("XQ");
    UsbStatusRecord st{};
    EXPECT_EQ(pcUSBLibMaintenanceXQ(1, 0x0102, 0x0003, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(pcUSBLibKeyInfo(1, 0x8004, &st), 1);
    EXPECT_EQ(pcUSBLibInformation(1, 3, &st), 1);
    EXPECT_TRUE(printer->rejectedRequests().empty());
}

// A command after the busy check answered ready is taken; one while the printer still works on the
// previous command is stopped by its busy check (nothing sent) and reports the busy status.
TEST_F(EngineTest, ACommandAfterAReadyAnswerIsAcceptedAndABusyPrinterSaysBusy) {
    printersim::SimPrinter* printer = StartFamily("XQ");
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSBLibMaintenanceXQ(1, 0x0102, 0x0003, &st), 1);
    EXPECT_EQ(pcUSBLibMaintenance(1, 0x0102, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(printer->rejectedRequests().empty());

    // Busy for longer than the close waits for it (the pauses are not slept here).
    m_server->control("", {"timing", "600000", "1000"});
    ASSERT_EQ(pcUSBLibMaintenanceXQ(1, 0x0102, 0x0003, &st), 1);
    ClearLog();
    EXPECT_EQ(pcUSBLibMaintenance(1, 0x0102, &st), -1);
    EXPECT_TRUE(st.DEVICE_STATUS & 0x0002) << st.DEVICE_STATUS;
    EXPECT_FALSE(st.DEVICE_STATUS & 0x0004) << st.DEVICE_STATUS;
    for (const Bytes& sent : Sent(1)) EXPECT_NE(Be16(sent, 0), 0x9205) << "sent to a busy printer";

    // A printer that reports ready (here by a status the test sets, over the work still running) takes
    // the next command: what the busy check read is what the command meets.
    m_server->control("", {"status", "1", "0", "0", "0", "0", "0"});
    ASSERT_EQ(pcUSBLibMaintenanceXQ(1, 0x0102, 0x0003, &st), 1);
    EXPECT_EQ(pcUSBLibMaintenance(1, 0x0102, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    // And one that reports busy refuses, as its busy check said.
    m_server->control("", {"status", "0x000A", "1", "0", "0", "0", "0"});
    EXPECT_EQ(pcUSBLibMaintenance(1, 0x0102, &st), -1);
    EXPECT_EQ(st.DEVICE_STATUS, 0x000A);
}

}  // namespace

// Device list, open rules, size queries, the general exchange and the descriptor copies, byte for byte
// against scripted printers behind the real transport and ktxusb.
#include <cstring>
#include <sstream>

#include "SimFixture.h"

using namespace tinttest;

namespace {

// Builds one scripted printer for each type and serial. The returned engines own the printers; the
// pointers put into `raw` are only borrowed and end with the engines.
std::vector<std::unique_ptr<printersim::Engine>> Printers(std::vector<std::pair<int, std::string>> list,
                                                          std::vector<ScriptedPrinter*>* raw = nullptr) {
    std::vector<std::unique_ptr<printersim::Engine>> engines;
    for (auto& [type, serial] : list) {
        auto p = std::make_unique<ScriptedPrinter>(type, serial);
        // The pointer has to be taken before the move below, which leaves `p` empty.
        if (raw) raw->push_back(p.get());
        engines.push_back(std::move(p));
    }
    return engines;
}

using ExchangeTest = SimFixture;

TEST_F(ExchangeTest, DeviceListAndIndexChecks) {
    Start(Printers({{8, "A"}, {8, "B"}}));
    EXPECT_EQ(USBLibGetDeviceInfo(nullptr), 0);
    int32_t indices[16] = {};
    ASSERT_EQ(USBLibGetDeviceInfo(indices), 2);
    EXPECT_EQ(indices[0], 1);
    EXPECT_EQ(indices[1], 2);
    EXPECT_EQ(USBLibGetDeviceInfo(indices), 2);

    // Zero, a negative index and the first one past the two printers: indices start at 1.
    for (int32_t bad : {0, -1, 3}) {
        // Recognisable start values, so the checks below can tell that a refused index leaves the
        // caller's record and size unwritten.
        UsbStatusRecord st = kUntouched;
        int32_t size = 77;
        uint8_t buffer[32];
        EXPECT_EQ(USB_Open(bad, &st), -1);
        EXPECT_EQ(pcUSB_GetPrinterInfo(bad, buffer, 32, &size, &st), -1);
        EXPECT_EQ(pcUSBLibMaintenance(bad, 1, &st), -1);
        EXPECT_EQ(USBLibWrite(bad, 1, 0, buffer, &st), -1);
        EXPECT_EQ(USBLibAbortPrintJob(bad, &st), -1);
        EXPECT_EQ(USB_Close(bad), -1);
        EXPECT_EQ(st, kUntouched);
        EXPECT_EQ(size, 77);
        char name[32] = "unchanged";
        // The name call reports failure as 0, not -1, and must keep the caller's text.
        EXPECT_EQ(USBLibGetDeviceName(bad, name), 0);
        EXPECT_STREQ(name, "unchanged");
    }
    // Two identical printers, each reached through its own entry.
    char name[32] = {};
    EXPECT_EQ(USBLibGetDeviceName(2, name), 1);
    EXPECT_STREQ(name, "VRQKT-TEST");
    UsbStatusRecord st{};
    // A successful open returns the index it was given, so 2 is success here.
    ASSERT_EQ(USB_Open(2, &st), 2);
    // Cleared after the open, so that the counts below cover the print area request alone.
    ClearLog("A");
    ClearLog("B");
    uint8_t area[20];
    int32_t size = 0;
    EXPECT_EQ(USB_GetPrintArea(2, area, 20, &size, &st), -6);  // the scripted printer has no print area
    EXPECT_TRUE(Sent(1, "A").empty());
    EXPECT_EQ(Sent(1, "B").size(), 2u);  // busy poll and the request
    USB_Close(2);
}

// Driver requests that reached the device (opens, pipe opens, controls), from every process.
uint64_t RequestsTo(printersim::SimServer& server, const std::string& serial) {
    // The answer is read as pairs of process id and count, and the counts are added up. The loop
    // ends when no further pair can be read, so an empty answer gives 0.
    std::istringstream lines(server.control(serial, {"requests"}));
    uint64_t total = 0;
    long pid = 0;
    for (uint64_t n = 0; lines >> pid >> n;) total += n;
    return total;
}

TEST_F(ExchangeTest, OperationsOnOnePrinterSendNothingToTheOthers) {
    Start(Printers({{8, "A"}, {8, "B"}, {8, "C"}, {4, "D"}}));
    int32_t indices[16] = {};
    ASSERT_EQ(USBLibGetDeviceInfo(indices), 4);
    // One complete use of a printer: open, read the device descriptor, close. The close also runs
    // when the descriptor read failed, or the next open would find the printer still held.
    auto operation = [](int32_t device) {
        UsbStatusRecord st{};
        if (pcUSB_Open(device, &st) != device) return false;
        uint8_t descriptor[18];
        int32_t size = 0;
        const bool ok = pcUSB_GetDeviceDescriptor(device, descriptor, sizeof descriptor, &size, &st) == 1;
        pcUSB_Close(device);
        return ok;
    };
    // The scan lists the type 4 printer first: D is 1, A 2, B 3, C 4.
    ASSERT_TRUE(operation(4));  // may meet the printers before it once, to learn which is which
    // The baseline is taken after the first operation, so whatever that one sent while finding its
    // printer is not counted against the others.
    const uint64_t a = RequestsTo(*m_server, "A"), b = RequestsTo(*m_server, "B");
    const uint64_t c = RequestsTo(*m_server, "C"), d = RequestsTo(*m_server, "D");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(operation(4)) << i;
    EXPECT_EQ(RequestsTo(*m_server, "A"), a);
    EXPECT_EQ(RequestsTo(*m_server, "B"), b);
    EXPECT_EQ(RequestsTo(*m_server, "D"), d);
    // A lower bound of three requests for each of the ten rounds. It shows that the operations
    // really reached C, without which the equal counts above would prove nothing.
    EXPECT_GE(RequestsTo(*m_server, "C"), c + 10 * 3);  // open, pipe opens, descriptors: each time
    // B was learned on the way to C: its turn leaves A alone too.
    ASSERT_TRUE(operation(3));
    // Still compared with the count from before the ten rounds on C.
    EXPECT_EQ(RequestsTo(*m_server, "A"), a);
}

TEST_F(ExchangeTest, OpenTwiceFailsAndTheRetryRule) {
    StartScripted(4, "S1");
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    // Throws away the pauses recorded so far, so that the next check sees only those of the open
    // that follows it.
    TakeSleeps();
    // Held open by this process: no attempt, and the record says so rather than "no device".
    EXPECT_EQ(pcUSB_Open(1, &st), -1);
    EXPECT_EQ(st, kHeld);
    EXPECT_TRUE(TakeSleeps().empty());
    EXPECT_EQ(USB_Close(1), 1);
    ASSERT_EQ(pcUSB_Open(1, &st), 1);
    EXPECT_EQ(pcUSB_Close(1), 1);
    TakeSleeps();

    // Unplugged after a good open: five attempts 200 ms apart, then one attempt per open.
    m_server->unplug("S1");
    EXPECT_EQ(USB_Open(1, &st), -1);
    EXPECT_EQ(st, kNoDevice);
    // Five pauses for five attempts, so the last failure is followed by a pause too. The device
    // scan differs: it waits only between its tries.
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{200, 200, 200, 200, 200}));
    // The failure just before used up the retries, so this open gives up at once, without a pause.
    EXPECT_EQ(USB_Open(1, &st), -1);
    EXPECT_TRUE(TakeSleeps().empty());
    m_server->replug("S1");
    EXPECT_EQ(USB_Open(1, &st), 1);
    // The first attempt succeeds after the replug, so there is nothing to wait for.
    EXPECT_TRUE(TakeSleeps().empty());
    USB_Close(1);
}

// A null status record is a bad argument under either name: nothing is opened, so nothing needs a close.
TEST_F(ExchangeTest, AnOpenWithoutAStatusRecordOpensNothing) {
    StartScripted(8, "S1");
    EXPECT_EQ(USB_Open(1, nullptr), -1);
    EXPECT_EQ(pcUSB_Open(1, nullptr), -1);
    // Checked before any valid open, so even a single transfer caused by the two refused calls
    // would show.
    EXPECT_TRUE(Log().empty());
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(1, &st), 1);
    // Refused while the printer is held. The close after it must still return 1, so the bad call
    // may not disturb the existing hold.
    EXPECT_EQ(pcUSB_Open(1, nullptr), -1);
    EXPECT_EQ(pcUSB_Close(1), 1);
    // Opening again under the other name shows that the single close released the printer
    // completely.
    ASSERT_EQ(USB_Open(1, &st), 1);
    EXPECT_EQ(USB_Close(1), 1);
}

TEST_F(ExchangeTest, AScanWithoutPrintersTriesFiveTimesAndWaitsOnlyBetweenTries) {
    // No simulator in the folder: nothing to find.
    int32_t indices[16] = {};
    EXPECT_EQ(USBLibGetDeviceInfo(indices), 0);
    // Five tries have four pauses between them.
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{200, 200, 200, 200}));
    // An empty result is kept as well: the second call neither scans nor waits again.
    EXPECT_EQ(USBLibGetDeviceInfo(indices), 0);  // the list is made once
    EXPECT_TRUE(TakeSleeps().empty());
}

using Getter = int32_t (*)(int32_t, void*, int32_t, int32_t*, UsbStatusRecord*);

TEST_F(ExchangeTest, SizeQueriesFollowThePrinterType) {
    // Index 1..5 = types 1, 4, 8, 12, 257 (257 answers as 1).
    Start(Printers({{1, "T1"}, {4, "T4"}, {8, "T8"}, {12, "T12"}, {257, "T257"}}));
    // One row per getter and one column per printer. Getters with extra or differently typed
    // parameters are wrapped in lambdas without captures, which convert to the plain function
    // pointer.
    struct Case {
        const char* name;
        Getter getter;
        // Zero is not the same as -1: USB_GetHeadLog serves type 1 with return value 1 and size 0,
        // while an unserved type makes the call itself fail.
        int32_t sizes[5];  // -1: the getter does not serve the type
    } cases[] = {
        {"pcUSB_GetPrinterInfo", pcUSB_GetPrinterInfo, {-1, 512, 512, 512, -1}},
        {"USB_GetPaperInfo", USB_GetPaperInfo, {2568, 5128, 3208, 5128, 2568}},
        {"USB_GetErrorLog", USB_GetErrorLog, {12004, 32768, 45064, 65024, 12004}},
        {"USB_GetHeadLog", USB_GetHeadLog, {0, 0, 372, 0, 0}},
        {"USB_GetUseTotalParameter", USB_GetUseTotalParameter, {256, 5560, 5056, 5560, 256}},
        {"USB_GetMediaRegAdjParameter", USB_GetMediaRegAdjParameter, {-1, 132, 132, 132, -1}},
        {"pcUSB_GetInkInfo", pcUSB_GetInkInfo, {-1, 512, 268, 512, -1}},
        {"pcUSB_GetHeadInfo", pcUSB_GetHeadInfo, {-1, 676, 508, 676, -1}},
        {"pcUSB_GetClickChargeJobLog", pcUSB_GetClickChargeJobLog, {-1, -1, -1, 232404, -1}},
        {"pcUSB_GetLargeLogList",
         [](int32_t d, void* b, int32_t s, int32_t* o, UsbStatusRecord* st) {
             return pcUSB_GetLargeLogList(d, static_cast<uint16_t*>(b), s, o, st);
         },
         {-1, -1, -1, 2, -1}},
        {"pcUSB_GetErrorLog large",
         [](int32_t d, void* b, int32_t s, int32_t* o, UsbStatusRecord* st) {
             // The fixed 1 asks for the large log and the 0 in the next entry for the normal one.
             // Type 4 shows the difference with 65024 against 45056 bytes; types 8 and 12 give the
             // same size for both.
             return pcUSB_GetErrorLog(d, b, s, 1, o, st);
         },
         {-1, 65024, 45056, 65024, -1}},
        {"pcUSB_GetErrorLog",
         [](int32_t d, void* b, int32_t s, int32_t* o, UsbStatusRecord* st) {
             return pcUSB_GetErrorLog(d, b, s, 0, o, st);
         },
         {-1, 45056, 45056, 65024, -1}},
        {"pcUSB_GetBulkData",
         [](int32_t d, void* b, int32_t s, int32_t* o, UsbStatusRecord* st) {
             return pcUSB_GetBulkData(d, b, s, 0, 0, o, st);
         },
         {-1, -1, -1, 65012, -1}},
    };
    for (int32_t n = 1; n <= 5; ++n) {
        UsbStatusRecord st{};
        ASSERT_EQ(USB_Open(n, &st), n);
        for (const auto& c : cases) {
            // A value that no getter reports, so a size that was never written cannot pass for a
            // correct one.
            int32_t size = -99;
            // Reset for each getter, because an unserved one leaves the no-device record behind
            // and the next check could pass on that leftover.
            st = kUntouched;
            // A null buffer with size 0 asks only for the size.
            const int32_t r = c.getter(n, nullptr, 0, &size, &st);
            // Printer n belongs to column n - 1. An unserved type reports the no-device record
            // although the printer is open.
            if (c.sizes[n - 1] < 0) {
                EXPECT_EQ(r, -1) << c.name << " on index " << n;
                EXPECT_EQ(st, kNoDevice) << c.name << " on index " << n;
            } else {
                EXPECT_EQ(r, 1) << c.name << " on index " << n;
                EXPECT_EQ(size, c.sizes[n - 1]) << c.name << " on index " << n;
            }
        }
        USB_Close(n);
    }
}

TEST_F(ExchangeTest, LongRepliesArriveInPiecesAndExtraDataIsDropped) {
    ScriptedPrinter* printer = StartScripted(12);
    Bytes log(65024);
    for (size_t i = 0; i < log.size(); ++i) log[i] = static_cast<uint8_t>(i * 7);
    printer->setHandler([&](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
        // Only the log request is scripted. The busy poll that comes before it gets nullopt here
        // and is answered by the printer's default.
        if (pipe != 1 || Be16(d, 0) != 0x0902) return std::nullopt;
        const Bytes whole = LongReply(0x0902, 1, log);
        std::vector<Reply> pieces;
        // Cuts the reply, head included, into transfers of at most 4096 bytes; the last one is
        // shorter.
        for (size_t at = 0; at < whole.size(); at += 4096)
            pieces.push_back({2, Bytes(whole.begin() + long(at),
                                       whole.begin() + long(std::min(at + 4096, whole.size())))});
        return pieces;
    });
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    // Far smaller than the reply. The call must succeed with the first 1000 bytes, and the
    // remainder may not upset the second read below.
    Bytes part(1000);
    int32_t copied = 0;
    ASSERT_EQ(USB_GetErrorLog(1, part.data(), 1000, &copied, &st), 1);
    EXPECT_EQ(copied, 1000);
    EXPECT_TRUE(std::equal(part.begin(), part.end(), log.begin()));
    EXPECT_EQ(Sent(1).back(), Hex("09 02 00 02 00 20"));

    // Larger than the log, so the byte right after the 65024 copied ones must keep its 0xEE.
    Bytes all(70000, 0xEE);
    ASSERT_EQ(USB_GetErrorLog(1, all.data(), 70000, &copied, &st), 1);
    EXPECT_EQ(copied, 65024);
    EXPECT_TRUE(std::equal(log.begin(), log.end(), all.begin()));
    EXPECT_EQ(all[65024], 0xEE);
    for (const auto& e : Log()) {
        if (!e.toPrinter) {
            EXPECT_LE(e.bytes.size(), 4096u);
        }
    }
    USB_Close(1);
}

TEST_F(ExchangeTest, WhatFollowsAReplyNeverAnswersTheNextRequest) {
    ScriptedPrinter* printer = StartScripted(12);
    const Bytes area = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // It carries the code of the print area request, so a reader that left it in the pipe would
    // accept it as that answer and return 0xEE bytes.
    const Bytes junk = ShortReply(0x0702, 1, Bytes(20, 0xEE));  // looks like the next answer
    struct Case {
        const char* name;
        // The head takes 20 bytes. 4096 - 20 therefore fills one transfer exactly, with no short
        // transfer to mark its end, and 6000 makes transfers of 4096 and 1924 bytes, with the
        // claimed end at byte 5020 in the second.
        size_t logBytes;  // data of the log reply as sent
        size_t claimed;   // data its length word announces
    } cases[] = {
        {"a whole transfer, then more", 4096 - 20, 4096 - 20},
        {"longer than its length", 3000, 1000},
        {"its length ends inside the second transfer", 6000, 5000},
        {"a length shorter than its head", 100, 0},
    };
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer->setHandler([&](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
            if (pipe != 1) return std::nullopt;
            if (Be16(d, 0) == 0x0702) return std::vector<Reply>{{2, ShortReply(0x0702, 1, area)}};
            if (Be16(d, 0) != 0x0902) return std::nullopt;
            Bytes whole = LongReply(0x0902, 1, Bytes(c.logBytes, 0x55));
            // The length word counts what follows the first four bytes: the other 16 head bytes
            // and the data. A claim of 1000 gives 1016, written as 03 F8.
            const uint32_t length = static_cast<uint32_t>(c.claimed + 16);
            whole[2] = static_cast<uint8_t>(length >> 8);
            whole[3] = static_cast<uint8_t>(length);
            // With nothing claimed the sum would be 16, a proper empty reply. Zero makes the
            // length too short even for the head.
            if (c.claimed == 0) whole[2] = whole[3] = 0;
            std::vector<Reply> pieces;
            for (size_t at = 0; at < whole.size(); at += 4096)
                pieces.push_back({2, Bytes(whole.begin() + long(at),
                                           whole.begin() + long(std::min(at + 4096, whole.size())))});
            pieces.push_back({2, junk});
            return pieces;
        });
        Bytes log(8192);
        int32_t copied = 0;
        const int r = USB_GetErrorLog(1, log.data(), 8192, &copied, &st);
        // For the length below the head the getter's own result is left open; what counts is that
        // the print area request after it gets its own answer.
        if (c.claimed > 0) {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(copied, static_cast<int32_t>(std::min(c.claimed, c.logBytes)));
        }
        uint8_t got[20] = {};
        ASSERT_EQ(USB_GetPrintArea(1, got, 20, &copied, &st), 1);
        EXPECT_TRUE(std::equal(area.begin(), area.end(), got));
    }
    USB_Close(1);
}

TEST_F(ExchangeTest, BrokenRepliesFailWithTheNoDeviceRecord) {
    ScriptedPrinter* printer = StartScripted(8);
    struct Case {
        const char* name;
        std::vector<Reply> reply;
    } cases[] = {
        {"shorter than the head", {{2, Bytes{0x07, 0x02, 0x00, 0x20, 0x00, 0x01}}}},
        {"announces more, then nothing", {{2, ShortReply(0x0702, 1, Bytes(4, 9))}}},
        {"announces more, then an empty transfer", {{2, ShortReply(0x0702, 1, Bytes(4, 9))}, {2, Bytes{}}}},
    };
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    for (auto& c : cases) {
        printer->setHandler([&](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
            if (pipe != 1 || Be16(d, 0) != 0x0702) return std::nullopt;
            // A copy, so that changing the length below leaves the table entry as it is.
            std::vector<Reply> r = c.reply;
            if (std::string(c.name).find("announces") == 0) {
                // The word counts 12 more head bytes and 16 of data, 28 in all, while the reply
                // carries only 4 data bytes. The reader has to wait for 12 that never come.
                r[0].bytes[3] = 12 + 16;  // L promises 16 data bytes, 4 come
            }
            return r;
        });
        uint8_t area[20];
        // Starts at 99 to show that a failed exchange sets the count to 0 itself.
        int32_t copied = 99;
        EXPECT_EQ(USB_GetPrintArea(1, area, 20, &copied, &st), -6) << c.name;
        EXPECT_EQ(copied, 0) << c.name;
        EXPECT_EQ(st, kNoDevice) << c.name;
    }
    // A printer that does not answer the busy poll: -1, and the record says so.
    printer->silence(1);
    // The loop above left the no-device record in `st`; without this reset the last check could
    // pass without anything being written.
    st = kUntouched;
    uint8_t area[20];
    int32_t copied = 0;
    // The failure comes in the poll, before the request, hence -1 and not the -6 of a request
    // whose reply is broken.
    EXPECT_EQ(USB_GetPrintArea(1, area, 20, &copied, &st), -1);
    EXPECT_EQ(st, kNoDevice);
    USB_Close(1);
}

TEST_F(ExchangeTest, BusyPrinterRefusesGetters) {
    ScriptedPrinter* printer = StartScripted(4);
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    printer->setPollStatus(0x000A);  // busy, busy code valid
    uint8_t buffer[512];
    int32_t copied = 0;
    EXPECT_EQ(USB_GetPrinterInfo(1, buffer, 512, &copied, &st), -1);
    EXPECT_EQ(st.DEVICE_STATUS, 0x000A);
    // The getter stops after the poll, so its own request never reaches the busy printer.
    EXPECT_EQ(Sent(1).size(), 1u);   // only the poll
    printer->setPollStatus(0x0006);  // busy but refusing: not busy for the check
    // Bit 1 is set in both 0x000A and 0x0006, but with bit 2 beside it the getter goes on, and -6
    // is the failure of the exchange itself.
    EXPECT_EQ(USB_GetPrinterInfo(1, buffer, 512, &copied, &st), -6);
    USB_Close(1);
}

TEST_F(ExchangeTest, DescriptorCopiesNeverPassTheCallersSize) {
    StartScripted(8, "SER-77");
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(1, &st), 1);
    int32_t size = 0;
    // A null buffer with size 0 returns the full size, which the caller can use to allocate for
    // the second call.
    ASSERT_EQ(pcUSB_GetDeviceDescriptor(1, nullptr, 0, &size, &st), 1);
    EXPECT_EQ(size, 18);
    uint8_t device[18];
    ASSERT_EQ(pcUSB_GetDeviceDescriptor(1, device, 18, &size, &st), 1);
    EXPECT_EQ(device[1], 1);  // descriptor type
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    // Without a buffer or a place for the size the call has nothing to deliver, so it is refused.
    EXPECT_EQ(pcUSB_GetDeviceDescriptor(1, nullptr, 0, nullptr, &st), -1);

    ASSERT_EQ(pcUSB_GetEndpointDescriptor(1, nullptr, 0, &size, &st), 1);
    ASSERT_GT(size, 0);
    // Endpoint descriptors are 7 bytes each and lie back to back, so the total must be a multiple
    // of 7.
    EXPECT_EQ(size % 7, 0);
    // Four bytes more than the call is told about; the first of them must still be 0xEE
    // afterwards.
    Bytes endpoints(size_t(size) + 4, 0xEE);
    ASSERT_EQ(pcUSB_GetEndpointDescriptor(1, endpoints.data(), size, &size, &st), 1);
    // The second byte of each descriptor is its type, and 5 stands for an endpoint.
    for (int32_t at = 0; at < size; at += 7) EXPECT_EQ(endpoints[size_t(at) + 1], 5);
    EXPECT_EQ(endpoints[size_t(size)], 0xEE);

    ASSERT_EQ(pcUSB_GetStringDescriptor(1, nullptr, 0, &size, &st), 1);
    // Strings lie in slots of 256 bytes. The checks below read slot 0 (language), 2 (product) and
    // 3 (serial number), so at least four slots are needed.
    ASSERT_GE(size, 4 * 256);
    Bytes strings(size_t(size), 0xEE);
    ASSERT_EQ(pcUSB_GetStringDescriptor(1, strings.data(), size, &size, &st), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(&strings[0]), "0x0409");
    EXPECT_STREQ(reinterpret_cast<char*>(&strings[2 * 256]), "VRQKT-TEST");
    EXPECT_STREQ(reinterpret_cast<char*>(&strings[3 * 256]), "SER-77");
    // 300 bytes end inside the second slot. The copy is cut there, the size reports the 300 bytes
    // delivered instead of the full length, and the guard byte behind them stays.
    Bytes small(300 + 8, 0xEE);
    ASSERT_EQ(pcUSB_GetStringDescriptor(1, small.data(), 300, &size, &st), 1);
    EXPECT_EQ(size, 300);
    EXPECT_EQ(small[300], 0xEE);
    pcUSB_Close(1);
}

}  // namespace

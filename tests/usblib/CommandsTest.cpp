// Setter packet forms and checksums, printer commands, the ink-and-media exchange and the piecewise
// reads, byte for byte on the command pipe.
#include <cstring>
#include <numeric>

#include "ByteOrderMap.h"
#include "SimFixture.h"
#include "UsbKtxSend.h"

using namespace tinttest;

namespace {

using CommandsTest = SimFixture;

// Answers every request that is not a poll with an accepted short reply on its reply pipe.
void AcceptAll(ScriptedPrinter* printer, std::vector<Bytes>* seen = nullptr) {
    // A handler that returns nullopt leaves the request to the scripted printer's own answer; a
    // list of replies, each with its pipe number, replaces that answer.
    printer->setHandler([seen](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
        if (pipe != 1) return std::nullopt;
        const uint16_t code = Be16(d, 0);
        if (code == 0x0202 || code == 0x8202) return std::nullopt;
        // These are the codes of the printer commands, which keep the printer's own reply so that
        // setCommandStatus still decides it.
        if (code == 0x9105 || code == 0x9205 || code == 0x9501 || code == 0x9603) return std::nullopt;
        if (seen) seen->push_back(d);
        // The top bit of the code selects the reply pipe: 0x0801 is answered on pipe 2, 0x8501 on
        // pipe 3.
        return std::vector<Reply>{{(code & 0x8000) ? 3 : 2, ShortReply(code, 1)}};
    });
}

// The step of 13 is odd, so any 256 neighbouring bytes all differ, and a record copied from the
// wrong offset does not compare equal.
Bytes Pattern(size_t n, uint8_t seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 13);
    return b;
}

// This calls the library's own checksum, so the tests prove which bytes are summed and where the
// result goes, not the arithmetic itself.
uint16_t Sum(const uint8_t* p, size_t n) { return tintlink::CUsbKtxSend::CalcChecksum(p, n); }

TEST_F(CommandsTest, PlainSettersSendTheirPacketForms) {
    ScriptedPrinter* printer = StartScripted(4);
    AcceptAll(printer);
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);

    // Standard form: 508-byte record -> 08 01 01 FC, 506 record bytes, their checksum.
    const Bytes revise = Pattern(508, 1);
    // The length field 0x01FC is 508, that is 506 record bytes and a 2-byte checksum which takes
    // the place of the record's last two bytes. With the 4-byte header the packet is 512 bytes
    // long.
    ASSERT_EQ(USB_SetReviseParameter(1, revise.data(), 508, &st), 1);
    Bytes sent = Sent(1).back();
    ASSERT_EQ(sent.size(), 512u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), Hex("08 01 01 FC"));
    EXPECT_TRUE(std::equal(revise.begin(), revise.begin() + 506, sent.begin() + 4));
    EXPECT_EQ(Be16(sent, 510), Sum(revise.data(), 506));

    // The record carries its checksum: written into the caller's record at length - 4.
    Bytes paper = Pattern(5128, 2);
    // The record cannot be const here because the call writes into it. Its checksum covers bytes 0
    // to 5123 and sits at 5124, and the last two bytes go out after it. All 5128 bytes (0x1408)
    // follow the header.
    ASSERT_EQ(USB_SetPaperInfo(1, paper.data(), 5128, &st), 1);
    EXPECT_EQ(Be16(paper, 5124), Sum(paper.data(), 5124));
    sent = Sent(1).back();
    ASSERT_EQ(sent.size(), 5132u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), Hex("05 01 14 08"));
    EXPECT_TRUE(std::equal(paper.begin(), paper.end(), sent.begin() + 4));

    // The caller's length is what goes out, shorter or longer than the type's record; refused, before
    // anything but the busy poll is sent, is only a record that cannot carry its checksum.
    ASSERT_EQ(USB_SetReviseParameter(1, revise.data(), 300, &st), 1);
    // The same form with 300 bytes: the length field is 0x012C, 298 record bytes are sent, and
    // their checksum is at 4 + 298 = 302.
    sent = Sent(1).back();
    ASSERT_EQ(sent.size(), 304u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), Hex("08 01 01 2C"));
    EXPECT_EQ(Be16(sent, 302), Sum(revise.data(), 298));
    ClearLog();
    st = kUntouched;
    // The standard form needs at least the 2 bytes of its checksum, and the paper record below
    // needs 4, since its checksum starts 4 bytes before the end. Lengths 1 and 3 are each one byte
    // too short.
    EXPECT_EQ(USB_SetReviseParameter(1, revise.data(), 1, &st), -1);
    EXPECT_EQ(st, kNoDevice);
    EXPECT_EQ(Sent(1), (std::vector<Bytes>{Hex("02 02 00 00")}));
    EXPECT_EQ(USB_SetPaperInfo(1, paper.data(), 3, &st), -1);
    USB_Close(1);
}

TEST_F(CommandsTest, PcSettersSendAConvertedCopy) {
    ScriptedPrinter* printer = StartScripted(8);
    AcceptAll(printer);
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(1, &st), 1);

    const Bytes paper = Pattern(3208, 3);
    const Bytes before = paper;
    ASSERT_EQ(pcUSB_SetPaperInfo(1, paper.data(), 3208, &st), 1);
    EXPECT_EQ(paper, before);  // the caller's record is not changed
    Bytes converted = paper;
    // The expected copy comes from the library's own converter, so the test shows that the
    // converted record is what gets sent, not that each field is converted correctly.
    tintlink::ConvertRecord(tintlink::PcRecord::Paper, tintlink::Family::GLN, converted.data(),
                            converted.size());
    Bytes sent = Sent(1).back();
    ASSERT_EQ(sent.size(), 3212u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), Hex("85 01 0C 88"));
    EXPECT_TRUE(std::equal(converted.begin(), converted.begin() + 3206,
                           sent.begin() + 4));  // 3204..3205 as converted
    // Unlike in USB_SetPaperInfo, the sum covers length - 4 bytes but is stored at length - 2.
    // Bytes 3204 and 3205 therefore travel without being summed, and the checksum replaces 3206
    // and 3207.
    EXPECT_EQ(Be16(sent, 4 + 3206), Sum(converted.data(), 3204));

    // Head settings: sub-header form, 504-byte record.
    const Bytes head = Pattern(504, 4);
    ASSERT_EQ(pcUSB_SetHeadInfo(1, head.data(), 504, &st), 1);
    Bytes headConverted = head;
    tintlink::ConvertRecord(tintlink::PcRecord::SetHead, tintlink::Family::GLN, headConverted.data(), 504);
    sent = Sent(1).back();
    ASSERT_EQ(sent.size(), 512u);
    // There are two nested lengths here: 0x01F8 is the 504-byte record with its checksum, and
    // 0x01FC adds the 4-byte sub-header. The outer header brings the packet to 512 bytes.
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 8), Hex("86 01 01 FC 01 00 01 F8"));
    EXPECT_TRUE(std::equal(headConverted.begin(), headConverted.begin() + 502, sent.begin() + 8));
    EXPECT_EQ(Be16(sent, 510), Sum(headConverted.data(), 502));

    // A record shorter than the type's: the fields inside its length are converted and it is sent as
    // it is long; a longer one is cut to the record size.
    ASSERT_EQ(pcUSB_SetHeadInfo(1, head.data(), 256, &st), 1);
    // For 256 bytes the lengths become 0x0100 and 0x0104, and 254 record bytes and the checksum
    // follow the 8 header bytes, 264 in all.
    sent = Sent(1).back();
    ASSERT_EQ(sent.size(), 264u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 8), Hex("86 01 01 04 01 00 01 00"));
    EXPECT_TRUE(std::equal(headConverted.begin(), headConverted.begin() + 254, sent.begin() + 8));
    EXPECT_EQ(Be16(sent, 262), Sum(headConverted.data(), 254));
    Bytes longHead = Pattern(600, 4);
    ASSERT_EQ(pcUSB_SetHeadInfo(1, longHead.data(), 600, &st), 1);
    // 600 bytes are cut to the 504-byte record, which gives the full 512-byte packet again.
    EXPECT_EQ(Sent(1).back().size(), 512u);
    const Bytes shortPaper(paper.begin(), paper.begin() + 1000);
    ASSERT_EQ(pcUSB_SetPaperInfo(1, shortPaper.data(), 1000, &st), 1);
    sent = Sent(1).back();
    ASSERT_EQ(sent.size(), 1004u);
    EXPECT_TRUE(std::equal(converted.begin(), converted.begin() + 998, sent.begin() + 4));
    // The paper rule holds for a short record too: of 1000 bytes the first 996 are summed and the
    // checksum stands at 998.
    EXPECT_EQ(Be16(sent, 4 + 998), Sum(converted.data(), 996));
    ClearLog();
    EXPECT_EQ(pcUSB_SetReviseParameter(1, head.data(), 1, &st), -1);
    EXPECT_EQ(st, kNoDevice);

    // These two report 1 once exchanged, the outcome only in the record.
    printer->setHandler([](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
        // An empty list differs from nullopt: the request is taken and nothing is answered. The
        // call still returns 1, so a caller has to look at the status record to notice the
        // failure.
        if (pipe == 1 && Be16(d, 0) == 0x8601) return std::vector<Reply>{};
        return std::nullopt;
    });
    EXPECT_EQ(pcUSB_SetHeadProduct(1, head.data(), 504, &st), 1);
    EXPECT_EQ(st, kNoDevice);
    pcUSB_Close(1);
}

TEST_F(CommandsTest, PrinterCommandsFrameTheirRequests) {
    std::vector<std::unique_ptr<printersim::Engine>> engines;
    // Device numbers follow the order of this list, so device 1 is XQ, 2 is GLN and 3 is ZW. The
    // serials array below must keep the same order, as it is indexed with the device number minus
    // 1.
    engines.push_back(std::make_unique<ScriptedPrinter>(4, "XQ"));
    engines.push_back(std::make_unique<ScriptedPrinter>(8, "GLN"));
    engines.push_back(std::make_unique<ScriptedPrinter>(12, "ZW"));
    Start(std::move(engines));

    OfflinePrintParams offline{};
    // The values are chosen so that the bytes on the wire count up from 01 to 10 hex; a multi-byte
    // field that is not sent high byte first breaks the sequence. They are copied with memcpy
    // because the fields at 2 and 10 are not aligned for 32-bit access.
    const uint16_t w0 = 0x0102;
    const uint32_t w2 = 0x03040506, w10 = 0x0B0C0D0E;
    const uint16_t w14 = 0x0F10;
    std::memcpy(offline.bytes, &w0, 2);
    std::memcpy(offline.bytes + 2, &w2, 4);
    offline.bytes[6] = 7;
    offline.bytes[7] = 8;
    offline.bytes[8] = 9;
    offline.bytes[9] = 10;
    std::memcpy(offline.bytes + 10, &w10, 4);
    std::memcpy(offline.bytes + 14, &w14, 2);
    SpecialPrintParams special{};
    const uint16_t code = 0x1234;
    std::memcpy(special.bytes, &code, 2);
    special.bytes[2] = 7;
    HeaterParams heater{};
    // Each byte is 0xA0 plus its offset, so the expected packets show where every byte came from:
    // A1 A0 is a swapped 16-bit field at 0, and A5 A4 A3 A2 a swapped 32-bit field at 2.
    for (int i = 0; i < 32; ++i) heater.bytes[i] = static_cast<uint8_t>(0xA0 + i);

    // Zeros in the heater packets stand where the block's bytes are not passed on, which differs
    // by family: byte 20 (B4) goes to GLN and ZW but not to XQ. In the short case only 4 bytes may
    // be read, so the 32-bit field at 2 has just A2 and A3 and goes out as 00 00 A3 A2, while the
    // packet keeps its full 32 bytes.
    struct Case {
        const char* name;
        int32_t device;
        std::function<int32_t(UsbStatusRecord*)> call;
        Bytes request;
    } cases[] = {
        {"maintenance XQ", 1, [](UsbStatusRecord* s) { return pcUSBLibMaintenanceXQ(1, 0x0102, 0x0003, s); },
         Hex("92 05 00 04 01 02 00 03")},
        {"maintenance ZK", 3, [](UsbStatusRecord* s) { return pcUSBLibMaintenanceZK(3, 0x0006, 0x0000, s); },
         Hex("92 05 00 04 00 06 00 00")},
        {"maintenance", 2, [](UsbStatusRecord* s) { return pcUSBLibMaintenance(2, 0x0005, s); },
         Hex("92 05 00 02 00 05")},
        {"key", 1, [](UsbStatusRecord* s) { return pcUSBLibKeyInfo(1, 0x8004, s); },
         Hex("96 03 00 06 03 00 00 02 80 04")},
        {"information", 2, [](UsbStatusRecord* s) { return pcUSBLibInformation(2, 3, s); },
         Hex("91 05 00 06 03 00 00 02 00 03")},
        {"special", 2, [&](UsbStatusRecord* s) { return pcUSBLibSpecial(2, &special, s); },
         Hex("91 05 00 07 02 00 00 03 12 34 07")},
        {"offline", 1, [&](UsbStatusRecord* s) { return pcUSBLibOffline(1, &offline, s); },
         Hex("91 05 00 14 01 00 00 10 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10")},
        {"heater GLN", 2, [&](UsbStatusRecord* s) { return pcUSBLibHeater(2, &heater, 23, s); },
         Hex("95 01 00 17 A1 A0 A5 A4 A3 A2 A9 A8 A7 A6 AD AC AB AA 00 00 00 00 B2 B3 B4 B5 00")},
        {"heater XQ", 1, [&](UsbStatusRecord* s) { return pcUSBLibHeater(1, &heater, 32, s); },
         Hex("95 01 00 20 A1 A0 A5 A4 A3 A2 A9 A8 A7 A6 AD AC AB AA 00 00 00 00 B2 B3 00 B5 00 00 BB BA B9 "
             "B8 BF BE BD BC")},
        {"heater ZW", 3, [&](UsbStatusRecord* s) { return pcUSBLibHeater(3, &heater, 32, s); },
         Hex("95 01 00 20 A1 A0 A5 A4 A3 A2 A9 A8 A7 A6 AD AC AB AA 00 00 00 00 B2 B3 B4 B5 B6 00 BB BA B9 "
             "B8 00 00 00 00")},
        // Never more of the block than its length says.
        {"heater short", 3, [&](UsbStatusRecord* s) { return pcUSBLibHeater(3, &heater, 4, s); },
         Hex("95 01 00 20 A1 A0 00 00 A3 A2 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
             "00 00 00 00 00")},
    };
    const char* serials[] = {"XQ", "GLN", "ZW"};
    for (auto& c : cases) {
        const std::string serial = serials[c.device - 1];
        // The log is emptied for each command so that the fixed positions 0 to 2 below are its own
        // poll, request and closing poll.
        ClearLog(serial);
        UsbStatusRecord st = kUntouched;
        // Success is reported as the device number, not as a plain 1.
        EXPECT_EQ(c.call(&st), c.device) << c.name;
        EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0})) << c.name;
        const auto sent = Sent(1, serial);
        ASSERT_GE(sent.size(), 3u) << c.name;
        EXPECT_EQ(sent[0], Hex("82 02 00 00")) << c.name;  // busy check
        EXPECT_EQ(sent[1], c.request) << c.name;
        EXPECT_EQ(sent[2], Hex("82 02 00 00")) << c.name;  // the close waits for the end
        // The device is closed again: an open succeeds.
        ASSERT_EQ(pcUSB_Open(c.device, &st), c.device) << c.name;
        pcUSB_Close(c.device);
    }
}

TEST_F(CommandsTest, CommandOutcomeAndTheCloseWait) {
    ScriptedPrinter* printer = StartScripted(4);
    // Bit 0 of the reply means accepted and is looked at first, so 0x0005 reports 1 although bit 2
    // is set as well. Bit 2 alone gives -1, and a reply with neither bit counts as success with
    // status 0.
    struct Case {
        uint16_t reply;
        int32_t result;
        UsbStatusRecord status;
    } cases[] = {
        {0x0005, 1, {1, 0, 0, 0, 0, 0}},  // accepted wins over refused
        {0x0081, 1, {1, 0, 0, 0, 0, 0}},
        {0x0004, -1, {4, 0, 0, 0, 0, 0}},
        {0x0000, 1, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        printer->setCommandStatus(c.reply);
        UsbStatusRecord st = kUntouched;
        EXPECT_EQ(pcUSBLibMaintenance(1, 1, &st), c.result) << c.reply;
        EXPECT_EQ(st, c.status) << c.reply;
    }
    // While the printer reports busy after the command, the close polls every 500 ms.
    printer->setCommandStatus(1);
    int polls = 0;
    printer->setHandler([&](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
        if (pipe != 1 || Be16(d, 0) != 0x8202) return std::nullopt;
        ++polls;
        // Poll 1 is the busy check before the command and must find the printer ready. Polls 2 and
        // 3 belong to the close and report busy, each costing one 500 ms wait, and poll 4 ends it:
        // four polls, two sleeps.
        const uint16_t ds = (polls == 2 || polls == 3) ? 0x0002 : 0x0001;
        return std::vector<Reply>{{3, ShortReply(0x8202, ds)}};
    });
    // Taking the sleeps also empties the list, which keeps those of the earlier commands out of
    // the count.
    TakeSleeps();
    UsbStatusRecord st{};
    EXPECT_EQ(pcUSBLibMaintenance(1, 2, &st), 1);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{500, 500}));
    EXPECT_EQ(polls, 4);
}

// A printer command opens the device itself: after the caller's own open it sends nothing, costs no
// retries and says that the device is held, not that it is missing; after the close it goes through.
TEST_F(CommandsTest, ACommandOnADeviceTheCallerHoldsOpenSaysSoAndSendsNothing) {
    StartScripted(4);
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(1, &st), 1);
    ClearLog();
    // Sleeps from the open are discarded, so the empty list checked below speaks for the two
    // refused commands alone.
    TakeSleeps();
    st = kUntouched;
    EXPECT_EQ(pcUSBLibMaintenance(1, 1, &st), -1);
    EXPECT_EQ(st, kHeld);
    st = kUntouched;
    EXPECT_EQ(pcUSBLibMaintenanceXQ(1, 0x0102, 3, &st), -1);
    EXPECT_EQ(st, kHeld);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(TakeSleeps().empty());
    EXPECT_EQ(pcUSB_Close(1), 1);
    EXPECT_EQ(pcUSBLibMaintenance(1, 1, &st), 1);
    EXPECT_EQ(st, (UsbStatusRecord{1, 0, 0, 0, 0, 0}));
    // Position 1 holds the command because the busy poll goes out before it.
    EXPECT_EQ(Sent(1)[1], Hex("92 05 00 02 00 01"));
}

TEST_F(CommandsTest, InkAndMediaExchange) {
    ScriptedPrinter* printer = StartScripted(12);
    printer->setHandler([](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
        if (pipe != 1 || Be16(d, 0) != 0x0D01) return std::nullopt;
        Bytes data(16);
        for (size_t i = 0; i < 16; ++i) data[i] = static_cast<uint8_t>(0x40 + i);
        return std::vector<Reply>{
            {2, ShortReply(0x0D01, 0x0081, data, Hex("00 00 00 00 00 00 00 00 00 09"))}};
    });
    UsbStatusRecord st{};
    ASSERT_EQ(USB_Open(1, &st), 1);
    InkMediaRecord set{};
    uint8_t* s = &set.INK_K;
    for (int i = 0; i < 10; ++i) s[i] = static_cast<uint8_t>(i + 1);
    InkMediaRecord result;
    // The fill marks the result fields that the call does not write.
    std::memset(&result, 0xEE, sizeof result);
    ASSERT_EQ(USB_SetWarningInfo(1, &set, &st, &result), 1);
    // The request always carries 16 data bytes (0x0010) and 4 more after them. The eighth value,
    // 8, is sent as 0, and the bytes after the tenth are 0.
    EXPECT_EQ(Sent(1).back(), Hex("0D 01 00 10 01 02 03 04 05 06 07 00 09 0A 00 00 00 00 00 00"));
    EXPECT_EQ(st, (UsbStatusRecord{0x81, 0, 0, 0, 0, 9}));
    const uint8_t* r = &result.INK_K;
    // The reply holds 40 to 4F, yet only the fields at 0 to 6, 8 and 9 are taken over. The eighth
    // byte and the last six keep the caller's EE.
    EXPECT_EQ(Bytes(r, r + 16), Hex("40 41 42 43 44 45 46 EE 48 49 EE EE EE EE EE EE"));
    USB_Close(1);
}

TEST_F(CommandsTest, PiecewiseReadsAdvanceByWhatArrived) {
    ScriptedPrinter* printer = StartScripted(12);
    std::vector<uint32_t> offsets;
    size_t perReply = 4000;
    printer->setHandler([&](int pipe, const Bytes& d) -> std::optional<std::vector<Reply>> {
        if (pipe != 1 || Be16(d, 0) != 0x8E02) return std::nullopt;
        const uint16_t sub = Be16(d, 4);
        const uint32_t offset = Be32(d, 8);
        offsets.push_back(offset);
        if (sub == 0x0010) return std::vector<Reply>{{3, LongReply(0x8E02, 1, Hex("01 80"))}};
        const size_t total = 4716;
        // The printer serves at most perReply bytes from the offset asked for: 4000 at offset 0,
        // then the remaining 716 at offset 4000.
        const size_t n = offset >= total ? 0 : std::min(perReply, total - offset);
        Bytes data(n);
        for (size_t i = 0; i < n; ++i) data[i] = static_cast<uint8_t>(offset + i);
        return std::vector<Reply>{{3, LongReply(0x8E02, 1, data)}};
    });
    UsbStatusRecord st{};
    ASSERT_EQ(pcUSB_Open(1, &st), 1);
    Bytes log(4716);
    int32_t size = 0;
    ASSERT_EQ(pcUSB_GetClickChargeTotalLog(1, log.data(), 4716, &size, &st), 1);
    EXPECT_EQ(size, 4716);
    EXPECT_EQ(offsets, (std::vector<uint32_t>{0, 4000}));
    // Byte 4500 comes from the second reply, so it is right only if that reply was stored at its
    // own offset rather than at the start.
    EXPECT_EQ(log[4500], static_cast<uint8_t>(4500));
    // This is the second data request: its last four bytes, 00 00 0F A0, are the offset 4000, high
    // byte first.
    EXPECT_EQ(Sent(1)[2], Hex("8E 02 00 08 00 30 00 00 00 00 0F A0"));

    // A reply without data ends the read instead of asking for the same offset forever.
    offsets.clear();
    perReply = 0;
    ASSERT_EQ(pcUSB_GetClickChargeTotalLog(1, log.data(), 4716, &size, &st), 1);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(offsets, (std::vector<uint32_t>{0}));

    uint16_t list = 0;
    ASSERT_EQ(pcUSB_GetLargeLogList(1, &list, 2, &size, &st), 1);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&list);
    // The reply's word 01 80 arrives high byte first and is stored with its bytes swapped, which
    // makes it 0x0180 on a little-endian host.
    EXPECT_EQ(bytes[0], 0x80);
    EXPECT_EQ(bytes[1], 0x01);
    pcUSB_Close(1);
}

}  // namespace

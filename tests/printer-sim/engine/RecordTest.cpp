// Stored records: the preset contents, the setters with their three packet forms and checksum,
// and the state that the current-status record shows as the clock moves.
#include "SimHarness.h"

using namespace simtest;

namespace {

// Offsets of the current-status record that differ between GLN and the XQ/ZW layout.
struct CurrentOffsets {
    // setTemp and heaterTemp each start a run of three 16-bit values, with the after-heater first
    // and the pre-heater third. The byte after heaterBits holds the heater operation mode.
    size_t setTemp, heaterTemp, heaterBits, ink, page, cursor, count, text;
};
CurrentOffsets offsetsOf(const std::string& family) {
    if (family == "GLN") return {30, 36, 42, 44, 50, 51, 52, 53};
    // Used for every family other than GLN, so XQ3 gets this layout too.
    return {32, 38, 44, 46, 55, 56, 57, 58};
}

// Builds a setter packet whose record ends in its checksum. The last two bytes of the record are
// overwritten with the sum of all bytes before them, so the record needs at least two bytes and
// its own tail is lost. The length field counts the record with its checksum. The record is taken
// by value, and the caller's copy stays as it was.
Bytes standardSetter(uint16_t code, Bytes record) {
    const size_t n = record.size();
    const uint16_t sum = sum16(record, 0, n - 2);
    record[n - 2] = static_cast<uint8_t>(sum >> 8);
    record[n - 1] = static_cast<uint8_t>(sum);
    return cat({w16(code), w16(static_cast<uint32_t>(n)), record});
}

}  // namespace

TEST(SimRecords, CurrentStatusStartsAsTheDemonstrationStatus) {
    for (const char* family : {"GLN", "XQ", "XQ3", "ZW"}) {
        SCOPED_TRACE(family);
        Sim sim(family);
        const auto o = offsetsOf(family);
        const Reply r = sim.ask(cmd(0x9302));
        ASSERT_EQ(r.pipe, 3);
        const Bytes cur = r.data();
        ASSERT_EQ(cur.size(), 512u);
        EXPECT_EQ(be16(cur, 4), 1);
        EXPECT_EQ(cur[6], 2);
        EXPECT_EQ(be32(cur, 11), 1800u);
        EXPECT_EQ(be32(cur, 16), 1625u);
        // A six-byte field filled up with a blank and without a terminator.
        EXPECT_EQ(std::string(cur.begin() + 24, cur.begin() + 30), "PAPER ");
        // Temperatures count nine steps to a degree, as 360 for 40 and 270 for 30 degrees in the
        // heater test show, so the idle value 180 stands for 20 degrees.
        EXPECT_EQ(be16(cur, o.heaterTemp), 180);
        EXPECT_EQ(cur[o.ink], 100);
        EXPECT_EQ(cur[o.count], 41);
        // 0xFF means that no cursor is shown; on a menu screen this byte is a position in the
        // panel text.
        EXPECT_EQ(cur[o.cursor], 0xFF);
        EXPECT_EQ(cur[o.text], 0xCC);  // the katakana ready text
        if (std::string(family) == "XQ") {
            EXPECT_EQ(be16(cur, 152), 1000);  // no maintenance phase in progress
        }
        if (std::string(family) == "ZW") {
            EXPECT_EQ(cur[10], 0);
            // The text area holds lines of 20 characters, so these are the last four places of the
            // second line.
            EXPECT_EQ(Bytes(cur.begin() + o.text + 36, cur.begin() + o.text + 40),
                      (Bytes{0x08, 0x09, 0x7F, 0x0F}));
            // the widths in inches too, as the panel shows them in inch mode
            EXPECT_EQ(be32(cur, 100), 64u);
            // The width that the inch fields repeat: 1625 / 25.4 is 63.98, rounded to 64.
            EXPECT_EQ(be32(cur, 108), 1625u);
            EXPECT_EQ(be32(cur, 112), 64u);
        }
    }
}

TEST(SimRecords, PresetsLieInsideTheRangesTheProgramChecks) {
    Sim gln("GLN"), xq("XQ"), zw("ZW");
    const Bytes gm = gln.p->record("media"), xm = xq.p->record("media"), zm = zw.p->record("media");
    // The slots follow a four-byte start, 160 bytes each on GLN and 256 on XQ and ZW. Slot 2 of XQ
    // therefore begins at 4 + 512 = 516, and the twentieth ends at 5124, where the checksum lies.
    for (int slot = 0; slot < 20; ++slot) {
        EXPECT_EQ(be16(gm, 4 + 160 * static_cast<size_t>(slot) + 8), 10000);  // FeedRevise
        EXPECT_EQ(gm[4 + 160 * static_cast<size_t>(slot) + 104], 2);          // SmartPass
        EXPECT_EQ(be16(xm, 4 + 256 * static_cast<size_t>(slot) + 16), 10000);
        EXPECT_EQ(be16(xm, 4 + 256 * static_cast<size_t>(slot) + 188), 10);  // ScanWait 1..99
        EXPECT_EQ(be16(zm, 4 + 256 * static_cast<size_t>(slot) + 188), 10);
    }
    EXPECT_EQ(std::string(xm.begin() + 4, xm.begin() + 11), "MEDIA01");
    EXPECT_EQ(be16(xm, 5124), sum16(xm, 0, 5124)) << "the media record carries its checksum";
    // Each ink entry starts with its number, counted from 1. An entry takes 44 bytes on GLN, which
    // has six here, and 40 on XQ, which has eight.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(be32(gln.p->record("ink"), 4 + 44 * static_cast<size_t>(k)), static_cast<uint32_t>(k + 1));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(be32(xq.p->record("ink"), 4 + 40 * static_cast<size_t>(k)), static_cast<uint32_t>(k + 1));
    EXPECT_EQ(be16(zw.p->record("adjust"), 48), 1500);  // 1000..2000
    EXPECT_EQ(be16(xq.p->record("mediaadj"), 6), 10000);
    // Ten bits set, so ten rows of the head are enabled.
    EXPECT_EQ(be16(zw.p->record("head"), 86), 0x3FF);  // row mask of head 1
    // A record the family does not have raises an exception rather than coming back empty.
    EXPECT_THROW(gln.p->record("clickchargejob"), std::invalid_argument);
}

TEST(SimRecords, SettersStoreARecordWithAGoodChecksumAndRefuseABadOne) {
    struct Case {
        const char* family;
        uint16_t code;
        const char* record;
        // Size of the whole record including the two checksum bytes, without the packet head.
        size_t size;
    };
    const Case cases[] = {
        {"GLN", 0x0801, "adjust", 640},   {"XQ", 0x8801, "adjust", 508},   {"ZW", 0x8C01, "mediaadj", 244},
        {"GLN", 0x8C01, "mediaadj", 132}, {"XQ", 0x0C01, "mediaadj", 132},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.record + " " + std::to_string(c.code));
        Sim sim(c.family);
        Bytes rec(c.size);
        // Steps of 7 modulo 256 give 256 different values before they repeat, so a record stored
        // at a shifted position would not match.
        for (size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<uint8_t>(i * 7);
        Bytes packet = standardSetter(c.code, rec);
        ASSERT_EQ(packet.size(), c.size + 4);
        // Taken before the first bad packet, to show that a refusal leaves the record untouched.
        const Bytes before = sim.p->record(c.record);

        Bytes broken = packet;
        // Offset 10 of the packet is byte 6 of the record, behind the four-byte head. The checksum
        // is left as it was and no longer fits.
        broken[10] ^= 1;
        Reply r = sim.ask(broken);
        EXPECT_EQ(r.pipe, (c.code & 0x8000) ? 3 : 2);
        EXPECT_EQ(r.status(), 0x0004);
        EXPECT_EQ(sim.p->record(c.record), before) << "a refused record changes nothing";
        // The length field agrees with the payload here, so the framing is right and it is the
        // size of the record that the command refuses.
        EXPECT_EQ(sim.ask(cmd(c.code, Bytes(c.size - 2, 0))).status(), 0x0004) << "wrong length";
        EXPECT_EQ(sim.p->rejectedRequests().size(), 2u);

        r = sim.ask(packet);
        EXPECT_EQ(r.bytes.size(), 16u);
        EXPECT_EQ(r.status(), 1);
        const Bytes stored = sim.p->record(c.record);
        // Only the bytes sent are compared, because a stored record can be longer than the packet:
        // the XQ getters answer mediaadj with 132 bytes in the plain set and 244 in the pc set.
        EXPECT_TRUE(std::equal(packet.begin() + 4, packet.end(), stored.begin()));
    }
}

TEST(SimRecords, MediaRecordCarriesItsChecksumWhereEachSetPutsIt) {
    // Plain set: checksum of bytes 0..length-5 at length-4. pc set: the same on XQ/ZW, at length-2 on GLN.
    struct Case {
        const char* family;
        uint16_t code;
        size_t size, sumAt;
    };
    for (const Case& c : {Case{"XQ", 0x0501, 5128, 5124}, Case{"ZW", 0x8501, 5128, 5124},
                          Case{"GLN", 0x0501, 3208, 3204}, Case{"GLN", 0x8501, 3208, 3206}}) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.code));
        Sim sim(c.family);
        Bytes rec = sim.p->record("media");
        rec[4] = 'X';
        // The sum covers size - 4 bytes in all four cases. For the GLN pc set, which keeps it at
        // 3206, bytes 3204 and 3205 are therefore neither summed nor part of the checksum.
        const uint16_t sum = sum16(rec, 0, c.size - 4);
        rec[c.sumAt] = static_cast<uint8_t>(sum >> 8);
        rec[c.sumAt + 1] = static_cast<uint8_t>(sum);
        EXPECT_EQ(sim.ask(cat({w16(c.code), w16(static_cast<uint32_t>(c.size)), rec})).status(), 1);
        // The whole record is compared, so the checksum must also be stored at the place where it
        // was sent.
        EXPECT_EQ(sim.p->record("media"), rec);
        rec[5] = 'Y';  // checksum no longer matches
        EXPECT_EQ(sim.ask(cat({w16(c.code), w16(static_cast<uint32_t>(c.size)), rec})).status(), 0x0004);
        EXPECT_NE(sim.p->record("media")[5], 'Y');
    }
}

TEST(SimRecords, HeadSettingsUseTheSubHeaderForm) {
    Sim sim("GLN");
    for (uint16_t subCode : {0x0100, 0x0200}) {
        Bytes rec(504);
        for (size_t i = 0; i < rec.size(); ++i) rec[i] = static_cast<uint8_t>(i + subCode);
        // The checksum covers the first 502 bytes of the record only; the packet head and the
        // sub-header are left out.
        const uint16_t sum = sum16(rec, 0, 502);
        rec[502] = static_cast<uint8_t>(sum >> 8);
        rec[503] = static_cast<uint8_t>(sum);
        // The outer length counts the sub-header as well: 2 + 2 + 504 = 508, and with the
        // four-byte head the packet has 512 bytes. The inner length counts the record alone.
        const Bytes packet = cat({w16(0x8601), w16(508), w16(subCode), w16(504), rec});
        ASSERT_EQ(packet.size(), 512u);
        const Reply r = sim.ask(packet);
        EXPECT_EQ(r.pipe, 3);
        EXPECT_EQ(r.status(), 1);
        // The same command code fills two different records, chosen by the sub-code.
        EXPECT_EQ(sim.p->record(subCode == 0x0100 ? "sethead" : "headproduct"), rec);
    }
    Sim xq("XQ");  // head product data exist only on GLN
    EXPECT_EQ(xq.ask(cat({w16(0x8601), w16(508), w16(0x0200), w16(504), Bytes(504, 0)})).status(), 0x0004);
}

TEST(SimRecords, HeatersApproachTheirSetPointsAndCoolDownWhenOff) {
    for (const char* family : {"GLN", "XQ", "ZW"}) {
        SCOPED_TRACE(family);
        Sim sim(family);
        const auto o = offsetsOf(family);
        // The settings are 23 bytes long on GLN and 32 on the others, but the fields used here lie
        // at the same places in both. An index into params is the request offset minus 4.
        const size_t n = std::string(family) == "GLN" ? 23 : 32;
        Bytes params(n, 0);
        params[1] = 0x02 | 0x08;  // after-heater and pre-heater
        params[4] = 0x01;         // after-heater 360 (40 degrees): u32 at request offset 6
        params[5] = 0x68;
        params[12] = 0x01;  // pre-heater 270 (30 degrees): u32 at request offset 14
        params[13] = 0x0E;
        params[18] = 0x04;  // heater operation valid (request offset 22): always on (request offset 25)
        params[21] = 1;
        EXPECT_EQ(sim.ask(cmd(0x9501, params)).status(), 1);

        Bytes cur = sim.ask(cmd(0x9302)).data();
        EXPECT_EQ(be16(cur, o.setTemp), 360);
        // The heater between the two was not switched on, so its set point stays 0.
        EXPECT_EQ(be16(cur, o.setTemp + 2), 0);
        EXPECT_EQ(be16(cur, o.setTemp + 4), 270);
        // These bits mark heaters still on their way to the set point. They are numbered one lower
        // than in the command: bits 1 and 3 there appear as bits 0 and 2 here.
        EXPECT_EQ(cur[o.heaterBits], 0x05);
        EXPECT_EQ(cur[o.heaterBits + 1], 1) << "heater operation: always on";
        sim.advance(5000);
        cur = sim.ask(cmd(0x9302)).data();
        // After five seconds the reading has to lie strictly between start and set point, which
        // rules out a jump to the target.
        EXPECT_GT(be16(cur, o.heaterTemp), 180);
        EXPECT_LT(be16(cur, o.heaterTemp), 360);
        sim.advance(60000);
        cur = sim.ask(cmd(0x9302)).data();
        EXPECT_EQ(be16(cur, o.heaterTemp), 360);
        EXPECT_EQ(be16(cur, o.heaterTemp + 4), 270);
        // Once the set points are reached the bits clear, although the heaters remain switched on.
        EXPECT_EQ(cur[o.heaterBits], 0);

        Bytes off(n, 0);
        off[1] = 0x02;
        EXPECT_EQ(sim.ask(cmd(0x9501, off)).status(), 1);
        sim.advance(60000);
        // A set point of 0 lets the heater fall back to the idle value of 180, not to 0.
        EXPECT_EQ(be16(sim.ask(cmd(0x9302)).data(), o.heaterTemp), 180);
        EXPECT_EQ(sim.ask(cmd(0x9501, Bytes(n + 1, 0))).status(), 0x0004) << "wrong length for the type";

        // Heaters that work only while printing stay cold while the printer is idle.
        params[21] = 0;
        EXPECT_EQ(sim.ask(cmd(0x9501, params)).status(), 1);
        sim.advance(5000);
        cur = sim.ask(cmd(0x9302)).data();
        // In the always-on case above, the same five seconds were enough to raise this reading.
        EXPECT_EQ(be16(cur, o.heaterTemp), 180);
        EXPECT_EQ(cur[o.heaterBits + 1], 0);
    }
}

TEST(SimRecords, MaintenanceMakesThePrinterBusyThenReadyAndGrowsItsLog) {
    Sim sim("XQ");
    // The first word of the log is its number of entries.
    const uint32_t before = be32(sim.p->record("maintelog"), 0);
    const Reply r = sim.ask(cmd(0x9205, cat({w16(0x0102), w16(0x0003)})));
    EXPECT_EQ(r.pipe, 3);
    EXPECT_EQ(r.bytes.size(), 16u);
    EXPECT_EQ(r.status(), 1);
    Reply poll = sim.ask(cmd(0x8202));
    // Bit 1 is busy and bit 3 says that the second status word, read by status(1) below, holds a
    // busy code.
    EXPECT_EQ(poll.status() & 0x0A, 0x0A) << "busy with a valid busy code";
    EXPECT_NE(poll.status(1), 0);
    EXPECT_EQ(sim.ask(cmd(0x9205, w16(0x0102))).status() & 0x04, 0x04) << "a command while busy is refused";
    // Checks both sides of the limit: still busy after 999 ms, ready after exactly 1000.
    sim.advance(999);
    EXPECT_EQ(sim.ask(cmd(0x8202)).status() & 0x02, 0x02);
    sim.advance(1);
    EXPECT_EQ(sim.ask(cmd(0x8202)).status(), 1);
    const Bytes log = sim.p->record("maintelog");
    EXPECT_EQ(be32(log, 0), before + 1);
    // Entries of eight bytes start at offset 4, with the command and its parameter joined in the
    // second word: 0x0102 and 0x0003 give 0x01020003. The newest is read at offset 8, the one
    // moved down at 16.
    EXPECT_EQ(be32(log, 4 + 4), 0x01020003u) << "the newest entry comes first";
    EXPECT_EQ(be32(log, 4 + 8 + 4), 15u) << "the older entries move down";
}

TEST(SimRecords, PrintCommandsUseTheLongHead) {
    Sim sim("GLN");
    // After the sub-code each payload carries an inner length for the bytes behind it, such as 3
    // for one word and one byte.
    const std::vector<Bytes> requests = {
        cmd(0x9105, cat({w16(0x0100), w16(16), Bytes(16, 0)})),
        cmd(0x9105, cat({w16(0x0200), w16(3), w16(7), Bytes{1}})),
        cmd(0x9105, cat({w16(0x0300), w16(2), w16(3)})),
    };
    for (const auto& req : requests) {
        const Reply r = sim.ask(req, true);
        EXPECT_EQ(r.pipe, 3);
        EXPECT_EQ(r.bytes.size(), 20u);
        EXPECT_EQ(r.status(), 1);
        // Lets the printer finish, since a command that arrives while it is busy is refused.
        sim.advance(1000);
    }
    // The inner length matches the bytes sent, but this sub-command takes two of them, not three.
    EXPECT_EQ(sim.ask(cmd(0x9105, cat({w16(0x0300), w16(3), w16(3), Bytes{0}})), true).status() & 0x04, 0x04);
}

TEST(SimRecords, PanelTextAndCursorFollowTheKeys) {
    Sim sim("XQ");
    const auto o = offsetsOf("XQ");
    // The top bit of a key code means pressed and a clear one released, so 0x8004 and 0x0004 are
    // the same key going down and up.
    auto key = [&](uint16_t code) {
        const Reply r = sim.ask(cmd(0x9603, cat({w16(0x0300), w16(2), w16(code)})), true);
        EXPECT_EQ(r.pipe, 3);
        EXPECT_EQ(r.bytes.size(), 20u);
        return r.status();
    };
    auto line = [&](int n) {
        const Bytes cur = sim.ask(cmd(0x9302)).data();
        return std::string(cur.begin() + o.text + 20 * n, cur.begin() + o.text + 20 * n + 20);
    };
    // The position counts through the lines of 20: 20 is the first column of the second line, and
    // one step to the right gives 21.
    auto cursor = [&] { return sim.ask(cmd(0x9302)).data()[o.cursor]; };

    EXPECT_EQ(key(0x8004), 1);  // MENU down
    EXPECT_EQ(line(0), "MENU                ");
    EXPECT_EQ(line(1), "> MEDIA SETTING     ");
    EXPECT_EQ(cursor(), 20);
    EXPECT_EQ(key(0x0004), 1);  // release changes nothing
    key(0x8006);                // down
    EXPECT_EQ(line(1), "> HEATER SETTING    ");
    key(0x8002);  // OK
    EXPECT_EQ(line(0), "HEATER SETTING      ");
    key(0x8008);  // right
    EXPECT_EQ(cursor(), 21);
    key(0x8003);  // CANCEL twice: back to the ready screen
    key(0x8003);
    EXPECT_EQ(cursor(), 0xFF);
    // The cast is needed because char may be signed, and 0xCC would then compare as a negative
    // number.
    EXPECT_EQ(static_cast<uint8_t>(line(0)[0]), 0xCC);
    EXPECT_EQ(key(0x800C), 0x0004) << "XQ has no key 12";
    Sim zw("ZW");
    // The key that XQ refuses is accepted on ZW.
    EXPECT_EQ(zw.ask(cmd(0x9603, cat({w16(0x0300), w16(2), w16(0x800C)})), true).status(), 1);
}

TEST(SimRecords, InkAndMediaExchangeReportsTheInkLevels) {
    Sim sim("ZW");
    // Seven ink bytes, a filler, two flags and six zero bytes make a payload of 16, so 20 with the
    // head.
    const Bytes req = cmd(0x0D01, cat({Bytes{1, 2, 3, 4, 5, 6, 7}, Bytes{0}, Bytes{1, 1}, Bytes(6, 0)}));
    ASSERT_EQ(req.size(), 20u);
    const Reply r = sim.ask(req);
    EXPECT_EQ(r.pipe, 2);
    ASSERT_EQ(r.bytes.size(), 32u);
    EXPECT_EQ(r.status(), 1);
    // The reply data start at offset 16 with one level for each of the seven inks, all at the
    // preset 100.
    EXPECT_EQ(Bytes(r.bytes.begin() + 16, r.bytes.begin() + 23), Bytes(7, 100));
}

TEST(SimRecords, MaintenancePhasesAndDocumentBuildsShowInTheStatus) {
    // XQ: a phase code sets the phase word; the phase-busy byte is set while the printer works on it.
    Sim xq("XQ");
    EXPECT_EQ(xq.ask(cmd(0x9205, cat({w16(1007), w16(1)}))).status(), 1);
    Bytes cur = xq.ask(cmd(0x9302)).data();
    EXPECT_EQ(be16(cur, 152), 1007);
    EXPECT_EQ(cur[154], 1);
    xq.advance(1000);
    EXPECT_EQ(xq.ask(cmd(0x9302)).data()[154], 0);
    // Sent only after the second has passed, as the printer would refuse it while busy. Code 1000
    // is the value the phase word has when no phase is in progress.
    EXPECT_EQ(xq.ask(cmd(0x9205, cat({w16(1000), w16(1)}))).status(), 1);
    EXPECT_EQ(be16(xq.ask(cmd(0x9302)).data(), 152), 1000);

    // ZW: building menu document n (command 300 + n) shows in byte 170 until it is done, and at least
    // in one status read even when the build takes no time.
    Sim zw("ZW");
    // Both times are zero, so work ends at the moment it starts.
    zw.ctl({"timing", "0", "0"});
    EXPECT_EQ(zw.ask(cmd(0x9205, cat({w16(301), w16(0)}))).status(), 1);
    // The first read after the command shows document 1 (301 - 300) and uses the mark up, so the
    // next read finds 0. An extra status read between the two steps would break the test.
    EXPECT_EQ(zw.ask(cmd(0x9302)).data()[170], 1);
    EXPECT_EQ(zw.ask(cmd(0x9302)).data()[170], 0);
    EXPECT_EQ(zw.p->record("printer")[57] & 1, 1) << "trace data offered";
}

TEST(SimRecords, OfflinePrinterReportsItAndRefusesWork) {
    Sim sim("GLN");
    auto key = [&](uint16_t code) {
        return sim.ask(cmd(0x9603, cat({w16(0x0300), w16(2), w16(code)})), true);
    };
    // Pressing ONLINE toggles the state, and the second press further down brings the printer
    // back.
    EXPECT_EQ(key(0x8001).status() & 0x01, 1);  // ONLINE pressed: goes offline
    key(0x0001);
    // Offline keeps bit 0 set beside bit 2, which distinguishes it from the 0x0004 of a refused
    // request.
    EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 0x0005);
    const Bytes cur = sim.ask(cmd(0x9302)).data();
    EXPECT_EQ(cur[6], 0) << "ONLINE lamp off";
    EXPECT_EQ(std::string(cur.begin() + 53, cur.begin() + 60), "OFFLINE");
    EXPECT_EQ(sim.ask(cmd(0x9205, w16(0x0100))).status(), 0x0004) << "no maintenance while offline";
    key(0x8001);
    EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 1);
    EXPECT_EQ(sim.ask(cmd(0x9205, w16(0x0100))).status(), 1);
}

// While the printer works, its current-status record says so as its status words do: the status code,
// the ONLINE lamp blinking, the data lamp lit while it prints, the panel's work screen instead of
// "ready to print"; once the work is over all of it is back to ready.
TEST(SimRecords, TheCurrentStatusRecordShowsTheWorkTheStatusWordsReport) {
    // Ten single-byte half-width katakana characters, which is why shown() cuts ten bytes from the
    // start of the panel text.
    const std::string ready = "\xCC\xDF\xD8\xDD\xC4\xC3\xDE\xB7\xCF\xBD";  // "ready to print"
    for (const char* family : {"GLN", "XQ"}) {
        SCOPED_TRACE(family);
        Sim sim(family);
        // Sets the work time to 3000 ms and the print time to 15000 ms. The values differ so that
        // the checks can tell which of them applied.
        sim.ctl({"timing", "3000", "15000"});
        const size_t text = std::string(family) == "GLN" ? 53 : 58;
        struct Shown {
            uint16_t code;
            uint8_t online, data;
            std::string line0;
        };
        auto shown = [&] {
            const Reply cur = sim.ask(cmd(0x9302));
            const Bytes img = cur.data();
            // Record and reply head come from the same answer, so both must describe the same
            // moment.
            EXPECT_EQ(be16(img, 4), cur.status()) << "the status code is the status the reply carries";
            // Byte 6 is the ONLINE lamp, with 0 for off, 1 for blinking and 2 for lit; byte 7 is
            // the data lamp.
            return Shown{be16(img, 4), img.at(6), img.at(7),
                         std::string(img.begin() + text, img.begin() + text + 10)};
        };
        Shown s = shown();
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(s.online, 2);
        EXPECT_EQ(s.data, 0);
        EXPECT_EQ(s.line0, ready);
        // A pattern print ("0 Vertical zebra"): printing for the print time.
        ASSERT_EQ(sim.ask(cmd(0x9105, cat({w16(0x0100), w16(16), Bytes(16, 0)})), true).status(), 1);
        const Reply poll = sim.ask(cmd(0x8202));
        EXPECT_EQ(poll.status() & 0x02, 0x02);
        s = shown();
        EXPECT_EQ(s.code, poll.status());
        EXPECT_EQ(s.online, 1) << "blinking";
        EXPECT_EQ(s.data, 1);
        EXPECT_EQ(s.line0.substr(0, 7), "\xB2\xDD\xBB\xC2\xC1\xAD\xB3");  // "printing"
        // One millisecond before the print time is over the data lamp must still be lit; with the
        // shorter work time it would have gone out long before.
        sim.advance(14999);
        EXPECT_EQ(shown().data, 1);
        sim.advance(1);
        s = shown();
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(s.online, 2);
        EXPECT_EQ(s.data, 0);
        EXPECT_EQ(s.line0, ready);
        // Maintenance: busy, not printing.
        ASSERT_EQ(sim.ask(cmd(0x9205, w16(0x0102))).status(), 1);
        s = shown();
        EXPECT_EQ(s.online, 1);
        EXPECT_EQ(s.data, 0);
        EXPECT_EQ(s.line0.substr(0, 6), "\xBC\xAE\xD8\xC1\xAD\xB3");  // "processing"
        // Maintenance follows the work time, so 3000 ms are enough to return to the ready screen.
        sim.advance(3000);
        EXPECT_EQ(shown().line0, ready);
    }
}

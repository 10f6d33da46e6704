// Framing, reply pipes, head forms and record sizes of every family, and what discovery and the
// model probes read from the printer information record.
#include <cstring>

#include "SimHarness.h"
#include "platform/usbdriver/PrinterIds.h"

using namespace simtest;

namespace {

// Expected values for one start configuration. The family, model and colour count go into the
// start options; type is compared with printerType() and is also the key for the USB id lookup,
// and capability is the big-endian word at offset 8 of the information record.
struct ModelCase {
    const char* family;
    const char* model;
    int type;
    int colors;
    uint32_t capability;
};

// Some rows differ in one property only. The two ZW rows share model and type 12 and differ in
// colour count. VRQKT-4300-2x has type 11 under both XQ2 and XQ3, where the capability word,
// 0x00000001 against 0x20000001, tells them apart.
const ModelCase kModels[] = {
    {"GLN", "VRQKT-1500", 8, 6, 0x00000002},     {"GLN", "VRQKT-1600", 9, 4, 0x00000002},
    {"XQ", "VRQKT-4100", 4, 8, 0x00000001},      {"XQ", "VRQKT-4300", 5, 4, 0x00000001},
    {"XQ2", "VRQKT-4100-2x", 10, 8, 0x00000001}, {"XQ2", "VRQKT-4300-2x", 11, 8, 0x00000001},
    {"XQ3", "VRQKT-4300-2x", 11, 8, 0x20000001}, {"ZW", "VRQKT-2200", 12, 7, 0x00000004},
    {"ZW", "VRQKT-2200", 12, 6, 0x00000004},
};

}  // namespace

TEST(SimProtocol, EveryModelAnswersDiscoveryAndTheProbes) {
    for (const auto& c : kModels) {
        SCOPED_TRACE(std::string(c.family) + " " + c.model + " " + std::to_string(c.colors));
        printersim::DeviceOptions o;
        o.family = c.family;
        o.model = c.model;
        o.colors = c.colors;
        o.serial = "12345678";
        Sim sim(o);
        EXPECT_EQ(sim.p->printerType(), c.type);

        const auto id = sim.p->identity();
        // The lookup uses the expected type, so the ids are checked against the driver's own
        // table. The pointer is dereferenced right below, which is why a missing entry has to end
        // the test here.
        const auto* ids = orvant_ids::FindPrinterType(c.type);
        ASSERT_NE(ids, nullptr);
        EXPECT_EQ(id.vendorId, ids->vendorId);
        EXPECT_EQ(id.productId, ids->productId);
        EXPECT_EQ(id.product, c.model);
        EXPECT_EQ(id.serial, "12345678");

        // The busy check before every request: plain poll on pipe 2, pc poll on pipe 3.
        for (auto [code, pipe] : {std::pair{0x0202, 2}, std::pair{0x8202, 3}}) {
            const Reply poll = sim.ask(cmd(static_cast<uint16_t>(code)));
            EXPECT_EQ(poll.pipe, pipe);
            // The length field does not count the code and itself: 16 bytes in all give 12, made
            // up of the status word and ten zero bytes.
            EXPECT_EQ(poll.bytes, cat({w16(static_cast<uint32_t>(code)), w16(12), w16(1), Bytes(10, 0)}));
        }

        // The probes read the pc-set record, the plain-set capability test the plain one: same bytes.
        const Reply pc = sim.ask(cmd(0x8302));
        const Reply plain = sim.ask(cmd(0x0302));
        EXPECT_EQ(pc.pipe, 3);
        EXPECT_EQ(plain.pipe, 2);
        // Twelve counted head bytes plus the 512-byte record. This is an ASSERT because the checks
        // below read fixed offsets up to 260 and beyond.
        ASSERT_EQ(pc.length(), 12 + 512);
        EXPECT_EQ(pc.status(), 1);
        EXPECT_EQ(pc.data(), plain.data());
        const Bytes info = pc.data();
        EXPECT_EQ(be32(info, 8), c.capability);
        // Eight digits fill the serial field completely, leaving no terminator, so the text is cut
        // out by position instead of being read as a C string.
        EXPECT_EQ(std::string(info.begin() + 12, info.begin() + 20), "12345678");
        const std::string fw(reinterpret_cast<const char*>(&info[260]));
        int major = -1, minor = -1;
        // A result of 2 means that both numbers were parsed, so a version without a dot or without
        // a minor part fails.
        EXPECT_EQ(std::sscanf(fw.c_str(), "%d.%d", &major, &minor), 2) << fw;
        if (std::string(c.family) == "GLN") {
            // GLN stores the colour count itself, in two adjacent bytes. The other families only
            // flag one particular colour count in byte 28.
            EXPECT_EQ(info[58], c.colors);
            EXPECT_EQ(info[59], c.colors);
            EXPECT_EQ(info[22], 1);  // language
        } else if (std::string(c.family) == "ZW") {
            // ZW has a nonzero byte 28 for seven colours and zero for six.
            EXPECT_EQ(info[28] != 0, c.colors == 7);
            EXPECT_EQ(info[31], 1);
        } else {
            // On the XQ families the same byte is 1 for the four-colour model and something else
            // for the eight-colour ones, the reverse sense of ZW, where the larger set is flagged.
            EXPECT_EQ(info[28] == 1, c.colors == 4);
            EXPECT_EQ(info[31], 1);
        }
    }
}

TEST(SimProtocol, FirmwareVersionAndSerialFollowTheStartOptions) {
    printersim::DeviceOptions o;
    o.family = "XQ";
    o.firmware = "2.07";
    o.serial = "AB12";
    Sim sim(o);
    const Bytes info = sim.ask(cmd(0x0302)).data();
    // The string comparison also requires a terminator straight after "2.07", so no rest of a
    // longer preset version may follow it.
    EXPECT_STREQ(reinterpret_cast<const char*>(&info[260]), "2.07");
    // A serial shorter than the eight-byte field is filled up with zero bytes, not blanks.
    EXPECT_EQ(Bytes(info.begin() + 12, info.begin() + 20), (Bytes{'A', 'B', '1', '2', 0, 0, 0, 0}));

    Sim a("ZW"), b("ZW");
    printersim::DeviceOptions g1, g2;
    g1.family = g2.family = "GLN";
    // Neither set of options assigns a serial, and they are otherwise equal, yet each printer must
    // come up with its own.
    EXPECT_NE(Sim(g1).p->identity().serial, Sim(g2).p->identity().serial);
}

TEST(SimProtocol, BadStartOptionsAreRefused) {
    // Each row breaks one rule: an unknown family, a GLN model under XQ, a colour count the family
    // does not have (8 for GLN, 4 for ZW), a serial of nine characters, a serial with a blank, and
    // a version that is not numeric. The values are positional, so they depend on the field order
    // of DeviceOptions.
    const std::vector<printersim::DeviceOptions> bad = {
        {"QX", "", "", 0, 0, false, ""},          {"XQ", "VRQKT-1500", "", 0, 0, false, ""},
        {"GLN", "", "", 8, 0, false, ""},         {"ZW", "", "", 4, 0, false, ""},
        {"XQ", "", "123456789", 0, 0, false, ""}, {"XQ", "", "12 34", 0, 0, false, ""},
        {"XQ", "", "", 0, 0, false, "1.x"},
    };
    for (const auto& o : bad)
        EXPECT_THROW(printersim::makeEngine(o), std::invalid_argument) << o.family << o.model;
}

namespace {

// Request, then the data size per family (GLN, XQ with the second record revision, ZW); 0: not answered.
struct GetterCase {
    Bytes request;
    // Passed on to ask(), and decides whether 12 or 16 head bytes are counted in the reply length.
    bool longHead;
    // Sizes of the data alone, without the head.
    int gln, xq, zw;
};

// The sub-command is the whole payload and lands at request offset 4, where the trace message of
// the getter test reads it back.
Bytes sub(uint16_t code, uint16_t subCode) { return cmd(code, w16(subCode)); }

}  // namespace

TEST(SimProtocol, GettersAnswerWithTheSizeOfThePrinterType) {
    // The plain and the pc form of a getter can differ in size: on XQ and ZW 0x0602 gives 512
    // bytes and 0x8602 gives 676. XQ and ZW part ways only for 0x0902 with sub-commands 0x20 and
    // 0x30.
    const std::vector<GetterCase> cases = {
        {cmd(0x0302), false, 512, 512, 512},
        {cmd(0x8302), false, 512, 512, 512},
        {cmd(0x0402), false, 268, 512, 512},
        {cmd(0x8402), false, 268, 512, 512},
        {cmd(0x0502), false, 3208, 5128, 5128},
        {cmd(0x8502), false, 3208, 5128, 5128},
        {cmd(0x0602), false, 508, 512, 512},
        {cmd(0x8602), false, 508, 676, 676},
        {cmd(0x0702), false, 20, 20, 20},
        {cmd(0x0802), false, 640, 508, 508},
        {cmd(0x8802), false, 640, 508, 508},
        {sub(0x0902, 0x20), true, 45064, 32768, 65024},
        {sub(0x0902, 0x21), true, 45056, 45056, 45056},
        {sub(0x0902, 0x30), true, 8200, 8192, 24064},
        {sub(0x0902, 0x40), true, 372, 0, 0},
        {sub(0x8902, 0x20), true, 45056, 65024, 65024},
        {sub(0x8902, 0x21), true, 45056, 65024, 65024},
        {sub(0x8902, 0x30), true, 8192, 24064, 24064},
        {sub(0x8902, 0x40), true, 364, 8196, 8196},
        {sub(0x8902, 0x50), true, 0, 21000, 21000},
        {cmd(0x0A02), false, 5056, 5560, 5560},
        {cmd(0x8A02), false, 5056, 5560, 5560},
        {cmd(0x0C02), false, 132, 132, 132},
        {cmd(0x8C02), false, 132, 244, 244},
        {cmd(0x9302), false, 512, 512, 512},
        {cmd(0x9402), false, 512, 512, 512},
    };
    for (const char* family : {"GLN", "XQ", "XQ2", "ZW"}) {
        Sim sim(family);
        const bool gln = std::string(family) == "GLN", zw = std::string(family) == "ZW";
        for (const auto& c : cases) {
            const uint16_t code = be16(c.request, 0);
            SCOPED_TRACE(std::string(family) + " request " + std::to_string(code) + "/" +
                         std::to_string(c.request.size() > 4 ? be16(c.request, 4) : 0));
            // XQ2 has no column of its own and is held to the XQ sizes.
            const int size = gln ? c.gln : zw ? c.zw : c.xq;
            const Reply r = sim.ask(c.request, c.longHead);
            // The top bit of the code selects the reply pipe, for refusals as well: 0x0302 answers
            // on pipe 2, 0x8302 on pipe 3.
            EXPECT_EQ(r.pipe, (code & 0x8000) ? 3 : 2);
            if (size == 0) {
                // The mask keeps bits 0 and 2. A refusal has bit 2 set and bit 0 clear; bit 2
                // alone is not enough, because an offline printer reports 0x0005. Other status
                // bits may be set without failing the check.
                EXPECT_EQ(r.status() & 0x05, 0x04) << "refused";
                continue;
            }
            EXPECT_EQ(r.status(), 1);
            // For example 12 + 512 = 524 with the short head and 16 + 65024 = 65040 with the long
            // one; the transfer itself is four bytes longer, for the code and the length field.
            EXPECT_EQ(r.length(), (c.longHead ? 16 : 12) + size);
            EXPECT_EQ(r.bytes.size(), static_cast<size_t>(r.length()) + 4);
        }
    }
}

TEST(SimProtocol, FirstRevisionXqLogsAreTheShortForms) {
    printersim::DeviceOptions o;
    o.family = "XQ";
    o.capability = 0;
    o.hasCapability = true;
    Sim sim(o);
    // With capability word 0 instead of the usual 0x00000001, sub-command 0x21 shrinks from 65024
    // to 45056 data bytes and 0x30 from 24064 to 8192.
    EXPECT_EQ(sim.ask(sub(0x8902, 0x21), true).length(), 16 + 45056);
    EXPECT_EQ(sim.ask(sub(0x8902, 0x30), true).length(), 16 + 8192);
}

TEST(SimProtocol, LargeRepliesComeInTransfersOfAtMost4096Bytes) {
    Sim sim("ZW");
    const Reply r = sim.ask(sub(0x8902, 0x20), true);
    EXPECT_EQ(r.bytes.size(), 20u + 65024u);
    // Division rounded up: 65044 bytes make 15 full transfers of 4096 and one of 3604, so 16.
    EXPECT_EQ(r.transfers, (20 + 65024 + 4095) / 4096);
}

TEST(SimProtocol, PiecewiseFetchesAnswerFromTheRequestedOffset) {
    Sim sim("ZW");
    const Bytes total = sim.p->record("clickchargetotal");
    ASSERT_EQ(total.size(), 4716u);
    Bytes got;
    // The loop has no step of its own. The offset grows by what was received, so the printer is
    // free to choose the size of each piece.
    for (uint32_t offset = 0; offset < total.size();) {
        const Reply r = sim.ask(cmd(0x8E02, cat({w16(0x30), w16(0), w32(offset)})), true);
        ASSERT_EQ(r.pipe, 3);
        ASSERT_EQ(r.status(), 1);
        const Bytes d = r.data();
        // An empty piece would leave the offset where it is and the loop would never end.
        ASSERT_FALSE(d.empty());
        got.insert(got.end(), d.begin(), d.end());
        offset += static_cast<uint32_t>(d.size());
    }
    EXPECT_EQ(got, total);
    // Past the end the reply carries no data; a GLN printer does not know the request.
    EXPECT_TRUE(sim.ask(cmd(0x8E02, cat({w16(0x30), w16(0), w32(4716)})), true).data().empty());
    Sim gln("GLN");
    EXPECT_EQ(gln.ask(cmd(0x8E02, cat({w16(0x30), w16(0), w32(0)})), true).status() & 0x05, 0x04);
}

TEST(SimProtocol, BulkDownloadPagesAddUpToTheDocument) {
    Sim sim("ZW");
    Bytes doc;
    uint32_t total = 0, seq = 0;
    // The total is known only once the first page has arrived, hence the test at the end. Each
    // request asks for the offset equal to the bytes collected so far.
    do {
        const Reply r =
            sim.ask(cmd(0x8F02, cat({w16(16), w16(0), w32(static_cast<uint32_t>(doc.size()))})), true);
        ASSERT_EQ(r.pipe, 3);
        const Bytes page = r.data();
        // Every page has the full size, a 12-byte header and room for 65000 bytes, even when the
        // last chunk is shorter. Only the chunk word tells how much of it belongs to the document.
        ASSERT_EQ(page.size(), 65012u);
        total = be32(page, 0);
        const uint32_t chunk = be32(page, 4);
        // The third header word is taken from the first page and must be the same on all later
        // ones.
        if (doc.empty()) seq = be32(page, 8);
        EXPECT_EQ(be32(page, 8), seq);
        // A chunk above zero keeps the loop moving, and the upper limit keeps the copy inside the
        // page: 12 + 65000 = 65012.
        ASSERT_GT(chunk, 0u);
        ASSERT_LE(chunk, 65000u);
        doc.insert(doc.end(), page.begin() + 12, page.begin() + 12 + chunk);
    } while (doc.size() < total);
    EXPECT_EQ(doc.size(), total);
    EXPECT_GT(total, 65000u) << "more than one page";
    EXPECT_EQ(std::string(doc.begin(), doc.begin() + 5), "%PDF-");
    // A kind without a document has total size 0.
    EXPECT_EQ(be32(sim.ask(cmd(0x8F02, cat({w16(99), w16(0), w32(0)})), true).data(), 0), 0u);
}

TEST(SimProtocol, UnknownAndMalformedRequestsAreRefusedAndLogged) {
    Sim sim("XQ");
    const std::vector<Bytes> bad = {
        cmd(0x1234),                         // unknown command
        cmd(0x9234),                         // unknown pc command: refused on pipe 3
        cat({w16(0x0302), w16(5)}),          // length field larger than the request
        cat({w16(0x8302), w16(0), w16(7)}),  // length field smaller than the request
        sub(0x8902, 0x77),                   // unknown sub-command: refused with the long head
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        // Only the last entry, index 4, belongs to a command that answers with the long head.
        const Reply r = sim.ask(bad[i], i == 4);
        EXPECT_EQ(r.pipe, (be16(bad[i], 0) & 0x8000) ? 3 : 2) << i;
        EXPECT_EQ(r.status() & 0x05, 0x04) << i;
    }
    // One log entry for each refused request, counted before the one-byte transfer below is sent.
    EXPECT_EQ(sim.p->rejectedRequests().size(), bad.size());
    // A transfer shorter than a head is refused too; the printer keeps answering afterwards.
    EXPECT_EQ(sim.ask(Bytes{0x02}).pipe, 2);
    EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 1);
}

TEST(SimProtocol, RandomRequestsNeverBreakThePrinter) {
    for (const char* family : {"GLN", "XQ", "ZW"}) {
        Sim sim(family);
        // The fixed seed gives the same sequence in every run, so a failure can be repeated. The
        // unsigned arithmetic wraps by definition.
        uint32_t x = 12345;
        auto next = [&] { return x = x * 1103515245u + 12345u; };
        const uint16_t codes[] = {0x0102, 0x0106, 0x0501, 0x8501, 0x8601, 0x9105, 0x9205, 0x9501,
                                  0x9603, 0x0B02, 0x0B04, 0x0B05, 0x0D01, 0x8E02, 0x8F02, 0x0902};
        for (int i = 0; i < 3000; ++i) {
            Bytes b(next() % 80, 0);
            // Bytes are taken from bits 16 to 23, as the low bits of such a generator repeat after
            // a short period.
            for (auto& v : b) v = static_cast<uint8_t>(next() >> 16);
            // Every other buffer that can hold a head gets a listed code and a matching length
            // field, so that it passes the framing check and its random payload reaches the
            // command handling. The others stay entirely random.
            if (b.size() >= 4 && (i % 2)) {
                const uint16_t code = codes[next() % 16];
                b[0] = static_cast<uint8_t>(code >> 8);
                b[1] = static_cast<uint8_t>(code);
                b[2] = static_cast<uint8_t>((b.size() - 4) >> 8);
                b[3] = static_cast<uint8_t>(b.size() - 4);
            }
            // Pipe numbers 0 to 3 are used without regard to which of them take requests, and no
            // reply is expected here.
            sim.p->hostWrite(static_cast<int>(next() % 4), b, sim.now);
            sim.advance(5);
        }
        sim.p->onUnplug();  // a firmware block may be waiting for its raw bytes
        sim.advance(10000);
        // Whatever was sent, the printer still answers a status poll.
        const Reply r = sim.ask(cmd(0x0202));
        EXPECT_EQ(r.pipe, 2) << family;
        // Only the pipe and the size are checked, not the status, since the random commands may
        // have left the printer in another state, such as offline.
        EXPECT_EQ(r.bytes.size(), 16u) << family;
    }
}

TEST(SimProtocol, PrinterClassRequestsAnswerAndOthersStall) {
    Sim sim("XQ");
    std::vector<uint8_t> data(256);
    ASSERT_TRUE(sim.p->controlRequest(true, 1, 0, 0, 0, data));  // device id
    ASSERT_GE(data.size(), 2u);
    // The first two bytes are a big-endian length that includes itself, so the text starts at
    // offset 2.
    EXPECT_EQ(be16(data, 0), data.size());
    const std::string id(data.begin() + 2, data.end());
    EXPECT_NE(id.find("MDL:VRQKT-4100;"), std::string::npos) << id;
    // The previous call resized the vector to its answer; this request is given room for one byte.
    data.assign(1, 0);
    EXPECT_TRUE(sim.p->controlRequest(true, 1, 1, 0, 0, data));  // port status
    // Bits 3 and 4 of the printer class port status: no error, and selected. The paper-empty bit 5
    // is clear.
    EXPECT_EQ(data, Bytes{0x18});
    EXPECT_FALSE(sim.p->controlRequest(true, 1, 0x55, 0, 0, data));
    // The version is binary-coded decimal, so the hex digits read as the decimal ones: 0x0180 for
    // 1.80.
    EXPECT_EQ(sim.p->identity().bcdDevice, 0x0180) << "firmware 1.80";
}

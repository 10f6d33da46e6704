// Pure decoders and tables: status blocks, checksum, byte-order maps, panel font, bounded UTF-8 copy.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "ByteOrderMap.h"
#include "PanelFont.h"
#include "Status.h"
#include "UsbKtxSend.h"
#include "Utf8.h"

using namespace tintlink;

namespace {

// One decoding step per column: `block` holds the twelve raw bytes, `decoded` what
// DecodeStatusBlock makes of them, and `masked` what MakeStatusRecord then leaves of that.
struct StatusCase {
    std::vector<uint8_t> block;
    UsbStatusRecord decoded;
    UsbStatusRecord masked;
};

// Compares the raw bytes of both records, so padding inside the struct, if it ever gained some,
// would count as a difference too.
bool Same(const UsbStatusRecord& a, const UsbStatusRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(StatusDecoding, DecodesAndMasksBlocks) {
    // Each block is six big-endian words: the flags, then five codes. Read together, the rows tie
    // flag bits 3 to 7 to the five codes in order. 0x28 has bits 3 and 5, so the first and third
    // codes (3 and 7) stand; 0x81 has only bit 7 of these, so the last code (5) stands and 1 to 4
    // become zero.
    const StatusCase cases[] = {
        {{0x00, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        // Only bits 0-10 of the flags and 5 bits of the busy code survive; no validity bit is left.
        {{0xF8, 0x00, 0x00, 0xFF, 0x00, 0x11, 0x00, 0x22, 0x00, 0x33, 0x00, 0x44},
         {0, 0x1F, 0x11, 0x22, 0x33, 0x44},
         {0, 0, 0, 0, 0, 0}},
        {{0x00, 0x28, 0x00, 0x03, 0x00, 0x00, 0x00, 0x07, 0, 0, 0, 0},
         {0x28, 3, 0, 7, 0, 0},
         {0x28, 3, 0, 7, 0, 0}},
        {{0x00, 0xF8, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05},
         {0xF8, 1, 2, 3, 4, 5},
         {0xF8, 1, 2, 3, 4, 5}},
        {{0x00, 0x81, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05},
         {0x81, 1, 2, 3, 4, 5},
         {0x81, 0, 0, 0, 0, 5}},
    };
    for (const auto& c : cases) {
        const UsbStatusRecord d = CUsbKtxSend::DecodeStatusBlock(c.block.data());
        EXPECT_TRUE(Same(d, c.decoded)) << "flags " << d.DEVICE_STATUS;
        // The decoded record is the input here, so a wrong decode shows up in this check as well.
        EXPECT_TRUE(Same(MakeStatusRecord(d), c.masked)) << "flags " << d.DEVICE_STATUS;
    }
}

// AcceptedWins runs before MakeStatusRecord. In the first case bit 7 would otherwise let the code
// 5 through the masking, and the record would not equal the accepted one.
TEST(StatusDecoding, AcceptedBitWinsForCommands) {
    // 0x0081 with a warning: reported as exactly the accepted record.
    const UsbStatusRecord r = MakeStatusRecord(AcceptedWins({0x0081, 0, 0, 0, 0, 5}));
    EXPECT_TRUE(Same(r, kAcceptedRecord));
    // Refused without the accepted bit stays refused.
    EXPECT_EQ(MakeStatusRecord(AcceptedWins({0x0004, 0, 0, 0, 0, 0})).DEVICE_STATUS, 0x0004);
    // Bits 0 and 2 are both set in 0x0005; the accepted bit takes precedence and the result is
    // 0x0001.
    EXPECT_EQ(MakeStatusRecord(AcceptedWins({0x0005, 0, 0, 0, 0, 0})).DEVICE_STATUS, 0x0001);
}

// Bytes pair up as high, low. The wrapping row adds 0xFFFF and 0x0002 to 0x10001 and keeps the low
// 16 bits; the odd row adds 0x0100 and 0x0500.
TEST(Checksum, SumsBigEndianWordsModulo65536) {
    struct Case {
        std::vector<uint8_t> bytes;
        uint16_t sum;
    } cases[] = {
        {{}, 0},
        {{0x12, 0x34}, 0x1234},
        {{0x12, 0x34, 0x00, 0x01}, 0x1235},
        {{0xFF, 0xFF, 0x00, 0x02}, 0x0001},  // wraps
        {{0x01, 0x00, 0x05}, 0x0600},        // an odd tail counts as a high byte
    };
    // For the empty row data() may be null, so a length of zero has to return 0 without reading.
    for (const auto& c : cases) EXPECT_EQ(CUsbKtxSend::CalcChecksum(c.bytes.data(), c.bytes.size()), c.sum);
}

TEST(ByteOrderMap, SwapsTheListedFieldsOnly) {
    std::vector<uint8_t> gln(512, 0);
    gln[8] = 0x00;
    gln[9] = 0x00;
    gln[10] = 0x01;
    gln[11] = 0x02;
    gln[20] = 0xAA;
    gln[21] = 0xBB;
    // Copied before any conversion, because ConvertRecord works in place and both families must
    // start from the same bytes.
    std::vector<uint8_t> xq = gln;
    ASSERT_TRUE(ConvertRecord(PcRecord::PrinterInfo, Family::GLN, gln.data(), gln.size()));
    ASSERT_TRUE(ConvertRecord(PcRecord::PrinterInfo, Family::XQ, xq.data(), xq.size()));
    // The 32-bit field at offset 8 held 00 00 01 02 and is reversed as one unit of four bytes.
    EXPECT_EQ((std::vector<uint8_t>(gln.begin() + 8, gln.begin() + 12)), (std::vector<uint8_t>{2, 1, 0, 0}));
    EXPECT_EQ(gln[20], 0xAA);  // not a field on GLN
    EXPECT_EQ(xq[20], 0xBB);   // swapped on XQ
    EXPECT_EQ(xq[21], 0xAA);

    // The current-status word at the odd offset 11 is one 32-bit field.
    std::vector<uint8_t> cur(512, 0);
    // Fills 10 11 12 13. Two separate 16-bit swaps would give 11 10 13 12, so the expected 13 12
    // 11 10 proves a single four-byte field.
    for (int i = 0; i < 4; ++i) cur[11 + i] = static_cast<uint8_t>(0x10 + i);
    ConvertRecord(PcRecord::Current, Family::ZW, cur.data(), cur.size());
    EXPECT_EQ((std::vector<uint8_t>(cur.begin() + 11, cur.begin() + 15)),
              (std::vector<uint8_t>{0x13, 0x12, 0x11, 0x10}));

    // Every one of the 67 words of a GLN ink record.
    std::vector<uint8_t> ink(268);
    for (size_t i = 0; i < ink.size(); ++i) ink[i] = static_cast<uint8_t>(i);
    ConvertRecord(PcRecord::Ink, Family::GLN, ink.data(), ink.size());
    // 67 words of 4 bytes make the 268. Word 1 held 4 5 6 7 and must read 7 6 5 4. The cast
    // matches the fill, which wraps after 255: word 64 must read 3 2 1 0.
    for (size_t w = 0; w < 67; ++w)
        for (size_t b = 0; b < 4; ++b) ASSERT_EQ(ink[4 * w + b], static_cast<uint8_t>(4 * w + 3 - b));
}

TEST(ByteOrderMap, IsItsOwnInverseAndStaysInsideTheData) {
    const PcRecord records[] = {
        PcRecord::PrinterInfo, PcRecord::Ink,      PcRecord::Paper,          PcRecord::Head,
        PcRecord::Revise,      PcRecord::UseTotal, PcRecord::MediaRegAdj,    PcRecord::Current,
        PcRecord::Sensor,      PcRecord::SetHead,  PcRecord::SetHeadProduct, PcRecord::Bulk};
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (PcRecord r : records) {
        for (Family f : {Family::GLN, Family::XQ, Family::ZW}) {
            const size_t size = MapRecordSize(r, f);
            // A size of zero means that the family has no such record, as for SetHeadProduct on XQ
            // below.
            if (size == 0) continue;
            // Eight bytes more than the record, which the conversion is not told about and must
            // leave as they were.
            std::vector<uint8_t> data(size + 8);
            for (auto& b : data) b = static_cast<uint8_t>(rng());
            const auto original = data;
            ConvertRecord(r, f, data.data(), size);
            EXPECT_TRUE(std::equal(data.begin() + static_cast<long>(size), data.end(),
                                   original.begin() + static_cast<long>(size)));
            // Swapping twice must restore the data. Fields that overlapped in the map would break
            // this, since the second pass applies the swaps in the same order as the first.
            ConvertRecord(r, f, data.data(), size);
            EXPECT_EQ(data, original);
        }
    }
    // A short reply converts only the words that lie wholly inside it.
    std::vector<uint8_t> part = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ConvertRecord(PcRecord::PrinterInfo, Family::GLN, part.data(), 10);  // u32 at 8 does not fit
    EXPECT_EQ(part, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(ConvertRecord(PcRecord::Ink, Family::None, part.data(), part.size()));
    EXPECT_EQ(MapRecordSize(PcRecord::SetHeadProduct, Family::XQ), 0u);
    EXPECT_EQ(FamilyOf(10), Family::XQ);
    // Type 264 still finds a family: the 256 on top of 8 does not change the answer.
    EXPECT_EQ(FamilyOf(256 + 8), Family::GLN);
}

// Goes the way a panel character does: character and page give a glyph number, and that gives
// seven rows. Pass only pages that have a glyph, since PanelGlyphNumber returns -1 for page 2 and
// the number is used unchecked.
std::vector<uint32_t> Rows(PanelFont font, uint8_t character, uint8_t page) {
    std::vector<uint32_t> rows;
    const int glyph = PanelGlyphNumber(character, page);
    for (int i = 0; i < 7; ++i) rows.push_back(PanelGlyphRow(font, glyph, i));
    return rows;
}

TEST(PanelFont, KeepsTheGivenGlyphsAndMappings) {
    using R = std::vector<uint32_t>;
    // Each value is one row from the top, with its pixels in bits 7 to 3: 0x70 is .###. and 0x88
    // is #...#.
    const R letterA = {0x70, 0x88, 0x88, 0x88, 0xF8, 0x88, 0x88};
    const R digit0 = {0x70, 0x88, 0x98, 0xA8, 0xC8, 0x88, 0x70};
    for (PanelFont f : {PanelFont::GLN, PanelFont::ZW}) {
        EXPECT_EQ(Rows(f, 0x41, 0), letterA);
        EXPECT_EQ(Rows(f, 0x30, 1), digit0);
        EXPECT_EQ(Rows(f, 0x20, 0), R(7, 0));
        EXPECT_EQ(Rows(f, 0x80, 0), R(7, 0xF8));
    }
    EXPECT_EQ(Rows(PanelFont::ZW, 0x84, 0), (R{0, 0, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8}));
    EXPECT_NE(Rows(PanelFont::GLN, 0x84, 0), Rows(PanelFont::ZW, 0x84, 0));

    // The page matters: 0xE9 is glyph 130 on page 1 but 233 on page 0. Several characters may
    // share a glyph, as 0xC0 and 0xE0 do on page 1, and -1 means that the page has none.
    struct Map {
        uint8_t character, page;
        int glyph;
    } maps[] = {
        {0x00, 0, 8},   {0x07, 1, 15},   {0x0B, 0, 11},  {0x0C, 0, 2},   {0x0E, 1, 14},  {0x15, 0, 63},
        {0x15, 1, 63},  {0x7E, 1, 0x7E}, {0x80, 1, 255}, {0x81, 0, 5},   {0x83, 1, 6},   {0x84, 0, 7},
        {0x86, 1, 4},   {0xB1, 0, 0xB1}, {0xA1, 1, 29},  {0xC0, 1, 133}, {0xE0, 1, 133}, {0xE9, 1, 130},
        {0xE9, 0, 233}, {0xFC, 1, 129},  {0xFF, 1, 152}, {0x82, 1, 63},  {0x41, 2, -1},
    };
    for (const auto& m : maps)
        EXPECT_EQ(PanelGlyphNumber(m.character, m.page), m.glyph) << int(m.character) << "/" << int(m.page);
}

TEST(PanelFont, EveryGlyphUsesOnlyTheFivePixelColumns) {
    for (PanelFont f : {PanelFont::GLN, PanelFont::ZW})
        for (int g = 0; g < 256; ++g)
            for (int r = 0; r < 7; ++r) ASSERT_EQ(PanelGlyphRow(f, g, r) & ~0xF8u, 0u) << g;
    // The two fonts differ exactly in glyphs 2, 4-9, 15 and 127.
    for (int g = 0; g < 256; ++g) {
        bool differs = false;
        for (int r = 0; r < 7; ++r)
            differs |= PanelGlyphRow(PanelFont::GLN, g, r) != PanelGlyphRow(PanelFont::ZW, g, r);
        // The check works both ways: a listed glyph that became equal in both fonts fails just
        // like an unlisted one that differs.
        const bool expected = g == 2 || (g >= 4 && g <= 9) || g == 15 || g == 127;
        EXPECT_EQ(differs, expected) << g;
    }
    // Printable ASCII and the katakana range all have a shape.
    for (int g = 0x21; g < 0x7F; ++g) {
        // ORs the seven rows together, so one lit pixel anywhere is enough. Reading GLN alone
        // covers ZW too, because no glyph in these ranges is on the list of differences above.
        uint32_t any = 0;
        for (int r = 0; r < 7; ++r) any |= PanelGlyphRow(PanelFont::GLN, g, r);
        EXPECT_NE(any, 0u) << g;
    }
    for (int g = 0xA1; g <= 0xDF; ++g) {
        uint32_t any = 0;
        for (int r = 0; r < 7; ++r) any |= PanelGlyphRow(PanelFont::GLN, g, r);
        EXPECT_NE(any, 0u) << g;
    }
}

// Copies through a 40-byte area filled with 0x5A, so that both a write past the 32-byte field and
// a tail left unfilled become visible.
std::string Copied(const std::vector<uint8_t>& source) {
    uint8_t field[40];
    std::memset(field, 0x5A, sizeof field);
    CopyUtf8Bounded(field, 31, reinterpret_cast<const char*>(source.data()), 32);
    EXPECT_EQ(field[32], 0x5A) << "wrote past the field";
    // The rest of the field must be zeroed, not just terminated: after "Poster", bytes 6 to 31 are
    // all checked.
    for (size_t i = std::strlen(reinterpret_cast<char*>(field)); i < 32; ++i) EXPECT_EQ(field[i], 0) << i;
    return std::string(reinterpret_cast<char*>(field));
}

// Builds a 32-byte source. Shorter text is padded with zeros; longer text is cut and then has no
// terminator, so the copy has to stop by length.
std::vector<uint8_t> Field(const std::string& text) {
    std::vector<uint8_t> f(32, 0);
    std::memcpy(f.data(), text.data(), std::min<size_t>(text.size(), 32));
    return f;
}

TEST(CopyUtf8Bounded, CutsOnCharacterBoundariesInsideTheField) {
    const std::string alpha40(40, 'a');
    EXPECT_EQ(Copied(Field(alpha40)), std::string(31, 'a'));  // 32 bytes without a terminator
    EXPECT_EQ(Copied(Field("Poster")), "Poster");
    // The 31st byte would start a two-byte sequence: cut before it.
    EXPECT_EQ(Copied(Field(std::string(30, 'b') + "\xC3\xA9"
                                                  "x")),
              std::string(30, 'b'));
    // Exactly 31 bytes fit whole.
    EXPECT_EQ(Copied(Field(std::string(29, 'c') + "\xC3\xA9")), std::string(29, 'c') + "\xC3\xA9");
    // Stray continuation bytes and 0xFF are skipped in the long form.
    EXPECT_EQ(Copied(Field("\x80\xFF" + std::string(31, 'd'))),
              std::string(30, 'd'));  // the field holds 30 of them
    // Three-byte sequences (katakana) are never split.
    std::string kana;
    // 11 characters of 3 bytes are 33, and Field keeps 32, which splits the last one. Ten whole
    // characters, 30 bytes, must come out.
    for (int i = 0; i < 11; ++i) kana += "\xE3\x82\xA2";
    EXPECT_EQ(Copied(Field(kana)), kana.substr(0, 30));
}

}  // namespace

// The field checks and the record checks of the status, printer, ink, head, sensor, media and
// adjustment records, with their trace records.
#include <cstring>

#include "RecordTestSupport.h"
#include "records/InfoAdjustGLN.h"
#include "records/InfoAdjustXQ.h"
#include "records/InfoAdjustZW.h"
#include "records/InfoCurrentGLN.h"
#include "records/InfoCurrentXQ.h"
#include "records/InfoCurrentZW.h"
#include "records/InfoHeadGLN.h"
#include "records/InfoHeadXQ.h"
#include "records/InfoHeadZW.h"
#include "records/InfoInkGLN.h"
#include "records/InfoInkHisGLN.h"
#include "records/InfoInkHisXQ.h"
#include "records/InfoInkHisZW.h"
#include "records/InfoInkXQ.h"
#include "records/InfoInkZW.h"
#include "records/InfoMediaAdjGLN.h"
#include "records/InfoMediaAdjZW.h"
#include "records/InfoMediaGLN.h"
#include "records/InfoMediaXQ.h"
#include "records/InfoMediaZW.h"
#include "records/InfoPrinterGLN.h"
#include "records/InfoPrinterXQ.h"
#include "records/InfoPrinterZW.h"
#include "records/InfoSensorGLN.h"
#include "records/InfoSensorZW.h"

namespace {

using Rec16 = CInfoImage<CInfoData, 16>;

// Takes an int and keeps its low 16 bits, so a test can store a bit pattern such as 0x8000 or a
// negative number such as -121 with the same call.
void Put16(CInfoData& r, int o, int v) { r.SetUInt16(o, static_cast<uint16_t>(v)); }
void Put32(CInfoData& r, int o, int32_t v) { r.SetUInt32(o, static_cast<uint32_t>(v)); }

// One field check on a one-field image: what was stored, what the check leaves and what it traces.
struct FieldCase {
    const char* what;
    void (*store)(CInfoData&);
    void (*check)(CInfoData&);
    // The reader decides the signedness: the byte 0xFF comes back as -1 through GetInt8 but as 255
    // through GetUInt8.
    int32_t (*read)(const CInfoData&);
    int32_t expected;
    const char* trace;  // nullptr: no correction
    // The value before the correction. Bytes and words are traced unsigned, so -13 is expected as
    // 243 and 0x8000 as 32768, while 32-bit values keep their sign, as -500 does.
    int traced;
};

// The plain range checks move a value to the nearer limit. The InclZero check differs: 0 is
// allowed although it lies outside 135..495, and a value outside the range becomes 0, not the
// nearer limit, so 100 does not turn into 135.
TEST_F(RecordTest, FieldChecksClampAndTraceAsTheRulesSay) {
    const FieldCase cases[] = {
        {"byte 0xFF with 0..2 reads -1", [](CInfoData& r) { r.SetUInt8(0, 0xFF); },
         [](CInfoData& r) { r.ChkCharMinMax(0, 0, 2); },
         [](const CInfoData& r) -> int32_t { return r.GetInt8(0); }, 0, "CInfoData::ChkCharMinMax", 255},
        {"byte 5 with 0..1 is cut to the top", [](CInfoData& r) { r.SetUInt8(0, 5); },
         [](CInfoData& r) { r.ChkCharMinMax(0, 0, 1); },
         [](const CInfoData& r) -> int32_t { return r.GetInt8(0); }, 1, "CInfoData::ChkCharMinMax", 5},
        {"byte -13 traced as 243", [](CInfoData& r) { r.SetUInt8(0, static_cast<uint8_t>(-13)); },
         [](CInfoData& r) { r.ChkCharMinMax(0, -1, 100); },
         [](const CInfoData& r) -> int32_t { return r.GetInt8(0); }, -1, "CInfoData::ChkCharMinMax", 243},
        {"word 0x8000 counts as negative", [](CInfoData& r) { Put16(r, 0, 0x8000); },
         [](CInfoData& r) { r.ChkShortMinMax(0, 0, 2047); },
         [](const CInfoData& r) -> int32_t { return r.GetInt16(0); }, 0, "CInfoData::ChkShortMinMax", 0x8000},
        {"int below its range", [](CInfoData& r) { Put32(r, 0, -500); },
         [](CInfoData& r) { r.ChkIntMinMax(0, -200, 1000); },
         [](const CInfoData& r) { return r.GetInt32(0); }, -200, "CInfoData::ChkIntMinMax", -500},
        {"long above its range", [](CInfoData& r) { Put32(r, 0, 1000000); },
         [](CInfoData& r) { r.ChkLongMinMax(0, -1, 999000); },
         [](const CInfoData& r) { return r.GetInt32(0); }, 999000, "CInfoData::ChkLongMinMax", 1000000},
        {"temperature 0 is off and kept", [](CInfoData& r) { Put16(r, 0, 0); },
         [](CInfoData& r) { r.ChkShortMinMaxInclZero(0, 135, 495); },
         [](const CInfoData& r) -> int32_t { return r.GetInt16(0); }, 0, nullptr, 0},
        {"temperature 300 kept", [](CInfoData& r) { Put16(r, 0, 300); },
         [](CInfoData& r) { r.ChkShortMinMaxInclZero(0, 135, 495); },
         [](const CInfoData& r) -> int32_t { return r.GetInt16(0); }, 300, nullptr, 0},
        {"temperature 100 becomes off", [](CInfoData& r) { Put16(r, 0, 100); },
         [](CInfoData& r) { r.ChkShortMinMaxInclZero(0, 135, 495); },
         [](const CInfoData& r) -> int32_t { return r.GetInt16(0); }, 0, "CInfoData::ChkShortMinMaxInclZero",
         100},
        {"temperature 500 becomes off", [](CInfoData& r) { Put16(r, 0, 500); },
         [](CInfoData& r) { r.ChkShortMinMaxInclZero(0, 135, 495); },
         [](const CInfoData& r) -> int32_t { return r.GetInt16(0); }, 0, "CInfoData::ChkShortMinMaxInclZero",
         500},
        {"one of two values", [](CInfoData& r) { r.SetUInt8(0, 5); },
         [](CInfoData& r) { r.ChkCharValue2(0, 4, 6, 4); },
         [](const CInfoData& r) -> int32_t { return r.GetUInt8(0); }, 4, "CInfoData::ChkCharValue2", 5},
        {"value list corrects to its first value", [](CInfoData& r) { Put32(r, 0, 7); },
         [](CInfoData& r) {
             static constexpr int32_t k[] = {0, 1, 2};
             r.ChkLongRangeAry(0, k);
         },
         [](const CInfoData& r) { return r.GetInt32(0); }, 0, "CInfoData::ChkLongRangeAry", 7},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The trace log belongs to the application object and outlives a case. Without clearing
        // it, the exact comparison below would also see the entries of earlier cases.
        theApp.m_TraceLog.Clear();
        Rec16 r;
        c.store(r);
        c.check(r);
        EXPECT_EQ(c.read(r), c.expected);
        if (c.trace) {
            EXPECT_EQ(r.GetCorrectionCount(), 1);
            EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{c.trace, -1, c.traced}}));
        } else {
            EXPECT_EQ(r.GetCorrectionCount(), 0);
            EXPECT_TRUE(Traces().empty());
        }
    }
}

// A wrong byte is overwritten with 0, which ends the text there, and the bytes after it stay as
// they were. The kana check also accepts bytes such as 0xB1 and 0xDF, which the alpha check
// rejects, but both have the same limits otherwise: a 0 byte or the given length ends the scan.
TEST_F(RecordTest, TextChecksCutAtTheFirstWrongByte) {
    struct Case {
        // Some literals are split in two because a hexadecimal escape takes every hex digit that
        // follows: "\x01CD" in one piece would be a single oversized escape instead of three
        // characters.
        const char* bytes;  // 8 bytes
        bool kana;
        int length;
        const char* kept;  // the 8 bytes afterwards
        int traced;        // -1: no correction
    };
    const Case cases[] = {
        {"AB\x01"
         "CD\0\0\0",
         false, 5, "AB\0CD\0\0\0", 1},
        {"PRINTABL", false, 8, "PRINTABL", -1},  // full and not terminated: left as it is
        {"A\xB1\xDF"
         "B\0\0\0\0",
         true, 8,
         "A\xB1\xDF"
         "B\0\0\0\0",
         -1},
        {"A\xB1\xDF"
         "B\0\0\0\0",
         false, 8,
         "A\0\xDF"
         "B\0\0\0\0",
         0xB1},
        {"AB\0\x01\x02\0\0\0", false, 8, "AB\0\x01\x02\0\0\0", -1},  // the scan ends at the 0 byte
        {"ABCDE\x7F"
         "GH",
         true, 8, "ABCDE\0GH", 0x7F},
        {"ABCDE\x7F"
         "GH",
         true, 5,
         "ABCDE\x7F"
         "GH",
         -1},  // the wrong byte lies beyond the length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " length " << c.length);
        theApp.m_TraceLog.Clear();
        Rec16 r;
        std::memcpy(r.GetData(), c.bytes, 8);
        if (c.kana) {
            r.ChkStringKana(0, c.length);
        } else {
            r.ChkStringAlpha(0, c.length);
        }
        // Compares all 8 bytes and not as C strings, since the bytes behind the new 0 must be
        // unchanged too.
        EXPECT_EQ(std::memcmp(r.GetData(), c.kept, 8), 0);
        if (c.traced < 0) {
            EXPECT_TRUE(Traces().empty());
        } else {
            EXPECT_EQ(
                Traces(),
                (std::vector<TraceEntry>{
                    {c.kana ? "CInfoData::ChkStringKana" : "CInfoData::ChkStringAlpha", -1, c.traced}}));
        }
    }
}

TEST_F(RecordTest, GlnStatusCorrectsAHeaterSetTemperatureOnceAndAgainNever) {
    CInfoCurrentGLN r;
    Put16(r, 30, 500);
    EXPECT_EQ(r.Check(), 1);
    EXPECT_EQ(r.GetInt16(30), 0);
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CInfoData::ChkShortMinMaxInclZero", -1, 500}}));

    // Byte 44 holds 0x80, which is -128 when read as signed. Together with byte 6 this gives 2
    // corrections. The next call returns 0, so the result counts the corrections of one call only,
    // and the corrected values pass the same check.
    r.SetUInt8(6, 3);
    r.SetUInt8(44, 0x80);
    EXPECT_EQ(r.Check(), 2);
    EXPECT_EQ(r.Check(), 0);
}

// Builds the expected 512 bytes by hand from offsets and compares them with what SetDemoData
// writes. Each family has its own base offsets, passed to the common part; the extension bytes of
// XQ and ZW and the changes of a single case are laid over it afterwards.
TEST_F(RecordTest, DemonstrationStatusIsByteForByteAndPassesItsCheck) {
    // The common fields at the family's offsets.
    auto common = [](uint8_t* e, int name, int set, int cur, int ink, int inks, int cursor, bool zw) {
        e[4] = 1;
        e[6] = 2;
        e[9] = 2;
        e[10] = zw ? 0 : 2;
        const int32_t room = 1800, width = 1625;
        // Offset 11 is not aligned for a 32-bit integer, so the value is copied bytewise instead
        // of being stored through a cast pointer.
        std::memcpy(e + 11, &room, 4);
        e[15] = zw ? 3 : 0;
        std::memcpy(e + 16, &width, 4);
        std::memcpy(e + 24, "PAPER ", 6);
        (void)name;
        (void)set;
        // Sets only the low bytes of three little-endian 16-bit words; the high bytes are already
        // 0, so each word reads 180.
        for (int i = 0; i < 3; ++i) e[cur + 2 * i] = 180;
        for (int i = 0; i < inks; ++i) e[ink + i] = 100;
        e[cursor] = 0xFF;
        e[cursor + 1] = 41;
        // The display text follows the two cursor bytes: 40 characters in two lines of 20, padded
        // with spaces. With the cursor at 51 it fills bytes 53 to 92, with the cursor at 56 bytes
        // 58 to 97.
        uint8_t* t = e + cursor + 2;
        std::memset(t, ' ', 40);
        const uint8_t l1[] = {0xCC, 0xDF, 0xD8, 0xDD, 0xC4, 0xC3, 0xDE, 0xB7, 0xCF, 0xBD};
        const uint8_t l2[] = {0xDB, 0xB0, 0xD9, 0x3A, 0x30, 0x2F};
        std::memcpy(t, l1, sizeof l1);
        std::memcpy(t + 20, l2, sizeof l2);
        // The ZW family alone ends the second line with four special characters, at positions 36
        // to 39 of the 40.
        if (zw) {
            const uint8_t tail[] = {0x08, 0x09, 0x7F, 0x0F};
            std::memcpy(t + 36, tail, 4);
        }
    };

    struct Case {
        const char* family;
        CInfoCurrent* record;
        int colors;
        int language;
        void (*extra)(uint8_t*);
    };
    CInfoCurrentGLN gln;
    // Each case has a record of its own, so what one case writes cannot hide a field that another
    // fails to write.
    CInfoCurrentXQ xq4, xq8;
    CInfoCurrentZW zw6, zw7;
    const Case cases[] = {
        {"GLN", &gln, 6, 1, [](uint8_t*) {}},
        {"XQ four colours, English", &xq4, 4, 0,
         [](uint8_t* e) {
             e[54] = 1;  // page 55 stays 0: the katakana text in every language
         }},
        {"XQ eight colours, Japanese", &xq8, 8, 1, [](uint8_t*) {}},
        {"ZW six colours", &zw6, 6, 1, [](uint8_t*) {}},
        {"ZW seven colours, English", &zw7, 7, 2, [](uint8_t* e) { e[54] = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        // The colour count, slot count, language, capability bits and device name are application
        // state that the records consult, so they must be set before SetDemoData and Check run.
        theApp.m_nInkColors = c.colors;
        theApp.m_nInkSlots = c.colors;
        theApp.m_nLaguage = c.language;
        theApp.m_dwCapability = 0x40000001;  // every conditional check on
        theApp.m_strCurDevice = std::string(c.family).starts_with("GLN")  ? L"VRQKT-1600"
                                : std::string(c.family).starts_with("XQ") ? L"VRQKT-4100"
                                                                          : L"VRQKT-2200";
        uint8_t expected[512] = {0xAA, 0xBB, 0xCC, 0xDD};  // bytes 0..3 stay as they were
        std::memcpy(c.record->GetData(), expected, 4);
        // The filler 0x5A makes leftovers visible: the XQ and ZW records must replace it with 0
        // wherever no field is written.
        std::memset(c.record->GetData() + 4, 0x5A, 508);  // XQ and ZW clear the rest first
        const std::string fam = c.family;
        if (fam == "GLN") {
            // Here the record starts out equal to the expected bytes without their fields, so a
            // write outside the fields shows up as a difference from 0.
            std::memcpy(c.record->GetData(), expected, 512);  // GLN writes only its fields
            common(expected, 6, 30, 36, 44, 6, 51, false);
        } else {
            // Compared with GLN, the temperature words and ink levels start two bytes later, there
            // are eight ink bytes instead of six, and the cursor moves from 51 to 56. These eight
            // bytes are filled whatever the colour count, so the four-colour case expects eight as
            // well.
            common(expected, 8, 32, 38, 46, 8, 56, fam.starts_with("ZW"));
        }
        if (fam.starts_with("XQ")) {
            // On a little-endian machine only the highest byte of this word is set, so byte 125
            // becomes 0x10 and bytes 122 to 124 stay 0.
            const int32_t w = 0x10000000;
            std::memcpy(expected + 122, &w, 4);
            expected[127] = expected[128] = 1;
            for (int o = 130; o <= 142; ++o) expected[o] = 1;
            const int16_t phase = 1016;
            std::memcpy(expected + 152, &phase, 2);
            expected[224] = expected[225] = 0xFF;
        }
        if (fam.starts_with("ZW")) {
            for (int o = 120; o <= 126; ++o) expected[o] = 1;
            const uint8_t cart[] = {1, 2, 3, 3, 0, 2, 1};
            std::memcpy(expected + 128, cart, 7);
            std::memset(expected + 160, 0xFF, 4);
            expected[165] = 0x80;
            expected[168] = expected[169] = expected[171] = 1;
            // Exactly six bytes are copied: three letters and one three-byte UTF-8 character,
            // without the terminator of the literal.
            std::memcpy(expected + 320, "JOB\xE3\x81\xB1", 6);
        }
        // Must come after the common part, because it overrides single bytes of it, such as the
        // page byte 54.
        c.extra(expected);
        c.record->SetDemoData();
        for (int i = 0; i < 512; ++i) {
            // A fatal check, so the test stops at the first differing byte and names its offset
            // instead of reporting hundreds of follow-up differences.
            ASSERT_EQ(c.record->GetData()[i], expected[i]) << "offset " << i;
        }
        // The demonstration data must lie within the ranges of its own check, even with every
        // conditional check switched on.
        EXPECT_EQ(c.record->Check(), 0);
    }
}

// The same record is checked twice. With capability 0 the call must leave the wrong values in
// place, which the second part relies on: with capability 2 it finds the four stored values and
// the phase word, five in all. Byte 225 holds 0x90, which is -112 when read as signed, and is
// raised to -1.
TEST_F(RecordTest, XqStatusExtensionIsCheckedOnlyOnSecondRevisionPrinters) {
    CInfoCurrentXQ r;
    r.SetUInt8(57, 7);
    r.SetUInt8(55, 9);
    r.SetUInt8(130, 5);
    r.SetUInt8(225, 0x90);
    theApp.m_dwCapability = 0;
    EXPECT_EQ(r.Check(), 0);
    EXPECT_EQ(r.GetUInt8(57), 7);
    EXPECT_EQ(r.GetUInt8(130), 5);

    theApp.m_dwCapability = 2;
    theApp.m_TraceLog.Clear();
    EXPECT_EQ(r.Check(), 5);  // the zero phase word at 152 too
    EXPECT_EQ(r.GetInt16(152), 1000);
    EXPECT_EQ(r.GetUInt8(57), 41);
    EXPECT_EQ(r.GetUInt8(55), 1);
    EXPECT_EQ(r.GetUInt8(130), 1);
    EXPECT_EQ(r.GetInt8(225), -1);
}

// Slots and colours are separate settings. The slot count stays 6 in both rounds and limits which
// ink levels are checked, while the colour count alone decides whether byte 54 is corrected to 0
// (six colours) or 1 (seven).
TEST_F(RecordTest, ZwStatusFollowsTheInkSlotsAndColours) {
    theApp.m_strCurDevice = L"VRQKT-2200";
    for (const auto& [colors, flag] : {std::pair{6, 0}, std::pair{7, 1}}) {
        SCOPED_TRACE(colors);
        theApp.m_nInkSlots = 6;
        theApp.m_nInkColors = colors;
        CInfoCurrentZW r;
        // This byte passes with 41, so the two corrections counted below are those of bytes 54 and
        // 51.
        r.SetUInt8(57, 41);
        r.SetUInt8(54, 5);
        // Ink levels start at byte 46, so slot 6 is at 46 + 5 = 51. There 101 is cut to 100, while
        // the same value one byte further on is kept.
        r.SetUInt8(51, 101);  // slot 6: checked
        r.SetUInt8(52, 101);  // slots 7 and 8: not checked
        r.SetUInt8(53, 0xEE);
        EXPECT_EQ(r.Check(), 2);
        EXPECT_EQ(r.GetUInt8(54), flag);
        EXPECT_EQ(r.GetUInt8(51), 100);
        EXPECT_EQ(r.GetUInt8(52), 101);
        EXPECT_EQ(r.GetUInt8(53), 0xEE);
    }
}

TEST_F(RecordTest, InkCountsBeyondWhatTheRecordHoldsAreBounded) {
    // A printer state with nonsense counts must not walk the checks past the record's 8 blocks.
    theApp.m_nInkSlots = 200;
    theApp.m_nInkColors = 1000;
    CInfoInkZW ink;
    Put32(ink, 4 + 40 * 8, 99);  // a ninth entry would be checked by an unbounded loop
    // Gives each of the eight 40-byte blocks a valid first word, so a correction could only come
    // from the ninth entry at offset 324.
    for (int k = 0; k < 8; ++k) Put32(ink, 4 + 40 * k, 1);
    EXPECT_EQ(ink.Check(), 0);
    EXPECT_EQ(ink.GetInt32(4 + 40 * 8), 99);

    CInfoInkHisZW his;
    CInfoHeadZW head;
    CInfoSensorZW sensor;
    CInfoMediaZW media;
    CInfoAdjustZW adjust;
    CInfoMediaAdjZW mediaAdj;
    CInfoCurrentZW current;
    for (CInfoData* r :
         std::initializer_list<CInfoData*>{&his, &head, &sensor, &media, &adjust, &mediaAdj, &current}) {
        // The results are not compared, since these records are mostly zero and may well need
        // corrections. Only the memory accesses matter here.
        r->Check();  // must stay inside the image (checked by the sanitiser build)
    }

    // Negative counts must act as no slots at all: the 77 in the first block is then not looked at
    // and nothing is corrected.
    theApp.m_nInkSlots = -4;
    theApp.m_nInkColors = -1;
    Put32(ink, 0 + 4, 77);
    EXPECT_EQ(ink.Check(), 0);
}

TEST_F(RecordTest, PrinterInformationChecks) {
    CInfoPrinterGLN gln;
    // Fills the field completely without a terminating 0, which the check accepts.
    std::memcpy(gln.GetData() + 12, "12345678", 8);
    gln.SetUInt8(58, 5);
    gln.SetUInt8(59, 6);
    // This word is reset to 0 without being counted or traced: Check returns 1, and the only trace
    // is that of byte 58. A caller that looks at the count alone does not learn of this change.
    Put32(gln, 348, 0x12345678);
    EXPECT_EQ(gln.Check(), 1);
    EXPECT_EQ(gln.GetUInt8(58), 4);
    EXPECT_EQ(gln.GetUInt8(59), 6);
    EXPECT_EQ(gln.GetInt32(348), 0);
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CInfoData::ChkCharValue2", -1, 5}}));

    CInfoPrinterXQ xq;
    // The control byte in the middle is replaced by 0, so the text reads "123" although "5678"
    // still follows it in the record.
    std::memcpy(xq.GetData() + 12,
                "123\x07"
                "5678",
                8);
    EXPECT_EQ(xq.Check(), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(xq.GetData() + 12), "123");

    // Whether bytes 52 and 53 are checked depends on the capability value: with 3 both are
    // corrected, with 4 both are left alone.
    for (const auto& [level, checked] : {std::pair{3u, true}, std::pair{4u, false}}) {
        theApp.m_dwCapability = level;
        CInfoPrinterZW zw;
        zw.SetUInt8(52, 2);
        zw.SetUInt8(53, 3);
        EXPECT_EQ(zw.Check(), checked ? 2 : 0) << level;
        EXPECT_EQ(zw.GetUInt8(52), checked ? 1 : 2);
    }
}

TEST_F(RecordTest, InkAndInkHistoryChecks) {
    CInfoInkXQ ink;
    for (int k = 0; k < 8; ++k) Put32(ink, 4 + 40 * k, k + 1);
    // The third block starts at 84 and this field lies 8 bytes into it. The first words 1 to 8 are
    // all valid, so this is the single correction.
    Put32(ink, 4 + 40 * 2 + 8, 7);
    EXPECT_EQ(ink.Check(), 1);
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CInfoData::ChkLongRangeAry", -1, 7}}));

    CInfoInkGLN inkGln;
    for (int k = 0; k < 6; ++k) Put32(inkGln, 4 + 44 * k, k + 1);
    // The GLN blocks are 44 bytes long, not 40. The last of the six starts at 224, so this field
    // is at 236, and 129 is cut to the limit 128.
    Put32(inkGln, 4 + 44 * 5 + 12, 129);
    EXPECT_EQ(inkGln.Check(), 1);
    EXPECT_EQ(inkGln.GetInt32(4 + 44 * 5 + 12), 128);

    theApp.m_nInkSlots = 7;
    // Capability bit 0x40000000 swaps which values are valid: with it 0x9001 is kept and 1 is
    // reset to 0, without it the other way round. The two values go into neighbouring entries, 32
    // bytes apart, so both rules are tested by one call.
    for (const auto& [variant, kept, corrected] :
         {std::tuple{true, 0x9001, 1}, std::tuple{false, 1, 0x9001}}) {
        SCOPED_TRACE(variant);
        theApp.m_dwCapability = variant ? 0x40000000u : 0;
        CInfoInkHisZW his;
        Put32(his, 268, kept);
        Put32(his, 268 + 32, corrected);
        EXPECT_EQ(his.Check(), 1);
        EXPECT_EQ(his.GetInt32(268), kept);
        EXPECT_EQ(his.GetInt32(268 + 32), 0);
    }

    CInfoInkHisGLN hisGln;
    Put32(hisGln, 4, -5);
    Put32(hisGln, 8, 2000000000);
    EXPECT_EQ(hisGln.Check(), 1);
    EXPECT_EQ(hisGln.GetInt32(4), 0);
    EXPECT_EQ(hisGln.GetInt32(8), 2000000000);
}

TEST_F(RecordTest, HeadChecksAndSerialNumber) {
    CInfoHeadXQ xq;
    // The argument is a zero-based head index, so 3 means the fourth head.
    const int e = CInfoHead::EntryOffset(3);
    Put32(xq, e, 1323993600);      // 2011-12-16 UTC
    Put32(xq, e + 4, 0x41424344);  // "ABCD" in big-endian byte order
    Put32(xq, e + 8, 123456);
    std::wstring serial;
    CInfoHead::FormatSerialNumber(3, serial, xq);
    // The expected text can be traced to the three fields: 1 is the last digit of 2011, C is month
    // 12 in hexadecimal, ABC are the first three letters, 3456 the last four digits of 123456, and
    // D the remaining letter. The day does not appear.
    EXPECT_EQ(serial, L"1CABC3456D");
    // The string still holds the previous result, so this also shows that an index out of range
    // empties it rather than leaving it alone.
    CInfoHead::FormatSerialNumber(8, serial, xq);  // no ninth head
    EXPECT_EQ(serial, L"");

    theApp.m_nInkColors = 6;
    CInfoHeadZW zw;
    const int z = CInfoHead::EntryOffset(0);
    // Ten rows of 16-bit words start at offset 60 of the head, and the word at offset 82 holds one
    // mask bit for each row. All rows get a valid value first, so that only the two changed below
    // can have an effect.
    for (int j = 0; j < 10; ++j) Put16(zw, z + 60 + 2 * j, 100);
    Put16(zw, z + 60 + 4, 600);  // row 2: corrected, keeps its mask bit
    Put16(zw, z + 60 + 10, 0);   // row 5: zero clears its mask bit
    Put16(zw, z + 82, 0x3FF);
    Put16(zw, CInfoHead::EntryOffset(6) + 60, 999);  // head 7 of a six-colour printer: not checked
    // Only the cut from 600 to 508 is counted and traced. Clearing bit 5 for the zero row turns
    // the mask 0x3FF into 0x3DF without adding to the count.
    EXPECT_EQ(zw.Check(), 1);
    EXPECT_EQ(zw.GetInt16(z + 64), 508);
    EXPECT_EQ(zw.GetUInt16(z + 82), 0x3FF & ~(1u << 5));
    EXPECT_EQ(zw.GetInt16(CInfoHead::EntryOffset(6) + 60), 999);
    // Rows of the untouched heads 1..5 are all zero: their masks stay 0 and in range.
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CInfoData::ChkShortMinMax", -1, 600}}));

    CInfoHeadGLN gln;
    Put16(gln, CInfoHead::EntryOffset(5) + 20, 229);
    EXPECT_EQ(gln.Check(), 1);
    EXPECT_EQ(gln.GetInt16(CInfoHead::EntryOffset(5) + 20), 0);
}

TEST_F(RecordTest, SensorChecks) {
    CInfoSensorGLN gln;
    // The same value goes into two fields with different rules: offset 4 ends at -200, offset 36
    // at 0.
    Put32(gln, 4, -500);
    Put32(gln, 36, -500);
    EXPECT_EQ(gln.Check(), 2);
    EXPECT_EQ(gln.GetInt32(4), -200);
    EXPECT_EQ(gln.GetInt32(36), 0);

    theApp.m_nInkSlots = 4;
    CInfoSensorZW zw;
    for (int o : {297, 306, 322, 330}) zw.SetUInt8(o, 2);       // slot 4: checked
    for (int o : {298, 307, 323, 331, 368}) zw.SetUInt8(o, 2);  // slot 5, and 368 without dryer: not checked
    // The word of slot 4 is at 116 + 24 = 140. With the four bytes of that slot it makes the five
    // corrections; the word of slot 5 at 148 keeps its 2000.
    Put32(zw, 116 + 8 * 3, 2000);
    Put32(zw, 116 + 8 * 4, 2000);
    EXPECT_EQ(zw.Check(), 5);
    EXPECT_EQ(zw.GetUInt8(298), 2);
    EXPECT_EQ(zw.GetUInt8(368), 2);
    EXPECT_EQ(zw.GetInt32(116 + 8 * 4), 2000);

    // The second check reuses the record. The earlier fields are already corrected, so the one new
    // correction must be byte 368, which is checked only with these settings on.
    theApp.TrafficSignModeUnlocked = theApp.TrafficSignModeOn = 1;
    EXPECT_EQ(zw.Check(), 1);
    EXPECT_EQ(zw.GetUInt8(368), 1);
}

TEST_F(RecordTest, MediaRecordChecksEverySlot) {
    theApp.m_strCurDevice = L"VRQKT-4100";
    CInfoMediaXQ xq;
    // Gives all 20 slots valid values in the fields where 0 is out of range. Otherwise each slot
    // would add corrections of its own and the expected totals would not hold. The slot size tells
    // the two layouts apart.
    auto clean = [](CInfoMedia& m, int feedOffset) {
        for (int i = 0; i < 20; ++i) {
            uint8_t* s = m.GetSlot(i);
            const int16_t feed = 10000;
            std::memcpy(s + feedOffset, &feed, 2);
            if (m.GetSlotSize() == 256) s[188] = 1;  // ScanWait 1..99
            if (m.GetSlotSize() == 160) s[104] = 1;  // SmartPass 1..3
        }
    };
    clean(xq, 16);
    xq.GetSlot(3)[8] = 3;    // Registration
    xq.GetSlot(7)[249] = 9;  // AdsorbFan
    // The return value sums the corrections over all slots, here one in slot 3 and one in slot 7,
    // while the counter read next covers only the slot checked last.
    EXPECT_EQ(xq.Check(), 2);
    EXPECT_EQ(xq.GetCorrectionCount(), 0);  // the last slot was clean
    EXPECT_EQ(xq.GetSlot(7)[249], 3);
    // Valid indexes are 0 to 19. The slots follow a 4-byte header, so slot 1 starts at 4 + 256.
    EXPECT_EQ(xq.GetSlot(20), nullptr);
    EXPECT_EQ(xq.GetSlot(1) - xq.GetData(), 4 + 256);

    struct Feed {
        CInfoMedia* record;
        int offset;
        int16_t stored, expected;
    };
    CInfoMediaGLN gln;
    CInfoMediaXQ xq2;
    CInfoMediaZW zw;
    clean(gln, 8);
    clean(xq2, 16);
    clean(zw, 16);
    // The upper limit of the feed value depends on the family: GLN cuts 10500 to 10300, while XQ
    // and ZW keep 10500 and cut 10700 to 10600. Reusing a record is fine, because each round
    // stores a new value first.
    for (const Feed& f :
         {Feed{&gln, 8, 10500, 10300}, Feed{&xq2, 16, 10500, 10500}, Feed{&xq2, 16, 10700, 10600},
          Feed{&zw, 16, 10500, 10500}, Feed{&zw, 16, 10700, 10600}}) {
        std::memcpy(f.record->GetSlot(0) + f.offset, &f.stored, 2);
        f.record->CheckSlot(0);
        int16_t v;
        std::memcpy(&v, f.record->GetSlot(0) + f.offset, 2);
        EXPECT_EQ(v, f.expected) << f.stored << " slot size " << f.record->GetSlotSize();
    }
}

TEST_F(RecordTest, MediaSlotChecksFollowTheModel) {
    theApp.m_strCurDevice = L"VRQKT-4300-2x";
    theApp.m_dwCapability = 0x20000000;  // XQ3
    CInfoMediaXQ xq3;
    uint8_t* s = xq3.GetSlot(0);
    s[188] = 1;
    const int16_t feed = 10000;
    std::memcpy(s + 16, &feed, 2);
    s[9] = 7;     // Density: not checked on XQ3
    s[240] = 7;   // PrintPriority
    s[244] = 7;   // PrintDir
    s[252] = 99;  // SmartPass
    s[225] = 7;   // SafeScanning
    // Five bytes hold suspicious values, but only byte 225 may be corrected, from 7 to 3. The
    // count of 1 also covers bytes 240 and 244, which are not read back.
    EXPECT_EQ(xq3.CheckSlot(0), 1);
    EXPECT_EQ(s[225], 3);
    EXPECT_EQ(s[9], 7);
    EXPECT_EQ(s[252], 99);

    theApp.m_strCurDevice = L"VRQKT-2200";
    theApp.m_dwCapability = 0;
    theApp.m_nInkSlots = 6;
    CInfoMediaZW zw;
    uint8_t* z = zw.GetSlot(5);
    z[188] = 1;
    std::memcpy(z + 16, &feed, 2);
    const int16_t wild = 999;
    // The table starts at byte 24 with eight rows of eight 16-bit words, one word per head. With
    // six ink slots the last two columns must be skipped in every row, so these 16 wild values add
    // nothing to the count.
    for (int r = 0; r < 8; ++r) {
        std::memcpy(z + 24 + 16 * r + 2 * 6, &wild, 2);  // head 7
        std::memcpy(z + 24 + 16 * r + 2 * 7, &wild, 2);  // head 8
    }
    std::memcpy(z + 24 + 2 * 5, &wild, 2);  // head 6: checked
    EXPECT_EQ(zw.CheckSlot(5), 1);
    int16_t v;
    // Reads the very last word of the table, at 24 + 112 + 14 = 150.
    std::memcpy(&v, z + 24 + 16 * 7 + 2 * 7, 2);
    EXPECT_EQ(v, 999);
}

TEST_F(RecordTest, AdjustmentAndMediaAdjustmentChecks) {
    CInfoAdjustXQ xq;
    Put16(xq, 136, 50);
    EXPECT_EQ(xq.Check(), 1);
    EXPECT_EQ(xq.GetInt16(136), 30);

    theApp.m_nInkSlots = 4;
    CInfoAdjustZW zw;
    // 1500 passes here, and the values for heads 5 and 8 lie beyond the four slots, so nothing is
    // corrected.
    Put16(zw, 48, 1500);
    Put16(zw, 4 + 2 * 4, 999);  // head 5
    Put16(zw, 98 + 2 * 7, -1);  // head 8
    EXPECT_EQ(zw.Check(), 0);

    CInfoAdjustGLN gln;
    Put32(gln, 164, 2);
    EXPECT_EQ(gln.Check(), 1);
    EXPECT_EQ(gln.GetInt32(164), 1);

    CInfoMediaAdjGLN mediaGln;
    // A valid value, so the one correction counted below is the -121, which is raised to the lower
    // limit -120.
    Put16(mediaGln, 6, 10000);
    Put16(mediaGln, 102, -121);
    EXPECT_EQ(mediaGln.Check(), 1);
    EXPECT_EQ(mediaGln.GetInt16(102), -120);

    CInfoMediaAdjZW mediaZw;
    Put16(mediaZw, 6, 10000);
    Put16(mediaZw, 8, 999);   // automatic rows before 40: not checked
    // The value at offset 8 is the same 999, but only this one is cut, to 255.
    Put16(mediaZw, 40, 999);  // first row, first head
    EXPECT_EQ(mediaZw.Check(), 1);
    EXPECT_EQ(mediaZw.GetInt16(8), 999);
    EXPECT_EQ(mediaZw.GetInt16(40), 255);
}

}  // namespace

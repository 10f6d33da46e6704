// Conversions between the records and the string-table texts of the program's language.
#include "RecordTestSupport.h"
#include "records/InfoHeadLog.h"
#include "records/InfoHeadZW.h"
#include "records/InfoMediaXQ.h"
#include "records/InfoOfflinePrintGLN.h"
#include "records/InfoOfflinePrintXQ.h"
#include "records/InfoOfflinePrintZW.h"
#include "records/PrintPatternCodes.h"
#include "records/RecordText.h"

namespace {

TEST_F(RecordTest, HeadColourTexts) {
    std::wstring text;
    CInfoHead::FormatColorsXQ(0x0C01, text);
    EXPECT_EQ(text, L"KGyLg");
    // The string still holds the previous result, so the empty text also shows that the call
    // replaces what was there instead of appending to it.
    CInfoHead::FormatColorsXQ(0x0240, text);  // no listed bit
    EXPECT_EQ(text, L"");

    CInfoHeadZW head;
    // The mask is the same 0x0C01 as above, now read from the word at byte 46 of head entry 2. ZW
    // names just two colours for it where XQ names three.
    head.SetUInt16(CInfoHead::EntryOffset(2) + 46, 0x0C01);
    CInfoHead::FormatColorsZW(2, head, text);
    EXPECT_EQ(text, L"KGy");

    CInfoHeadLogZW log;
    log.SetUInt16(CInfoHeadLog::EntryOffset(0) + 18, 0x0007);
    CInfoHeadLogZW::FormatColors(0, log, text);
    // The ZW log text puts blanks between the colours; the shared form below, which takes the mask
    // itself, runs them together.
    EXPECT_EQ(text, L"K C M");
    CInfoHeadLog::FormatColors(0x0830, text);
    EXPECT_EQ(text, L"LcLmLg");
}

TEST_F(RecordTest, SmartPassTexts) {
    EXPECT_EQ(CInfoMediaXQ::SmartPassToText(1), L"オフ\u3000");
    // 7 reads as off just like 1, but the text converts back to 1, so a stored 7 does not survive
    // a round trip.
    EXPECT_EQ(CInfoMediaXQ::SmartPassToText(7), L"オフ\u3000");
    EXPECT_EQ(CInfoMediaXQ::SmartPassToText(0), L"モード1\u3000");
    EXPECT_EQ(CInfoMediaXQ::SmartPassFromText(L"オフ\u3000"), 1);
    EXPECT_EQ(CInfoMediaXQ::SmartPassFromText(L"モード4\u3000"), 4);
    // Unmatched text gives 0, the same value that mode 1 has, so a caller cannot tell the two
    // apart from the result.
    EXPECT_EQ(CInfoMediaXQ::SmartPassFromText(L"オフ"), 0);  // without its blank it is another text
    EXPECT_EQ(CInfoMediaXQ::SmartPassFromText(L""), 0);
}

TEST_F(RecordTest, OfflinePrintCodesFollowTheFamilyAndModel) {
    CInfoOfflinePrintGLN gln;
    CInfoOfflinePrintXQ xq;
    CInfoOfflinePrintZW zw;
    for (CInfoOfflinePrint* r : std::initializer_list<CInfoOfflinePrint*>{&gln, &xq, &zw}) {
        EXPECT_EQ(r->PrintModeFromText(L""), 0);
        EXPECT_FALSE(r->DirectionFromText(L"片方向"));
        EXPECT_TRUE(r->DirectionFromText(L"双方向"));
    }
    EXPECT_EQ(gln.PrintModeFromText(L"最高画質"), 0x90510);
    EXPECT_EQ(gln.LevelFromText(L"強"), 3);
    EXPECT_TRUE(gln.DensityFromText(L"高濃度"));

    // One ZW text carries both settings: the mode code stays 4 with or without the density suffix,
    // and DensityFromText reads the suffix separately.
    EXPECT_EQ(zw.PrintModeFromText(L"画質優先\u3000高濃度"), 4);
    EXPECT_TRUE(zw.DensityFromText(L"画質優先\u3000高濃度"));
    EXPECT_EQ(zw.PrintModeFromText(L"画質優先"), 4);
    EXPECT_FALSE(zw.DensityFromText(L"画質優先"));
    // The ordinary blank at the end matters little to a caller: 0 is also what empty text gives.
    EXPECT_EQ(zw.PrintModeFromText(L"最高速 "), 0);
    EXPECT_EQ(zw.LevelFromText(L"オン"), 1);
    EXPECT_EQ(zw.LevelFromText(L"オフ"), 0);

    struct Model {
        const wchar_t* name;
        uint32_t capability;
        int32_t fastest;   // "最高速" (XQ2) or "最高速 L" (XQ3)
        int32_t standard;  // "標準"
        int level;         // LevelFromText("最高速 M")
        int autoBiDir;     // PatternFromBiDirTextXQ("自動往復調整")
        int checkOne;      // PatternFromCheckNumberXQ("1")
    };
    // The rows change name and capability together. The plain model gets 0 for both modes and 11
    // for check number 1, the two 2x models share their codes, and just the row with the
    // capability bit gets level 2.
    for (const Model& m :
         {Model{L"VRQKT-4100", 0, 0, 0, 0, 0, 11}, Model{L"VRQKT-4100-2x", 0, 0x30241, 0x50321, 0, 2, 1},
          Model{L"VRQKT-4300-2x", 0x20000000, 0x30241, 0x50321, 2, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << m.capability);
        theApp.m_strCurDevice = m.name;
        theApp.m_dwCapability = m.capability;
        EXPECT_EQ(xq.PrintModeFromText(m.capability ? L"最高速 L" : L"最高速"), m.fastest);
        EXPECT_EQ(xq.PrintModeFromText(L"標準"), m.standard);
        EXPECT_EQ(xq.LevelFromText(L"最高速 M"), m.level);
        EXPECT_EQ(PatternFromBiDirTextXQ(L"自動往復調整"), m.autoBiDir);
        EXPECT_EQ(PatternFromCheckNumberXQ(L"1"), m.checkOne);
    }
    // Only the name changes here; the capability is still 0x20000000 from the last pass of the
    // loop.
    theApp.m_strCurDevice = L"VRQKT-4300";
    EXPECT_EQ(xq.PrintModeFromText(L"高濃度2"), 0x71612);
}

TEST_F(RecordTest, PatternCodes) {
    EXPECT_EQ(PatternFromModeText(L"モード3\u3000"), 13);
    EXPECT_EQ(PatternFromBiDirTextGLN(L"自動往復調整"), 4);
    EXPECT_EQ(PatternFromBiDirTextGLN(L"往復調整3"), 6);
    EXPECT_EQ(AutoBiDirModeFromTextXQ(L"全ての印刷モード"), 21);
    EXPECT_EQ(PatternFromCheckNumberZW(L"4"), 104);
    EXPECT_EQ(AutoBiDirModeFromTextZW(L"1:最高速、高速、速度優先"), 7);
    // SetUp cleared the capability, so this shorter label is unknown at first. With 0x40000000 set
    // below, it gives 7, the code the longer label gave without it.
    EXPECT_EQ(AutoBiDirModeFromTextZW(L"1:高速、速度優先"), 0);
    theApp.m_dwCapability = 0x40000000;
    EXPECT_EQ(AutoBiDirModeFromTextZW(L"1:高速、速度優先"), 7);
    EXPECT_EQ(AutoBiDirModeFromTextZW(L"全ての印刷モード"), 11);
    EXPECT_EQ(PatternFromModeText(L"unknown"), 0);
}

}  // namespace

// Media slots to INI sections and back, on the real profile functions, in a per-test folder.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "RecordTestSupport.h"
#include "platform/sys/CodePage.h"
#include "records/InfoMediaGLN.h"
#include "records/InfoMediaXQ.h"
#include "records/InfoMediaZW.h"
#include "records/StructIniCnvGLN.h"
#include "records/StructIniCnvXQ.h"
#include "records/StructIniCnvZW.h"

namespace {

// Takes media slots through their INI converters in both directions and compares the outcome with
// raw bytes. A test fills a slot by byte offset, exports it to a file in its own temporary folder,
// then inspects that text or edits it by hand before importing it into a slot and checking the
// result. In these tests 0 means success, a positive result means values were refused or corrected
// or a write failed, and -1 means the arguments or the file were rejected. The device name and ink
// slot count in theApp are shared state, so tests that rely on them set them before checking or
// importing.
class StructIniCnvTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        // mkdtemp overwrites the six X characters in place, so the template has to be a writable
        // string and holds the real folder name afterwards.
        std::string tmpl = (std::filesystem::temp_directory_path() / "inicnv-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::wstring Path(const char* name) const { return (m_dir / name).wstring(); }
    // Binary mode keeps the line ends exactly as the export wrote them. A file that cannot be
    // opened yields an empty string.
    static std::string Read(const std::wstring& path) {
        std::ifstream in{std::filesystem::path(path), std::ios::binary};
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The keys of one section in file order, and their values as written.
    static std::vector<std::pair<std::string, std::string>> Section(const std::string& text,
                                                                    const std::string& name) {
        std::vector<std::pair<std::string, std::string>> out;
        std::istringstream in(text);
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            // getline drops only the line feed, so the carriage return of a CRLF file would
            // otherwise stay on values and break the header comparison.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] == '[') {
                // The whole header must match, so asking for USB_IO_PaperInfoZK does not pick up
                // USB_IO_PaperInfoZK_1. The next header of another name ends the section.
                inside = line == "[" + name + "]";
                continue;
            }
            // The first equals sign splits the line, and spaces in front of the value are kept.
            // Lines without one, such as blank lines, are passed over.
            const size_t eq = line.find('=');
            if (inside && eq != std::string::npos) out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        }
        return out;
    }
    // Removes leading spaces only; spaces between tokens and at the end stay.
    static std::string Trimmed(std::string s) {
        while (!s.empty() && s.front() == ' ') s.erase(s.begin());
        return s;
    }

    std::filesystem::path m_dir;
};

// A slot with values the slot check accepts, some of them negative, and zeros where no key names
// a byte.
struct Family {
    const char* name;
    CInfoMedia* record;
    CStructIniCnv* cnv;
    const char* section;
    // Byte offsets into the slot, with -1 for a field FillSlot must not write in that family. The
    // biDir sums step over whole groups to one late entry: for XQ, 24 + 32 * 3 + 16 + 2 * 7 = 150,
    // the offset where the Windows file test reads BiDirVal4R_8.
    int feedRevise, scanWait, smartPass, biDir, restLength;
};

// The salt makes slots tell apart: salt 0 gives the name ABC, feed 9900 and -100, while salt 19
// gives ABV, 9919 and -119. All feeds stay inside the ranges the check accepts.
void FillSlot(const Family& f, int nSlot, int nSalt) {
    uint8_t* s = f.record->GetSlot(nSlot);
    // Clearing comes first because the tests compare whole slots, and bytes that no key carries
    // must be zero on both sides.
    std::memset(s, 0, static_cast<size_t>(f.record->GetSlotSize()));
    std::memcpy(s, "AB", 2);
    s[2] = static_cast<uint8_t>('C' + nSalt % 20);
    const int16_t feed = static_cast<int16_t>(9900 + nSalt), bidir = static_cast<int16_t>(-100 - nSalt % 20);
    const int32_t rest = -1;
    // memcpy writes the values at plain byte offsets without needing the slot to be aligned for
    // 16-bit or 32-bit access.
    std::memcpy(s + f.feedRevise, &feed, 2);
    std::memcpy(s + f.biDir, &bidir, 2);
    std::memcpy(s + f.restLength, &rest, 4);
    // Only the first byte of a 16-bit field is written; the second is still zero from the memset,
    // so the field reads 5 on a little-endian machine.
    if (f.scanWait >= 0) s[f.scanWait] = 5;
    if (f.smartPass >= 0) s[f.smartPass] = 2;
}

TEST_F(StructIniCnvTest, OneSlotRoundTripsInEveryFamilyWithTheKeysInTableOrder) {
    theApp.m_strCurDevice = L"VRQKT-4100";
    CInfoMediaGLN gln, glnBack;
    CInfoMediaXQ xq, xqBack;
    CInfoMediaZW zw, zwBack;
    CStructIniCnvGLN cnvGln;
    CStructIniCnvXQ cnvXq;
    CStructIniCnvZW cnvZw;
    const Family families[] = {
        {"GLN", &gln, &cnvGln, "USB_IO_PaperInfo", 8, -1, 104, 32 + 24 * 2 + 12 + 2 * 5, 116},
        {"XQ", &xq, &cnvXq, "USB_IO_PaperInfoXQ", 16, 188, -1, 24 + 32 * 3 + 16 + 2 * 7, 12},
        {"ZW", &zw, &cnvZw, "USB_IO_PaperInfoZK", 16, 188, -1, 24 + 2, 12},
    };
    // Must stay in the same order as families, since one index k picks from both.
    CInfoMedia* backs[] = {&glnBack, &xqBack, &zwBack};
    for (int k = 0; k < 3; ++k) {
        const Family& f = families[k];
        SCOPED_TRACE(f.name);
        FillSlot(f, 4, 0);
        const std::wstring path = Path((std::string(f.name) + ".ini").c_str());
        ASSERT_EQ(CStructIniCnv::ExportSlot(path.c_str(), f.cnv, f.record, 4), 0);

        const auto keys = Section(Read(path), f.section);
        // Equal counts, together with the name comparison by position below, rule out missing,
        // extra and reordered keys.
        ASSERT_EQ(keys.size(), static_cast<size_t>(f.cnv->GetFieldCount()));
        for (int i = 0; i < f.cnv->GetFieldCount(); ++i) {
            std::string expected;
            // Narrowing each wide character to one byte is enough here because the key names are
            // compared as plain ASCII.
            for (const wchar_t* p = f.cnv->GetTable()[i].pszKey; *p; ++p) expected += static_cast<char>(*p);
            EXPECT_EQ(keys[static_cast<size_t>(i)].first, expected) << "row " << i + 1;
        }
        // The name field is 6 bytes in GLN and 8 in the other two, so the three letters are
        // followed by 3 or 5 zero tokens.
        const size_t nameLength = std::string(f.name) == "GLN" ? 6 : 8;
        std::string name = " 0x41 0x42 0x43";
        for (size_t i = 3; i < nameLength; ++i) name += " 0x00";
        // Trimming and then adding one space makes the check independent of how many spaces the
        // value starts with.
        EXPECT_EQ(" " + Trimmed(keys[0].second), name);

        std::memset(backs[k]->GetSlot(9), 0x5A,
                    static_cast<size_t>(backs[k]->GetSlotSize()));  // nothing of it stays
        // Slot 4 is imported as slot 9, which works because a single-slot section carries no slot
        // number.
        EXPECT_EQ(CStructIniCnv::ImportSlot(path.c_str(), f.cnv, backs[k], 9), 0);
        // Compares the whole slot, so bytes without a key must come out as zero too, not as the
        // 0x5A filler.
        EXPECT_EQ(std::memcmp(backs[k]->GetSlot(9), f.record->GetSlot(4),
                              static_cast<size_t>(f.record->GetSlotSize())),
                  0);
    }
}

TEST_F(StructIniCnvTest, SignedValuesAndNameTokens) {
    CInfoMediaGLN media;
    CStructIniCnvGLN cnv;
    const int16_t minusFive = -5;
    std::memcpy(media.GetSlot(0) + 8, &minusFive, 2);   // FeedRevise
    std::memcpy(media.GetSlot(0) + 32, &minusFive, 2);  // BiDirPosL1_1
    const std::wstring path = Path("gln.ini");
    ASSERT_EQ(CStructIniCnv::ExportSlot(path.c_str(), &cnv, &media, 0), 0);
    const auto keys = Section(Read(path), "USB_IO_PaperInfo");
    EXPECT_EQ(keys[3], (std::pair<std::string, std::string>{"FeedRevise", "-5"}));
    // Indexes count from 0 in file order. The BiDir keys run from 22 to 57: three groups of six
    // left and six right values, 36 in all, so the second group starts at 22 + 12 = 34.
    EXPECT_EQ(keys[22], (std::pair<std::string, std::string>{"BiDirPosL1_1", "-5"}));
    EXPECT_EQ(keys[28].first, "BiDirPosR1_1");
    EXPECT_EQ(keys[34].first, "BiDirPosL2_1");
    EXPECT_EQ(keys[57].first, "BiDirPosR3_6");

    // The check then clamps FeedRevise (9700..10300) and SmartPass (1..3); the BiDir value keeps -5.
    CInfoMediaGLN back;
    // The two corrections are FeedRevise, exported as -5, and SmartPass, which was never set.
    EXPECT_EQ(CStructIniCnv::ImportSlot(path.c_str(), &cnv, &back, 0), 2);
    int16_t v;
    std::memcpy(&v, back.GetSlot(0) + 32, 2);
    EXPECT_EQ(v, -5);

    // Tokens: "0x" with a lower-case x is hexadecimal, anything else decimal ("0X43" reads as 0).
    struct Case {
        const char* value;
        uint8_t expected[6];
    };
    // Decimal and hexadecimal tokens mix freely: 66 is 0x42, and 56 and 57 are 0x38 and 0x39. A
    // token that is no number gives 0 but still takes its place, so what follows it does not move
    // up.
    const Case cases[] = {
        {"0x41 66 0X43", {0x41, 0x42, 0, 0, 0, 0}},
        {"  0x41    0x42  ", {0x41, 0x42, 0, 0, 0, 0}},
        {"0x41 0xB1 zz 0x37 56 57 99", {0x41, 0xB1, 0, 0x37, 0x38, 0x39}},  // extra tokens ignored
        {"", {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::wstring one = Path("name.ini");
        // Each case overwrites the same file, and the temporary stream is closed at the end of the
        // statement, before the import reads it.
        std::ofstream(std::filesystem::path(one)) << "[USB_IO_PaperInfo]\r\nName=" << c.value << "\r\n";
        CInfoMediaGLN m;
        // The result is not checked, because a file holding only Name leaves FeedRevise at 0,
        // which the check reports in any case.
        CStructIniCnv::ImportSlot(one.c_str(), &cnv, &m, 3);
        EXPECT_EQ(std::memcmp(m.GetSlot(3), c.expected, 6), 0);
    }
}

TEST_F(StructIniCnvTest, ImportRefusesWhatDoesNotFitAndNamesTheKey) {
    using Kind = CStructIniCnv::ImportProblem::Kind;
    CInfoMediaGLN gln;
    CInfoMediaXQ xq;
    CInfoMediaZW zw;
    CStructIniCnvGLN cnvGln;
    CStructIniCnvXQ cnvXq;
    CStructIniCnvZW cnvZw;
    struct FamilyOf {
        const wchar_t* device;
        CInfoMedia* record;
        CStructIniCnv* cnv;
        const char* section;
    };
    const FamilyOf families[] = {{L"VRQKT-1600", &gln, &cnvGln, "USB_IO_PaperInfo"},
                                 {L"VRQKT-4100", &xq, &cnvXq, "USB_IO_PaperInfoXQ"},
                                 {L"VRQKT-2200", &zw, &cnvZw, "USB_IO_PaperInfoZK"}};
    struct Case {
        int family;
        const char* key;
        const char* value;  // nullptr: the key's line is taken out
        Kind kind;
        const char* shownValue;
    };
    // DoesNotFit is about the width of the field, OutOfRange about the limits of the check. For
    // example 75736 - 65536 = 10200 would look valid after wrapping, and the token 0x141 is 321,
    // too large for one name byte.
    const Case cases[] = {
        {0, "FeedRevise", "75736", Kind::DoesNotFit, "75736"},  // would wrap to 10200, in range
        {0, "Registration", "257", Kind::DoesNotFit, "257"},    // would wrap to 1
        {1, "FeedRevise", "-40000", Kind::DoesNotFit, "-40000"},
        {1, "Name", "0x41 0x141", Kind::DoesNotFit, "0x41 0x141"},
        {2, "RestLength", "99999999999", Kind::DoesNotFit, "99999999999"},
        {2, "Registration", "300", Kind::DoesNotFit, "300"},
        {0, "PrintMode", "99", Kind::OutOfRange, "99"},
        {1, "FeedRevise", "65535", Kind::OutOfRange, "65535"},  // fits 16 bits, reads -1
        {2, "FeedRevise", "12000", Kind::OutOfRange, "12000"},
        {0, "FeedRevise", nullptr, Kind::Missing, ""},  // 0 is out of range
        {1, "FeedRevise", nullptr, Kind::Missing, ""},
        {2, "FeedRevise", nullptr, Kind::Missing, ""},
    };
    for (const Case& c : cases) {
        const FamilyOf& f = families[c.family];
        SCOPED_TRACE(std::string(f.section) + " " + c.key);
        theApp.m_strCurDevice = f.device;
        theApp.m_nInkSlots = 7;
        // A slot the check passes, exported, then one key changed by hand.
        f.record->Clear();
        // The check corrects what is out of range in the cleared slot, so the key edited below is
        // the only thing wrong in the file.
        f.record->CheckSlot(0);
        const std::wstring path = Path("hand.ini");
        // Profile writes change a file in place, so without this the sections of an earlier case
        // would stay in it.
        std::filesystem::remove(std::filesystem::path(path));
        ASSERT_EQ(CStructIniCnv::ExportSlot(path.c_str(), f.cnv, f.record, 0), 0);
        std::string ini = Read(path);
        // The leading line feed ties the match to the start of a line, so a longer key that merely
        // ends in the same name is not hit.
        const size_t at = ini.find(std::string("\n") + c.key + "=");
        ASSERT_NE(at, std::string::npos);
        const size_t end = ini.find('\n', at + 1);
        // The replaced length, end - at, covers the line with its closing line feed. The new text
        // therefore brings its own, and an empty replacement removes the line without leaving a
        // blank one.
        ini.replace(at + 1, end - at, c.value ? std::string(c.key) + "=" + c.value + "\n" : "");
        std::ofstream(std::filesystem::path(path), std::ios::binary | std::ios::trunc) << ini;

        std::memset(f.record->GetSlot(5), 0x5A, static_cast<size_t>(f.record->GetSlotSize()));
        // A copy of the filled slot, to show later whether the import wrote to it.
        const std::vector<uint8_t> kept(f.record->GetSlot(5), f.record->GetSlot(5) + f.record->GetSlotSize());
        const int r = CStructIniCnv::ImportSlot(path.c_str(), f.cnv, f.record, 5);
        EXPECT_GT(r, 0);
        const CStructIniCnv::ImportProblem& p = f.cnv->GetImportProblem();
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(ToUtf8(p.section), f.section);
        EXPECT_EQ(ToUtf8(p.key), c.key);
        EXPECT_EQ(ToUtf8(p.value), c.shownValue);
        // Only a value too wide for its field stops the import before the slot is written. For the
        // other kinds the slot takes the corrected values, so it is not compared with the copy.
        if (c.kind == Kind::DoesNotFit) {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(
                std::vector<uint8_t>(f.record->GetSlot(5), f.record->GetSlot(5) + f.record->GetSlotSize()),
                kept)
                << "nothing of the file reaches the slot";
        }
    }

    // All slots: one value too wide in the third section leaves every slot as it was.
    theApp.m_strCurDevice = L"VRQKT-4100";
    xq.Clear();
    xq.Check();
    const std::wstring all = Path("all-hand.ini");
    ASSERT_EQ(CStructIniCnv::ExportAllSlots(all.c_str(), &cnvXq, &xq), 0);
    std::string ini = Read(all);
    // Every section has a Registration key, so the search for it has to start from the third
    // header. Sections count from 1, which makes this the slot with index 2.
    const size_t third = ini.find("[USB_IO_PaperInfoXQ_3]");
    const size_t at = ini.find("\nRegistration=", third);
    // Here the length leaves the closing line feed in place, unlike the edit in the loop above, so
    // the new text has none. 256 is the first value that no longer fits a byte.
    ini.replace(at + 1, ini.find('\n', at + 1) - at - 1, "Registration=256");
    std::ofstream(std::filesystem::path(all), std::ios::binary | std::ios::trunc) << ini;
    // The slots start after 4 leading bytes and take 20 * 256 = 5120 bytes. Slots 0 and 1 are
    // valid in the file, so the filler would be lost there if the import wrote slot by slot before
    // reading everything.
    std::memset(xq.GetData() + 4, 0x33, 20 * 256);
    const std::vector<uint8_t> before(xq.GetData(), xq.GetData() + xq.GetSize());
    EXPECT_EQ(CStructIniCnv::ImportAllSlots(all.c_str(), &cnvXq, &xq), 1);
    EXPECT_EQ(std::vector<uint8_t>(xq.GetData(), xq.GetData() + xq.GetSize()), before);
    EXPECT_EQ(ToUtf8(cnvXq.GetImportProblem().section), "USB_IO_PaperInfoXQ_3");
    EXPECT_EQ(ToUtf8(cnvXq.GetImportProblem().key), "Registration");
}

TEST_F(StructIniCnvTest, AllSlotsUseNumberedSections) {
    theApp.m_strCurDevice = L"VRQKT-2200";
    theApp.m_nInkSlots = 7;
    CInfoMediaZW media, back;
    CStructIniCnvZW cnv;
    const Family f{"ZW", &media, &cnv, "USB_IO_PaperInfoZK", 16, 188, -1, 24 + 32 + 2 * 3, 12};
    // A salt per slot makes the contents differ, so slots written or read in the wrong order would
    // fail the comparison.
    for (int i = 0; i < 20; ++i) FillSlot(f, i, i);
    const std::wstring path = Path("all.ini");
    ASSERT_EQ(CStructIniCnv::ExportAllSlots(path.c_str(), &cnv, &media), 0);
    const std::string text = Read(path);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(Section(text, "USB_IO_PaperInfoZK_" + std::to_string(i)).size(), 92u) << i;
    }
    // The export of all slots writes numbered sections only, which the single-slot import further
    // down depends on.
    EXPECT_TRUE(Section(text, "USB_IO_PaperInfoZK").empty());

    EXPECT_EQ(CStructIniCnv::ImportAllSlots(path.c_str(), &cnv, &back), 0);
    // Compares the 20 slots and leaves out the 4 bytes in front of them.
    EXPECT_EQ(std::memcmp(back.GetData() + 4, media.GetData() + 4, 20 * 256), 0);

    // The single-slot section is not there: every key reads 0, and the check reports what 0 breaks
    // (FeedRevise 9700..10600 and ScanWait 1..99).
    EXPECT_EQ(CStructIniCnv::ImportSlot(path.c_str(), &cnv, &back, 0), 2);
    // Slot 0 still held the data of the import above, so this also shows that missing keys
    // overwrite old content with 0. The two values that 0 breaks are raised to their lower limits,
    // 9700 and 1.
    uint8_t expected[256] = {};
    const int16_t feed = 9700, wait = 1;
    std::memcpy(expected + 16, &feed, 2);
    std::memcpy(expected + 188, &wait, 2);
    EXPECT_EQ(std::memcmp(back.GetSlot(0), expected, 256), 0);
}

TEST_F(StructIniCnvTest, AFileWrittenOnWindowsReadsTheSame) {
    // UTF-16LE with its byte-order mark and CRLF line ends, as Windows writes INI files.
    const std::u16string text =
        u"[USB_IO_PaperInfoXQ]\r\nName= 0x50 0x41 0x50 0x45 0x52 0x00 0x00 0x00\r\n"
        u"Registration=1\r\nRestLength=-1\r\nFeedRevise=10050\r\nBiDirVal4R_8=-256\r\n"
        u"ScanWait=12\r\n; a comment\r\nCleaningMode=3\r\n";
    const std::wstring path = Path("windows.ini");
    {
        // Binary mode keeps the bytes as given, and the enclosing block closes the stream so that
        // the whole file is on disk before the import.
        std::ofstream out{std::filesystem::path(path), std::ios::binary};
        out.put(static_cast<char>(0xFF)).put(static_cast<char>(0xFE));
        // Low byte first, as the FF FE mark announces.
        for (char16_t c : text) out.put(static_cast<char>(c & 0xFF)).put(static_cast<char>(c >> 8));
    }
    CInfoMediaXQ media;
    CStructIniCnvXQ cnv;
    // Most keys are absent and read 0, yet nothing is reported: FeedRevise and ScanWait, the two
    // that may not be 0, are both in the file. Slot 19 is the last one.
    ASSERT_EQ(CStructIniCnv::ImportSlot(path.c_str(), &cnv, &media, 19), 0);
    const uint8_t* s = media.GetSlot(19);
    EXPECT_EQ(std::memcmp(s, "PAPER\0\0\0", 8), 0);
    EXPECT_EQ(s[8], 1);
    int32_t rest;
    std::memcpy(&rest, s + 12, 4);
    EXPECT_EQ(rest, -1);
    int16_t feed, bidir, wait;
    std::memcpy(&feed, s + 16, 2);
    std::memcpy(&bidir, s + 150, 2);
    std::memcpy(&wait, s + 188, 2);
    EXPECT_EQ(feed, 10050);
    // -256 is 0xFF00, so this value is right only if the high byte is stored as well.
    EXPECT_EQ(bidir, -256);
    EXPECT_EQ(wait, 12);
    // CleaningMode follows the comment line in the file, so a comment must not end the section.
    EXPECT_EQ(s[253], 3);
}

TEST_F(StructIniCnvTest, BadArgumentsAndFailedWrites) {
    CInfoMediaGLN gln;
    CInfoMediaXQ xq;
    CStructIniCnvGLN cnvGln;
    CStructIniCnvXQ cnvXq;
    const std::wstring path = Path("never.ini");
    EXPECT_EQ(CStructIniCnv::ExportSlot(nullptr, &cnvGln, &gln, 0), -1);
    EXPECT_EQ(CStructIniCnv::ExportSlot(L"", &cnvGln, &gln, 0), -1);
    EXPECT_EQ(CStructIniCnv::ExportSlot(path.c_str(), &cnvGln, nullptr, 0), -1);
    EXPECT_EQ(CStructIniCnv::ExportSlot(path.c_str(), nullptr, &gln, 0), -1);
    // Slots run from 0 to 19, so 20 is the first index past the end.
    EXPECT_EQ(CStructIniCnv::ExportSlot(path.c_str(), &cnvGln, &gln, 20), -1);
    EXPECT_EQ(CStructIniCnv::ImportSlot(path.c_str(), &cnvGln, &gln, -1), -1);
    // A 256-byte converter on 160-byte slots would write past the record.
    EXPECT_EQ(CStructIniCnv::ImportSlot(path.c_str(), &cnvXq, &gln, 19), -1);
    // The opposite mismatch, a converter for smaller slots on a record with larger ones, is
    // refused as well.
    EXPECT_EQ(CStructIniCnv::ImportAllSlots(path.c_str(), &cnvGln, &xq), -1);
    // Rejected arguments leave no file behind and no trace record, so the check comes before any
    // write.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Traces().empty());

    // A folder that does not exist: the first key fails, one trace record, no further slot.
    const std::wstring unwritable = Path("missing/folder.ini");
    // A failed write returns 1, which sets it apart from the -1 of a rejected argument.
    EXPECT_EQ(CStructIniCnv::ExportAllSlots(unwritable.c_str(), &cnvGln, &gln), 1);
    EXPECT_EQ(Traces(), (std::vector<TraceEntry>{{"CStructIniCnv::SetTypeHEX", -1, 6}}));
}

TEST_F(StructIniCnvTest, TimeValuesAreLocalTimeText) {
    const char* old = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text getenv returned. Afterwards the old
    // pointer serves only to tell whether TZ was set at all.
    const std::string saved = old ? old : "";
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ, so the expected texts do not depend on the zone
    // of the machine.
    tzset();
    // 86400 seconds are exactly one day after the start of 1970. The format has two spaces between
    // date and time.
    EXPECT_EQ(FormatIniTime(86400), L"1970/01/02  00:00:00");
    EXPECT_EQ(ParseIniTime(L"1970/01/02  00:00:00"), 86400u);
    EXPECT_EQ(ParseIniTime(L"2026/03/04  05:06:07"), 1772600767u);
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        // A variable that was not set has to be removed again, since an empty TZ is not the same
        // as none.
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace

// A file that cannot be read as an export changes no slot, and the converter says why.
TEST_F(StructIniCnvTest, AnUnreadableFileChangesNothing) {
    theApp.m_strCurDevice = L"VRQKT-2200";
    theApp.m_nInkSlots = 7;
    CInfoMediaZW media;
    CStructIniCnvZW cnv;
    const Family f{"ZW", &media, &cnv, "USB_IO_PaperInfoZK", 16, 188, -1, 24 + 32 + 2 * 3, 12};
    for (int i = 0; i < 20; ++i) FillSlot(f, i, i);
    const std::wstring good = Path("good.ini");
    ASSERT_EQ(CStructIniCnv::ExportAllSlots(good.c_str(), &cnv, &media), 0);
    const std::string text = Read(good);
    std::string utf16;  // UTF-16 without its byte-order mark
    // The braces build a two-byte string, the character and then a zero, which is little-endian
    // UTF-16 for ASCII text.
    for (char c : text) utf16 += std::string{c, '\0'};
    std::string crOnly = text;
    for (char& c : crOnly)
        if (c == '\n') c = '\r';
    // After the replacement a CRLF pair has become two carriage returns; runs of them are merged
    // into one so that each line has a single end.
    crOnly.erase(
        std::unique(crOnly.begin(), crOnly.end(), [](char a, char b) { return a == '\r' && b == '\r'; }),
        crOnly.end());
    std::string withNul = text;
    withNul.insert(text.size() / 2, 1, '\0');
    struct Case {
        const char* what;
        // Creates the object to be imported at the given path, which lets a case be a folder or a
        // FIFO as well as a file.
        std::function<void(const std::filesystem::path&)> make;
        const char* why;
    };
    auto put = [](const std::string& bytes) {
        // The lambda keeps its own copy of the bytes, so it does not depend on the string it was
        // made from.
        return [bytes](const std::filesystem::path& p) { std::ofstream(p, std::ios::binary) << bytes; };
    };
    // A FIFO without a writer would block a plain open for reading, so that case also shows that
    // the file type is looked at first.
    const Case cases[] = {
        {"unreadable",
         [&](const std::filesystem::path& p) {
             // The text is written before the permissions are taken away, as the file could not be
             // opened for writing afterwards.
             put(text)(p), std::filesystem::permissions(p, std::filesystem::perms::none);
         },
         "cannot be opened"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "not a regular file"},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "not a regular file"},
        {"over 16 MB",
         [](const std::filesystem::path& p) {
             // resize_file needs an existing file, so the left side of the comma creates an empty
             // one. The size, 16777217 bytes, is one over the limit.
             std::filesystem::resize_file((std::ofstream(p), p), 16 * 1024 * 1024 + 1);
         },
         "16 MB"},
        {"garbage", put(std::string("\x81\xFF\x80\xFE garbage \x9F\xFC", 16)), ""},
        {"UTF-16 without its mark", put(utf16), "NUL"},
        {"lines ended by CR", put(crOnly), "CR"},
        {"a NUL inside", put(withNul), "NUL"},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (root && std::string(c.what) == "unreadable") continue;  // root reads every file
        const std::filesystem::path p = m_dir / (std::string(c.what) + ".ini");
        c.make(p);
        // Taken anew for each case and covering the whole record, so a change outside the slots
        // would show too.
        const std::vector<uint8_t> before(media.GetData(), media.GetData() + CInfoMediaZW::kSize);
        EXPECT_EQ(CStructIniCnv::ImportAllSlots(p.wstring().c_str(), &cnv, &media), -1);
        EXPECT_NE(cnv.GetImportError().find(c.why), std::string::npos) << cnv.GetImportError();
        // The garbage case expects an empty text, which is found in any message, so this line is
        // what makes sure a reason was given.
        EXPECT_FALSE(cnv.GetImportError().empty());
        // The single-slot import has to refuse the same file, and the comparison below covers both
        // calls.
        EXPECT_EQ(CStructIniCnv::ImportSlot(p.wstring().c_str(), &cnv, &media, 3), -1);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), media.GetData()));
    }
}

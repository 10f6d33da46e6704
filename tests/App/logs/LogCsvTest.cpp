// The CSV tables of the logs from hand-made blocks (times shown in UTC), and the helpers the report
// tables and the progress dialog share.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "logs/DlgLogSave.h"
#include "logs/LogCsv.h"
#include "logs/LogString.h"
#include "logs/LogStringPlotter.h"
#include "logs/PdfTextWriter.h"

namespace {

// Registered before any test runs, so TZ is UTC by the time the first time is formatted; tzset
// makes the C library read the variable again. The expected strings below hold only in this zone.
struct Utc : ::testing::Environment {
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
};
// The framework takes ownership of the environment and deletes it, hence the bare new.
const auto* const g_utc = ::testing::AddGlobalTestEnvironment(new Utc);

// Writes the most significant byte first, as the printer's blocks hold their numbers. The caller
// keeps at + 3 inside the vector, since operator[] does not check.
void Be32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}
void Be16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

// Splits at the newlines and leaves them out. The text must be empty or end in a newline, because
// the next start is taken from the newline just found.
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from < s.size()) {
        const size_t nl = s.find('\n', from);
        out.push_back(s.substr(from, nl - from));
        from = nl + 1;
    }
    return out;
}

// One error entry with every column distinct: the unsigned time, the short and long codes, the
// signed columns with their top bit set.
TEST(LogCsv, ErrorEntryGivesItsLineAndEmptyEntriesNone) {
    std::vector<uint8_t> b(0xFE00, 0);
    const size_t e = 4 + 44 * 2;  // entries 0 and 1 stay empty
    // Read as unsigned this is 2147483648 s, 2038/01/19 03:14:08; a signed reading would give a
    // date in 1901.
    Be32(b, e, 0x80000000u);      // after 2038
    // Codes are padded to at least four hex digits, so 0x12 prints as 0x0012, while 0x12345 in
    // entry 3 keeps its five.
    Be32(b, e + 4, 0x12);
    for (int i = 0; i < 4; ++i) Be32(b, e + 8 + 4 * i, 0x1000u * static_cast<uint32_t>(i + 1));
    Be32(b, e + 24, 0xFFFFFFFFu);
    b[e + 28] = 0x0A;
    b[e + 29] = 200;
    b[e + 30] = 0xFF;
    b[e + 31] = 7;
    Be16(b, e + 32, 65535);
    Be16(b, e + 34, 1);
    Be16(b, e + 36, 2);
    Be16(b, e + 38, 3);
    Be32(b, e + 40, 0x80000000u);
    // Entry 3 has only a time and a code. Its other columns print as zeros, each in its own
    // format, and empty entry 2 before it gives no line.
    Be32(b, 4 + 44 * 3, 1700000000u);
    Be32(b, 4 + 44 * 3 + 4, 0x12345);
    EXPECT_EQ(FormatLogCsv(CsvLayout::Error, b.data(), b.size(), 1477),
              "2038/01/19 03:14:08, 0x0012, 0x00001000, 0x00002000, 0x00003000, 0x00004000, -1, 0x0a, 200, "
              "0xff, 7, 65535, 1, 2, 3, -2147483648\n"
              "2023/11/14 22:13:20, 0x12345, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0, 0x00, 0, "
              "0x00, 0, 0, 0, 0, 0, 0\n");
    // Entry 1023 lies beyond the first layout's table.
    std::vector<uint8_t> small(0xB000, 0);
    // Entry 1022 is the last that fits: it starts at 4 + 44 * 1022 = 44972 and ends at 45016, and
    // a further 44 bytes would pass the block's 45056.
    Be32(small, 4 + 44 * 1022, 1);
    EXPECT_EQ(Lines(FormatLogCsv(CsvLayout::Error, small.data(), small.size(), 1023)).size(), 1u);
    EXPECT_EQ(FormatLogCsv(CsvLayout::Error, std::vector<uint8_t>(0xB000).data(), 0xB000, 1023), "");
    EXPECT_EQ(FormatLogCsv(CsvLayout::Mainte, std::vector<uint8_t>(0x5E00).data(), 0x5E00, 3000), "");
}

TEST(LogCsv, MaintenanceEntryWithValueZero) {
    std::vector<uint8_t> b(0x2000, 0);
    // Entry 5, a time followed by a value, eight bytes in all. The time alone makes it count as
    // used, so its value 0 still gives a line.
    Be32(b, 4 + 8 * 5, 86400);
    EXPECT_EQ(FormatLogCsv(CsvLayout::Mainte, b.data(), b.size(), 1023), "1970/01/02 00:00:00, 0\n");
}

TEST(LogCsv, HeadExchangeForms) {
    std::vector<uint8_t> b(0x2004, 0);
    const size_t e = 4;
    // Split into 7, 4 and 5 bits, 0x3021 is 24, 1 and 1.
    Be16(b, e, 0x3021);  // 24/01/01
    b[e + 2] = 'A';
    b[e + 3] = 'B';
    b[e + 4] = 'C';
    b[e + 5] = 0;  // an empty "%c" field
    Be16(b, e + 6, 3);
    Be32(b, e + 8, 123456);
    Be32(b, e + 12, 1704067200u);
    // The four words after the exchange time are the columns in which the forms differ: the first
    // form prints none, the ZW form three and the second form all four.
    Be16(b, e + 16, 11);
    Be16(b, e + 18, 0x00F0);
    Be16(b, e + 20, 22);
    Be16(b, e + 22, 0x000F);
    // A second entry filled but with no exchange time is skipped.
    Be16(b, 4 + 32, 0x3021);
    // Its date and count are set but bytes 12 to 15 stay zero, and that exchange time decides
    // whether an entry is printed.
    Be32(b, 4 + 32 + 8, 5);
    const std::string head = "24/01/01, ABC, , 3, 123456, 2024/01/01 00:00:00";
    struct Case {
        CsvLayout layout;
        std::string line;
    } cases[] = {
        {CsvLayout::HeadExchange, head + "\n"},
        {CsvLayout::HeadExchangeRev2, head + ", 11, 0x00f0, 22, 0x000f\n"},
        {CsvLayout::HeadExchangeZW, head + ", 11, 0x00f0, 22\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatLogCsv(c.layout, b.data(), b.size(), 256), c.line);
}

TEST(LogCsv, PrinterInformationIsOneLineInHostOrder) {
    std::vector<uint8_t> b(512, 0);
    const char* serial = "ZW123456";  // all eight bytes
    for (int i = 0; i < 8; ++i) b[12 + static_cast<size_t>(i)] = static_cast<uint8_t>(serial[i]);
    const std::string model = "VRQKT-2200";
    std::copy(model.begin(), model.end(), b.begin() + 320);
    b[28] = 1;
    b[29] = 0;
    // Read in the other byte order these bytes would be 0x80000000 s, a date in 2038, so the
    // expected 00:02:08 fixes the order.
    b[256] = 0x80;  // 128 s, little-endian
    const std::string boot = "B1.00";
    std::copy(boot.begin(), boot.end(), b.begin() + 276);
    b[303] = 1;
    EXPECT_EQ(FormatLogCsv(CsvLayout::PrinterZW, b.data(), b.size(), 0),
              "VRQKT-2200, ZW123456, , B1.00, 1, 0, 1970/01/01 00:02:08, , , , 1\n");
    std::fill(b.begin() + 320, b.begin() + 352, 0);
    // The GLN form takes columns from other places: 4 comes from byte 59 and 97 from byte 403, and
    // its first column from byte 370, which is still zero.
    b[59] = 4;
    b[403] = 97;
    EXPECT_EQ(FormatLogCsv(CsvLayout::PrinterGLN, b.data(), b.size(), 0),
              ", ZW123456, , B1.00, 4, 0, 1970/01/01 00:02:08, 97, , \n");
    // Printer text with a separator or a quote stays one field; the columns after it do not move.
    const std::string odd = "A,B \"C\"";
    // A field with a comma or quote is wrapped in quotes and its own quotes are doubled.
    std::copy(odd.begin(), odd.end(), b.begin() + 370);
    EXPECT_EQ(FormatLogCsv(CsvLayout::PrinterGLN, b.data(), b.size(), 0),
              "\"A,B \"\"C\"\"\", ZW123456, , B1.00, 4, 0, 1970/01/01 00:02:08, 97, , \n");
}

TEST(LogCsv, TotalMaintenanceOfAZeroBlockHasEveryLine) {
    std::vector<uint8_t> b(21000, 0);
    const auto lines = Lines(FormatLogCsv(CsvLayout::TotalMainte, b.data(), b.size(), 0));
    // Here zero entries are not skipped, so the line count is fixed. The indexes probed below fall
    // in groups with different column counts.
    ASSERT_EQ(lines.size(), 2573u);
    EXPECT_EQ(lines[0], "0, 1970/01/01 00:00:00");
    EXPECT_EQ(lines[512], "0, 0, 0");
    EXPECT_EQ(lines[2560], "0, 0, 0, 0, 0, 0, 0, 0");
    EXPECT_EQ(lines[2562], "1970/01/01 00:00:00");
    EXPECT_EQ(lines[2572], "0");
    b[20997] = 92;
    Be32(b, 20548, 0xFFFFFFFFu);
    const auto filled = Lines(FormatLogCsv(CsvLayout::TotalMainte, b.data(), b.size(), 0));
    EXPECT_EQ(filled[2572], "92");
    EXPECT_EQ(filled[2563].substr(0, 4), "-1, ");
}

TEST(LogFormat, NumbersSidsAndTexts) {
    struct Case {
        int32_t v;
        bool sep;
        const wchar_t* text;
    } cases[] = {
        {1234567, true, L"1,234,567"},    {-1234, true, L"-1,234"}, {999, true, L"999"},
        {1000, false, L"1000"},           {0, true, L"0"},          {INT_MIN, true, L"-2,147,483,648"},
        {INT_MIN, false, L"-2147483648"},
    };
    // INT_MIN has no positive counterpart in 32 bits, so it shows that the sign is handled without
    // an overflowing negation.
    for (const auto& c : cases) EXPECT_EQ(CLogStringPlotter::FormatNumber(c.v, c.sep), c.text) << c.v;
    const uint8_t sid[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const uint8_t zero[8] = {};
    EXPECT_EQ(CLogStringPlotter::FormatSid(sid), L"0123456789ABCDEF");
    EXPECT_EQ(CLogStringPlotter::FormatSid(zero), L"-");
    const uint8_t four[8] = {'A', 'B', 'C', 'D', 0, 0, 0, 0};
    // Sixteen characters with no terminator: the length passed in has to end the text.
    const uint8_t full[16] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_EQ(CLogStringPlotter::CharsToString(four, 8), L"ABCD");
    EXPECT_EQ(CLogStringPlotter::CharsToString(full, 16), L"0123456789abcdef");
}

TEST(LogFormat, ReportTextInTheEncodingOfItsFont) {
    // The eight places where ISO 8859-15 differs from Latin-1, and what it cannot hold.
    EXPECT_EQ(ToIso8859_15(L"A\u20AC\u00E4\u00A4\u0152\u65E5"), std::string("A\xA4\xE4?\xBC?"));
}

TEST(LogString, SizeOnceCellsFromTheLeftWithinLimits) {
    CLogString t;
    t.SetSize(2, 2);
    t.SetSize(5, 5);  // not cleared: keeps its size
    EXPECT_EQ(t.GetColumnCount(), 2);
    // AddCell takes the row and fills its next free column; GetCell takes the column first, then
    // the row. Blanks around the text are trimmed.
    t.AddCell(0, L"  a   ");
    t.AddCell(0, L"b");
    // Row 0 already has its two cells, and row 2 is outside the table: both texts are dropped
    // without changing anything else.
    t.AddCell(0, L"dropped");
    t.AddCell(2, L"dropped");
    EXPECT_EQ(t.GetCell(0, 0), L"a");
    EXPECT_EQ(t.GetCell(1, 0), L"b");
    EXPECT_EQ(t.GetCell(0, 1), L"");
    EXPECT_EQ(t.GetCell(2, 0), L"");
    t.LowerMaxRows(1);
    EXPECT_EQ(t.GetCell(0, 1), L"");
    t.Clear();
    // After Clear the table accepts a size again, unlike the second SetSize above.
    t.SetSize(3, 1);
    EXPECT_EQ(t.GetColumnCount(), 3);
    EXPECT_EQ(t.GetCell(0, 0), L"");
}

TEST(LogSaveDialog, PercentAndText) {
    // Log save, English and Japanese menus, archive: 28200 in all.
    EXPECT_EQ(CDlgLogSave::Percent(3000, 28200), 10);
    // The share is cut, not rounded: 3000 of 28200 is 10.6 and gives 10.
    EXPECT_EQ(CDlgLogSave::Percent(28200, 28200), 100);
    EXPECT_EQ(CDlgLogSave::ProgressText("%d %% complete.", 42), "42 % complete.");
    EXPECT_EQ(CDlgLogSave::ProgressText("%s %n %d", 7), "%s %n 7");  // nothing but the number is read
}

}  // namespace

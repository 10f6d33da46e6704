/*
 * Checks the INI reading and writing calls against real files in a temporary folder. A test puts
 * exact bytes on disk, calls the API with that path, and compares the value read or the whole file
 * afterwards, so encoding, line ends and neighbouring lines count as well as values. One
 * Windows-style text serves the read tests, in two encodings, and the rewrite test. The last test
 * runs two helper processes beside this one and expects no write to be lost.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/profile/PrivateProfile.h"
#include "platform/sys/Process.h"

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orvini-XXXXXX";
        // mkdtemp writes the final name into its argument, so the template has to be a writable
        // array and not a string literal.
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_ini = m_dir / "DeviceInfo.ini";
        std::filesystem::create_directory(m_dir / "run");
        // create_directory leaves the mode to the umask; this sets it to exactly 0700.
        std::filesystem::permissions(m_dir / "run", std::filesystem::perms::owner_all);
        ::setenv("ORVANT_RUNTIME_DIR", (m_dir / "run").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("ORVANT_RUNTIME_DIR");
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
    // bytes are on disk before the next call reads them.
    void Put(const std::string& bytes) { std::ofstream(m_ini, std::ios::binary) << bytes; }
    std::string Bytes() const {
        std::ifstream in(m_ini, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The size counts the terminator, so the default of 128 leaves room for 127 characters.
    std::wstring Get(std::wstring_view section, std::wstring_view key, std::wstring_view def = L"<default>",
                     uint32_t size = 128) {
        std::wstring out;
        GetPrivateProfileString(section, key, def, out, size, m_ini);
        return out;
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_ini;
};

// UTF-16LE with its byte-order mark, as Windows' own tools save INI files.
std::string Utf16File(const std::wstring& text) {
    std::string bytes = "\xFF\xFE";
    // Low byte first, and only the low 16 bits of each character: U+5DE5 becomes E5 5D. Text
    // beyond U+FFFF would need surrogate pairs, which this does not make.
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

// Each line stands for a parsing rule: blanks around values and section names, both kinds of
// quotes, a semicolon inside a value, a commented-out key, an empty value, and a section name that
// occurs twice, where the first one has to win.
const wchar_t kWindowsFile[] =
    L"; written on Windows\r\n"
    L"[VRQKT-4100 12345678]\r\n"
    L"Name = 工場のプリンター  \r\n"
    L"Quoted=\"  spaced  \"\r\n"
    L"Single='x'\r\n"
    L"Inline=value ; not a comment\r\n"
    L";Name=commented out\r\n"
    L"Empty=\r\n"
    L"Number=  -42\r\n"
    L"\r\n"
    L"[ usb_io_paperinfo_1 ]\r\n"
    L"PaperName=Vinyl\r\n"
    L"[VRQKT-4100 12345678]\r\n"
    L"Name=second section of the same name\r\n";

// Takes the reading call as a parameter, so files in different encodings are held to the same
// table.
void ExpectWindowsFileReads(ProfileTest& t,
                            std::function<std::wstring(std::wstring_view, std::wstring_view)> get) {
    // A key that is present but empty gives an empty string, while a missing key gives the
    // default. PaperName asked for in the first section must also give the default: a search ends
    // at the next section head.
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* want;
    } cases[] = {
        {L"VRQKT-4100 12345678", L"Name", L"工場のプリンター"},
        {L"vrqkt-4100 12345678", L"NAME", L"工場のプリンター"},
        {L"VRQKT-4100 12345678", L"Quoted", L"  spaced  "},
        {L"VRQKT-4100 12345678", L"Single", L"x"},
        {L"VRQKT-4100 12345678", L"Inline", L"value ; not a comment"},
        {L"VRQKT-4100 12345678", L"Empty", L""},
        {L"VRQKT-4100 12345678", L"Missing", L"<default>"},
        {L"USB_IO_PaperInfo_1", L"PaperName", L"Vinyl"},
        {L"USB_IO_PaperInfo_2", L"PaperName", L"<default>"},
        {L"VRQKT-4100 12345678", L"PaperName", L"<default>"},
    };
    (void)t;
    for (const auto& c : cases) EXPECT_EQ(get(c.section, c.key), c.want) << c.section << " / " << c.key;
}

}  // namespace

TEST_F(ProfileTest, AFileWrittenOnWindowsInUtf16WithCrlfReadsBack) {
    Put(Utf16File(kWindowsFile));
    ExpectWindowsFileReads(*this, [&](auto s, auto k) { return Get(s, k); });
    EXPECT_EQ(GetPrivateProfileInt(L"VRQKT-4100 12345678", L"Number", 7, m_ini), -42);
}

TEST_F(ProfileTest, Utf8AndCp932FilesReadTheSame) {
    // UTF-8 with a mark and LF line ends; then the same text in CP932, the Japanese ANSI code page.
    std::wstring lf = kWindowsFile;
    // Each search starts at the beginning again; it ends because the replacement holds no carriage
    // return.
    for (size_t p; (p = lf.find(L"\r\n")) != std::wstring::npos;) lf.replace(p, 2, L"\n");
    std::string utf8 = "\xEF\xBB\xBF";
    for (wchar_t c : lf) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {  // every other character of the file lies in the BMP below U+10000
            // This three-byte form is right from U+0800 up, and the text has nothing between
            // U+0080 and U+07FF. For example U+5DE5 becomes E5 B7 A5.
            utf8 += static_cast<char>(0xE0 | (c >> 12));
            utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    Put(utf8);
    ExpectWindowsFileReads(*this, [&](auto s, auto k) { return Get(s, k); });

    // There is no mark here, and 0x93 cannot start a UTF-8 character, so the bytes cannot pass as
    // UTF-8.
    Put("[S]\r\nName=\x93\xfa\x96\x7b\r\n");  // 日本 in CP932
    EXPECT_EQ(Get(L"S", L"Name"), L"日本");
}

TEST_F(ProfileTest, IntegersAreSignedDecimalsWithTheDefaultWhenMissing) {
    // Reading stops at the first character that is no digit, so 12abc gives 12 and 0x10 gives 0.
    // 4294967295 wraps to -1 in 32 bits. An empty or non-numeric value gives 0, not the default of
    // 55, because the key exists.
    Put("[S]\r\nA=12abc\r\nB=abc\r\nC= +7\r\nD=-2147483648\r\nE=4294967295\r\nF=0x10\r\nG=\r\n");
    struct Case {
        const wchar_t* key;
        int want;
    } cases[] = {{L"A", 12}, {L"B", 0}, {L"C", 7}, {L"D", -2147483647 - 1},
                 {L"E", -1}, {L"F", 0}, {L"G", 0}, {L"Missing", 55}};
    for (const auto& c : cases) EXPECT_EQ(GetPrivateProfileInt(L"S", c.key, 55, m_ini), c.want) << c.key;
    EXPECT_EQ(GetPrivateProfileInt(L"Nope", L"A", -9, m_ini), -9);
    EXPECT_EQ(GetPrivateProfileInt(L"S", L"A", -9, m_dir / "absent.ini"), -9);
}

TEST_F(ProfileTest, TheBufferSizeCutsTheValue) {
    Put("[VRQKT-1500 ABC]\r\nName=0123456789ABCDEFGHIJ\r\n");
    std::wstring out;
    // Of the 20 characters, 15 fit beside the terminator in a size of 16, and the result is the
    // count copied.
    EXPECT_EQ(GetPrivateProfileString(L"VRQKT-1500 ABC", L"Name", L"", out, 16, m_ini), 15u);
    EXPECT_EQ(out, L"0123456789ABCDE");
    // Size 0 must also clear the 15 characters left in out by the call before.
    EXPECT_EQ(GetPrivateProfileString(L"VRQKT-1500 ABC", L"Name", L"", out, 0, m_ini), 0u);
    EXPECT_EQ(out, L"");
    // The default is trimmed on both sides like a stored value: 8 characters go in and 4 come out.
    EXPECT_EQ(GetPrivateProfileString(L"Missing", L"Name", L"  dflt  ", out, 128, m_ini), 4u);
    EXPECT_EQ(out, L"dflt");
}

TEST_F(ProfileTest, TheFirstWriteCreatesAUtf8FileWithCrlf) {
    ASSERT_TRUE(WritePrivateProfileString(L"VRQKT-4300 0001", L"Name", L"ラインA", m_ini));
    ASSERT_TRUE(WritePrivateProfileString(L"USB_IO_PaperInfoXQ", L"FeedAdjust", L"-15", m_ini));
    // This key belongs to the section written first, so it has to land before the second section's
    // head and not at the end of the file.
    ASSERT_TRUE(WritePrivateProfileString(L"VRQKT-4300 0001", L"Color", L"8", m_ini));
    EXPECT_EQ(Bytes(),
              "[VRQKT-4300 0001]\r\nName=\xe3\x83\xa9\xe3\x82\xa4\xe3\x83\xb3"
              "A\r\nColor=8\r\n"
              "[USB_IO_PaperInfoXQ]\r\nFeedAdjust=-15\r\n");
    EXPECT_EQ(GetPrivateProfileInt(L"usb_io_paperinfoxq", L"feedadjust", 0, m_ini), -15);
    // A missing parent folder is not created; the write fails.
    EXPECT_FALSE(WritePrivateProfileString(L"S", L"K", L"V", m_dir / "no-folder" / "x.ini"));
}

TEST_F(ProfileTest, WritesKeepEveryOtherLineAndConvertAWindowsFile) {
    Put(Utf16File(kWindowsFile));
    // The replaced line takes the caller's spelling of the key and drops the blanks around the
    // equals sign. Only the first of the two sections with this name changes.
    ASSERT_TRUE(WritePrivateProfileString(L"vrqkt-4100 12345678", L"name", L"New", m_ini));
    ASSERT_TRUE(WritePrivateProfileString(L"USB_IO_PaperInfo_1", L"Added", L"1", m_ini));
    // A null value removes the key's line, whereas an empty string would leave "Empty=" in place.
    ASSERT_TRUE(WritePrivateProfileString(L"VRQKT-4100 12345678", L"Empty", std::nullopt, m_ini));
    EXPECT_EQ(Bytes(),
              "; written on Windows\r\n"
              "[VRQKT-4100 12345678]\r\n"
              "name=New\r\n"
              "Quoted=\"  spaced  \"\r\n"
              "Single='x'\r\n"
              "Inline=value ; not a comment\r\n"
              ";Name=commented out\r\n"
              "Number=  -42\r\n"
              "\r\n"
              "[ usb_io_paperinfo_1 ]\r\n"
              "PaperName=Vinyl\r\n"
              "Added=1\r\n"
              "[VRQKT-4100 12345678]\r\n"
              "Name=second section of the same name\r\n");

    // A null key removes the section with its head and all its keys; the neighbouring sections
    // stay.
    ASSERT_TRUE(WritePrivateProfileString(L"USB_IO_PaperInfo_1", std::nullopt, std::nullopt, m_ini));
    EXPECT_EQ(Get(L"USB_IO_PaperInfo_1", L"PaperName"), L"<default>");
    EXPECT_EQ(Get(L"VRQKT-4100 12345678", L"Number"), L"-42");
    // Removing what is not there changes nothing and succeeds.
    const std::string before = Bytes();
    EXPECT_TRUE(WritePrivateProfileString(L"Absent", L"Key", std::nullopt, m_ini));
    EXPECT_TRUE(WritePrivateProfileString(L"Absent", std::nullopt, std::nullopt, m_ini));
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ProfileTest, TextThatWouldWriteOtherLinesIsRefusedAndTheFileKept) {
    Put("[VRQKT-2200 Z1]\r\nName=Old\r\n");
    const std::string before = Bytes();
    // Each text would be read back as something else: a line break starts a new line or even a new
    // section, an equals sign ends the key early, a leading bracket or semicolon turns the key
    // into a head or a comment, and empty names cannot be found again.
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* value;
    } cases[] = {
        {L"VRQKT-2200 Z1", L"Name", L"x\r\n[Other]\r\nName=y"},
        {L"VRQKT-2200 Z1", L"Name", L"x\ny"},
        {L"VRQKT-2200 Z1", L"Na=me", L"x"},
        {L"VRQKT-2200 Z1", L"[Name", L"x"},
        {L"VRQKT-2200 Z1", L";Name", L"x"},
        {L"VRQKT-2200 Z1", L"", L"x"},
        {L"Bad]Section", L"Name", L"x"},
        {L"Bad\nSection", L"Name", L"x"},
        {L"", L"Name", L"x"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, m_ini)) << c.key;
    EXPECT_EQ(Bytes(), before);
}

TEST_F(ProfileTest, AFileThatCannotBeReadExactlyIsNeverRewritten) {
    // A UTF-16 file with a lone surrogate: readable with a replacement character, but a rewrite would
    // change bytes the writer did not ask to change.
    std::string broken = Utf16File(L"[S]\r\nA=1\r\nB=");
    // The length is given because the literal starts with a zero byte. Low byte first, 00 D8 is
    // U+D800, the first half of a pair whose second half never follows.
    broken += std::string("\x00\xD8", 2);
    // Drops the mark that Utf16File puts in front, which would otherwise land in the middle of the
    // file.
    broken += Utf16File(L"\r\n").substr(2);
    Put(broken);
    EXPECT_EQ(Get(L"S", L"A"), L"1");
    EXPECT_FALSE(WritePrivateProfileString(L"S", L"A", L"2", m_ini));
    EXPECT_EQ(Bytes(), broken);

    std::filesystem::create_directory(m_dir / "folder.ini");
    EXPECT_FALSE(WritePrivateProfileString(L"S", L"A", L"2", m_dir / "folder.ini"));
    EXPECT_EQ(Get(L"S", L"A"), L"1");
}

TEST_F(ProfileTest, TwoProcessesWritingOneFileAtOnceLoseNothing) {
    // Every write rewrites the shared file, so a writer working from a stale copy would drop keys
    // of the other sections. Three writers with 60 keys each must leave 180.
    constexpr int kCount = 60;
    CProcess a, b;
    ASSERT_TRUE(a.Start(PROFILE_TEST_HELPER, {"write", m_ini.string(), "A", std::to_string(kCount)}));
    ASSERT_TRUE(b.Start(PROFILE_TEST_HELPER, {"write", m_ini.string(), "B", std::to_string(kCount)}));
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(WritePrivateProfileString(L"C", L"Key" + std::to_wstring(i), std::to_wstring(i), m_ini));
    int codeA = -1, codeB = -1;
    ASSERT_TRUE(a.Wait(60000, &codeA));
    ASSERT_TRUE(b.Wait(60000, &codeB));
    EXPECT_EQ(codeA, 0);
    EXPECT_EQ(codeB, 0);
    // The default of -1 is no written value, so a lost key cannot pass as a found one.
    for (const wchar_t* section : {L"A", L"B", L"C"})
        for (int i = 0; i < kCount; ++i)
            ASSERT_EQ(GetPrivateProfileInt(section, L"Key" + std::to_wstring(i), -1, m_ini), i)
                << section << i;
}

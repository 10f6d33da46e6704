#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/profile/PrivateProfile.h"
#include "platform/profile/ProfileFile.h"

namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orvinib-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_ini = m_dir / "Media.ini";
        std::filesystem::create_directory(m_dir / "run");
        std::filesystem::permissions(m_dir / "run", std::filesystem::perms::owner_all);
        ::setenv("ORVANT_RUNTIME_DIR", (m_dir / "run").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("ORVANT_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    void Put(const std::string& bytes) { std::ofstream(m_ini, std::ios::binary) << bytes; }
    std::string Bytes() const {
        std::ifstream in(m_ini, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static std::wstring Get(const CProfileFile& f, std::wstring_view section, std::wstring_view key) {
        std::wstring out;
        f.GetString(section, key, L"<default>", out, 128);
        return out;
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_ini;
};

}  // namespace

TEST_F(ProfileFileTest, WritesAreReadBackAtOnceAndReachTheFileOnlyOnSave) {
    Put("; media\n[A]\nx = 1\n\n[B]\ny=2\n");
    CProfileFile f(m_ini);
    ASSERT_TRUE(f.Load());
    EXPECT_TRUE(f.WriteString(L"a", L"X", L"5"));
    EXPECT_TRUE(f.WriteString(L"A", L"z", L"'q'"));
    EXPECT_TRUE(f.WriteString(L"B", std::nullopt, std::nullopt));
    EXPECT_TRUE(f.WriteString(L"C", L"w", L"7"));
    EXPECT_FALSE(f.WriteString(L"C", L"bad\nkey", L"1"));
    EXPECT_EQ(Get(f, L"A", L"x"), L"5");
    EXPECT_EQ(Get(f, L"A", L"Z"), L"q");
    EXPECT_EQ(Get(f, L"B", L"y"), L"<default>");
    EXPECT_EQ(f.GetInt(L"C", L"w", -1), 7);
    EXPECT_EQ(Bytes(), "; media\n[A]\nx = 1\n\n[B]\ny=2\n");

    ASSERT_TRUE(f.Save());
    EXPECT_FALSE(f.HasChanges());
    // The same bytes as the single calls give, key by key.
    const std::string batch = Bytes();
    Put("; media\n[A]\nx = 1\n\n[B]\ny=2\n");
    ASSERT_TRUE(WritePrivateProfileString(L"a", L"X", L"5", m_ini));
    ASSERT_TRUE(WritePrivateProfileString(L"A", L"z", L"'q'", m_ini));
    ASSERT_TRUE(WritePrivateProfileString(L"B", std::nullopt, std::nullopt, m_ini));
    ASSERT_TRUE(WritePrivateProfileString(L"C", L"w", L"7", m_ini));
    EXPECT_EQ(batch, Bytes());
    EXPECT_EQ(batch, "; media\r\n[A]\r\nX=5\r\nz='q'\r\n\r\n[C]\r\nw=7\r\n");
}

TEST_F(ProfileFileTest, ASaveKeepsWhatAnotherWriterChangedSinceTheLoad) {
    Put("[S]\r\nA=1\r\n");
    CProfileFile f(m_ini);
    ASSERT_TRUE(f.Load());
    ASSERT_TRUE(f.WriteString(L"S", L"B", L"2"));
    ASSERT_TRUE(f.WriteString(L"S", L"Gone", std::nullopt));  // not there when loaded
    // Another instance adds a key and the key this batch removes.
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"C", L"3", m_ini));
    ASSERT_TRUE(WritePrivateProfileString(L"S", L"Gone", L"x", m_ini));
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(Bytes(), "[S]\r\nA=1\r\nC=3\r\nB=2\r\n");
    EXPECT_EQ(Get(f, L"S", L"C"), L"3");
}

TEST_F(ProfileFileTest, AFailedSaveLeavesTheFileWholeAndKeepsTheChanges) {
    Put("[S]\r\nA=1\r\n");
    CProfileFile f(m_ini);
    ASSERT_TRUE(f.Load());
    ASSERT_TRUE(f.WriteString(L"S", L"A", L"2"));
    // Meanwhile the file became one that cannot be rewritten exactly (UTF-16 with a lone surrogate).
    const std::string broken("\xFF\xFE[\0S\0]\0\r\0\n\0A\0=\0\x00\xD8\r\0\n\0", 22);
    Put(broken);
    EXPECT_FALSE(f.Save());
    EXPECT_EQ(Bytes(), broken);
    EXPECT_TRUE(f.HasChanges());
    Put("[S]\r\nA=1\r\nB=0\r\n");
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(Bytes(), "[S]\r\nA=2\r\nB=0\r\n");

    // A folder that does not exist: nothing is made.
    CProfileFile lost(m_dir / "missing" / "Media.ini");
    ASSERT_TRUE(lost.Load());
    ASSERT_TRUE(lost.WriteString(L"S", L"A", L"1"));
    EXPECT_FALSE(lost.Save());
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing"));

    // A folder in the file's place cannot be read: reads give their defaults.
    std::filesystem::create_directory(m_dir / "folder.ini");
    CProfileFile folder(m_dir / "folder.ini");
    EXPECT_FALSE(folder.Load());
    EXPECT_EQ(Get(folder, L"S", L"A"), L"<default>");
}

// Found by fuzzing: a second byte-order mark after the first started the first line, so that line
// was no section head when read, and after a save (as UTF-8) the mark read as a mark and the same
// line became one: the saved value was no longer the one read back.
TEST_F(ProfileFileTest, ARepeatedByteOrderMarkIsNoPartOfTheFirstLine) {
    for (const std::string& mark :
         {std::string("\xFF\xFE\xFF\xFE"), std::string("\xEF\xBB\xBF\xEF\xBB\xBF")}) {
        const std::string text = "[Paper]\r\nName=PPER\r\n";
        std::string file = mark;
        if (mark[0] == '\xFF') {
            for (char c : text) file += std::string{c, '\0'};
        } else {
            file += text;
        }
        Put(file);
        CProfileFile ini(m_ini);
        ASSERT_TRUE(ini.Load());
        EXPECT_EQ(Get(ini, L"Paper", L"Name"), L"PPER");
        ASSERT_TRUE(ini.WriteString(L"Paper", std::wstring_view(L"Name"), std::wstring_view(L"FUZZ")));
        ASSERT_TRUE(ini.Save(false));
        CProfileFile back(m_ini);
        ASSERT_TRUE(back.Load());
        EXPECT_EQ(Get(back, L"Paper", L"Name"), L"FUZZ");
    }
}

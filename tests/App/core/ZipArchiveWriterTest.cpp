/*
 * Builds archives from small folder trees in a temporary directory and checks them with
 * independent readers, Python's zipfile and unzip, so the writer is not judged by its own code.
 * The archive tests follow one order: set password and extensions, Open, add folders or buffers,
 * then Close to finish or Abandon to give up. They compare the entry names, the bytes that come
 * back, and what is left on disk beside the archive. Two tests need no files: one asks which names
 * the writer would include, the other checks how text is turned into path names and UTF-8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/PathText.h"
#include "core/ZipArchiveWriter.h"

namespace fs = std::filesystem;

namespace {

class ZipTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep runs that go on at the same time apart. A folder
        // left by an earlier failed run under the same id is cleared first.
        dir = fs::temp_directory_path() /
              (std::string("orvant-zip-") + info->name() + "-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // A failed test leaves its files in place so that the archive can be looked at.
        if (!HasFailure()) fs::remove_all(dir);
    }

    void Write(const fs::path& p, const std::string& bytes) {
        // Creates the missing parent folders first, since an output stream does not create them
        // and would write nothing.
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // Entry names of an archive, sorted, one per line, as Python's zipfile reads them; also tests the
    // archive's integrity (testzip) with the given password.
    std::string Entries(const fs::path& zip, const std::string& password = "") {
        fs::path out = dir / "entries.txt";
        // An empty password becomes None for Python, meaning no password. Error output goes into
        // the same file, so a Python error appears in the compared text. The paths are only put in
        // single quotes, so they must not contain one themselves.
        std::string cmd =
            "python3 -c \"import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
            "z.setpassword(sys.argv[2].encode() or None); "
            "bad=z.testzip(); print('BAD' if bad else 'OK'); "
            "[print(n) for n in sorted(z.namelist())]\" '" +
            zip.string() + "' '" + password + "' > '" + out.string() + "' 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(out);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir;
};

TEST_F(ZipTest, FolderTreeKeepsOnlyListedExtensionsUnderSlashNames) {
    fs::path logs = dir / "LOG" / "VRQKT-2200" / "AB123456";
    Write(logs / "OV_MAINTE.CSV", "a,b\n");
    Write(logs / "OV_ERROR.BIN", std::string(5000, '\x7f'));
    Write(logs / "report.pdf", "%PDF-1.4");
    Write(logs / "REPORT2.PDF", "%PDF-1.4");
    Write(logs / "notes.txt", "x");
    Write(logs / "NOEXT", "x");
    Write(logs / "sub" / "deep.CSV", "1\n");

    ZipArchiveWriter zip;
    // Adds to the extensions the writer already takes: .CSV and .BIN files go in below without
    // being named here. The comparison is case-sensitive, which is why report.pdf is expected and
    // REPORT2.PDF is not.
    zip.AddExtension(".pdf");
    fs::path archive = dir / "out.zip";
    ASSERT_TRUE(zip.Open(orvn::FromUtf8(archive.string())));
    ASSERT_TRUE(zip.AddFolder(orvn::FromUtf8(logs.string())));
    ASSERT_TRUE(zip.Close());

    // Names start at the added folder itself, not at LOG above it, and folders get entries of
    // their own that end in a slash. notes.txt and NOEXT are left out without making AddFolder
    // fail.
    EXPECT_EQ(Entries(archive),
              "OK\n"
              "AB123456/\n"
              "AB123456/OV_ERROR.BIN\n"
              "AB123456/OV_MAINTE.CSV\n"
              "AB123456/report.pdf\n"
              "AB123456/sub/\n"
              "AB123456/sub/deep.CSV\n");
    // A second reader checks the same file, as one tool may accept what another rejects.
    std::string cmd = "unzip -tq '" + archive.string() + "' > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_FALSE(fs::exists(dir / "out.zip.part"));
}

TEST_F(ZipTest, PasswordEncryptsBuffersAndFiles) {
    fs::path logs = dir / "S1";
    Write(logs / "A.CSV", "hello");
    ZipArchiveWriter zip;
    // Set before Open and the first entry, so that the folder's files and the buffer are both
    // encrypted.
    zip.SetPassword("s3cret");
    fs::path archive = dir / "p.zip";
    ASSERT_TRUE(zip.Open(orvn::FromUtf8(archive.string())));
    ASSERT_TRUE(zip.AddFolder(orvn::FromUtf8(logs.string())));
    std::string job(70000, '\x01');
    // The buffer lands under the folder name given, as S1/CLICKCHARGEJOB.BIN, beside the entries
    // AddFolder made from disk.
    ASSERT_TRUE(zip.AddBuffer(L"CLICKCHARGEJOB.BIN", "S1", job.data(), job.size()));
    // A name whose extension is not listed is skipped and still answers true; the list below shows
    // that it is not in the archive.
    ASSERT_TRUE(zip.AddBuffer(L"skipped.txt", "S1", "x", 1));
    ASSERT_TRUE(zip.Close());

    EXPECT_EQ(Entries(archive, "s3cret"), "OK\nS1/\nS1/A.CSV\nS1/CLICKCHARGEJOB.BIN\n");
    // Without the password the encrypted entries cannot be read.
    std::string cmd = "unzip -tq -P wrong '" + archive.string() + "' > /dev/null 2>&1";
    EXPECT_NE(std::system(cmd.c_str()), 0);
}

// Files go in piece by piece: one far larger than a piece must come out byte for byte, plain and
// encrypted, as a real reader sees it.
TEST_F(ZipTest, FilesOfManyPiecesRoundTripPlainAndEncrypted) {
    fs::path logs = dir / "BIG";
    // 3 * 1024 * 1024 + 17 = 3145745 bytes; the odd 17 make the file end in the middle of a piece.
    std::string bytes(3 * 1024 * 1024 + 17, '\0');
    uint32_t x = 12345;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A fixed number sequence, wrapping at 32 bits, gives the same bytes on every run. Each
        // third byte is 'A' and the others vary, so the data is neither trivially small when
        // compressed nor pure noise, and lost or swapped pieces show up in the comparison.
        x = x * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(i % 3 ? (x >> 24) : 'A');
    }
    Write(logs / "USAGE.BIN", bytes);
    for (const std::string password : {"", "s3cret"}) {
        ZipArchiveWriter zip;
        zip.SetPassword(password);
        fs::path archive = dir / ("big" + password + ".zip");
        ASSERT_TRUE(zip.Open(orvn::FromUtf8(archive.string())));
        ASSERT_TRUE(zip.AddFolder(orvn::FromUtf8(logs.string())));
        ASSERT_TRUE(zip.Close());
        EXPECT_EQ(Entries(archive, password), "OK\nBIG/\nBIG/USAGE.BIN\n") << password;
        // Both rounds use this name; opening it with 'wb' empties it, so the second round cannot
        // pass on the first one's bytes.
        fs::path out = dir / "extracted.bin";
        std::string cmd =
            "python3 -c \"import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); "
            "z.setpassword(sys.argv[2].encode() or None); "
            "open(sys.argv[3],'wb').write(z.read('BIG/USAGE.BIN'))\" '" +
            archive.string() + "' '" + password + "' '" + out.string() + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(out, std::ios::binary);
        const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not three
        // megabytes of data.
        EXPECT_TRUE(back == bytes) << password << ": " << back.size() << " bytes back of " << bytes.size();
    }
}

TEST_F(ZipTest, MissingFolderFailsAndLeavesNoArchive) {
    fs::path archive = dir / "m.zip";
    // An archive from an earlier save stands at the target name, to show that opening a new one
    // does not touch it yet.
    Write(archive, "earlier archive");
    ZipArchiveWriter zip;
    ASSERT_TRUE(zip.Open(orvn::FromUtf8(archive.string())));
    EXPECT_FALSE(zip.AddFolder(orvn::FromUtf8((dir / "nothing").string())));
    // After a failed add the caller gives up with Abandon and not Close; Close would put the
    // unfinished archive in the place of the earlier one.
    zip.Abandon();
    EXPECT_FALSE(fs::exists(dir / "m.zip.part"));
    std::ifstream in(archive);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, "earlier archive");
}

// Links planted at the archive's name and at "<archive>.part" (the name it was once built under)
// point outside: the save writes through neither, and the archive takes the link's place.
TEST_F(ZipTest, LinksAtTheArchiveOrItsPartNameAreNeverWrittenThrough) {
    fs::path logs = dir / "S1";
    Write(logs / "A.CSV", "hello");
    const fs::path outside = dir / "outside";
    Write(outside / "one", "keep one");
    Write(outside / "two", "keep two");
    const fs::path archive = dir / "out" / "a.zip";
    fs::create_directories(archive.parent_path());
    // The two links lead to different files, so a failure tells which of the names was written
    // through.
    fs::create_symlink(outside / "one", dir / "out" / "a.zip.part");
    fs::create_symlink(outside / "two", archive);

    ZipArchiveWriter zip;
    ASSERT_TRUE(zip.Open(orvn::FromUtf8(archive.string())));
    ASSERT_TRUE(zip.AddFolder(orvn::FromUtf8(logs.string())));
    ASSERT_TRUE(zip.Close());

    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read(outside / "one"), "keep one");
    EXPECT_EQ(read(outside / "two"), "keep two");
    // is_symlink looks at the name itself and does not follow it, so this shows that a regular
    // file now stands where the link was.
    EXPECT_FALSE(fs::is_symlink(archive));
    EXPECT_EQ(Entries(archive), "OK\nS1/\nS1/A.CSV\n");
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(archive.parent_path())) names.push_back(e.path().filename());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.zip", "a.zip.part"}))
        << "the planted link stays, nothing else";
}

// Needs no Open, as the question depends only on the name and the extension list. The dot is
// searched in the last part of the path: S.BIN/noext has none there, while S/.BIN counts as having
// the extension .BIN. In x.BIN.txt only .txt matters.
TEST(ZipIncluded, ExtensionFromLastDotOfTheName) {
    ZipArchiveWriter zip;
    struct Case {
        const char* name;
        bool included;
    } cases[] = {
        {"S/OV_ERROR.BIN", true}, {"S/x.CSV", true}, {"S/x.csv", false}, {"S/x.BIN.txt", false},
        {"S.BIN/noext", false},   {"S/.BIN", true},  {"plain", false},
    };
    for (const auto& c : cases) EXPECT_EQ(zip.IsIncluded(c.name), c.included) << c.name;
}

// The two functions differ in what they promise. The safe form replaces what a path cannot hold
// with "_", so a/b and a_b come out the same. The unique form writes such characters as % and two
// hex digits and also escapes % itself, so different inputs stay different.
TEST(PathText, SafeComponentAndUtf8RoundTrip) {
    struct Case {
        const wchar_t* in;
        const wchar_t* safe;    // a file name to suggest
        const wchar_t* unique;  // a printer's folder
    } cases[] = {
        {L"VRQKT-2200", L"VRQKT-2200", L"VRQKT-2200"},
        {L"AB123456", L"AB123456", L"AB123456"},
        {L"_", L"_", L"_"},
        {L"..", L"_", L"%2E%2E"},
        {L".", L"_", L"%2E"},
        {L"", L"_", L"%"},
        {L"/", L"_", L"%2F"},
        {L"a/b", L"a_b", L"a%2Fb"},
        {L"a\\b", L"a_b", L"a%5Cb"},
        {L"A\x01"
         L"B",
         L"A_B", L"A%01B"},
        {L"50%", L"50%", L"50%25"},
        {L"..x", L"..x", L"..x"},
        {L"日本", L"日本", L"日本"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orvn::SafePathComponent(c.in), c.safe) << orvn::ToUtf8(c.in);
        EXPECT_EQ(orvn::UniquePathComponent(c.in), c.unique) << orvn::ToUtf8(c.in);
    }
    // Two printers whose serials differ never share a log folder.
    const std::vector<std::wstring> serials = {L"..",  L".",   L"/",    L"_",     L"",    L"%",
                                               L"a_b", L"a/b", L"a:b",  L"a%2Fb", L"%2E", L"%2E%2E",
                                               L"%2F", L"..x", L"\x7F", L"?"};
    // Maps each folder name to the serial that produced it. A second serial with the same folder
    // name is not inserted, and the message names both. The list holds pairs that a simple scheme
    // would merge, such as "/" (%2F) and "%2F" (%252F), or the empty serial (%) and "%" (%25).
    std::map<std::wstring, std::wstring> seen;
    for (const auto& serial : serials) {
        const auto [it, fresh] = seen.emplace(orvn::UniquePathComponent(serial), serial);
        EXPECT_TRUE(fresh) << orvn::ToUtf8(serial) << " and " << orvn::ToUtf8(it->second) << " share "
                           << orvn::ToUtf8(it->first);
    }
    // Holds characters of two, three and four UTF-8 bytes; the last one lies above U+FFFF.
    std::wstring text = L"PAVO（6color）ü\U0001F600";
    EXPECT_EQ(orvn::FromUtf8(orvn::ToUtf8(text)), text);
    // The byte FF never occurs in UTF-8. It becomes the replacement character U+FFFD and reading
    // goes on with the "a". The literal is split because "\xffa" would be read as one longer hex
    // escape.
    EXPECT_EQ(orvn::FromUtf8("\xff"
                             "a"),
              L"\xFFFD"
              L"a");
}

}  // namespace

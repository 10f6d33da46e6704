/*
 * Exercises files, folders and the program's own path on the real file system, in a folder
 * TempFolderTest makes afresh for each test that uses it. Results are read back through the
 * standard library rather than the class under test, so a wrong answer from that class cannot hide
 * a wrong file. The write lock is contended between two objects in one process, so the order of
 * Open and Close decides each result.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "platform/sys/AtomicFile.h"
#include "platform/sys/DenyWriteFile.h"
#include "platform/sys/Folder.h"
#include "platform/sys/Module.h"

using SysAtomicFile = TempFolderTest;
using SysDenyWriteFile = TempFolderTest;

namespace {

std::string Contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Counts direct children only, so run/ is one entry whatever it holds.
size_t Entries(const std::filesystem::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

}  // namespace

TEST_F(SysAtomicFile, TheTargetChangesOnlyOnCommitAndKeepsItsRights) {
    const auto target = m_dir / "settings.ini";
    std::ofstream(target) << "old";
    ::chmod(target.c_str(), 0640);
    {
        CAtomicFile f;
        ASSERT_TRUE(f.Open(target));
        ASSERT_TRUE(f.Write("new contents"));
        // The write has succeeded by now, so the old text shows that the bytes went somewhere
        // other than the target.
        EXPECT_EQ(Contents(target), "old");
        ASSERT_TRUE(f.Commit()) << f.GetLastErrorText();
    }
    EXPECT_EQ(Contents(target), "new contents");
    struct stat st {};
    ::stat(target.c_str(), &st);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    {
        CAtomicFile f;
        ASSERT_TRUE(f.Open(target));
        ASSERT_TRUE(f.Write("abandoned"));
    }  // no commit
    EXPECT_EQ(Contents(target), "new contents");
    EXPECT_EQ(Entries(m_dir), 2u) << "no temporary file is left (run/ and the target)";
}

TEST_F(SysAtomicFile, AWriterThatOpensByNameWritesTheTemporaryFile) {
    const auto target = m_dir / "LOG.ZIP";
    CAtomicFile f;
    ASSERT_TRUE(f.Open(target));
    // A rename can replace a file only within one file system, which a temporary file beside its
    // target ensures.
    EXPECT_EQ(f.GetTempPath().parent_path(), m_dir);
    // Bypasses f.Write, as a library that only accepts a file name would; Commit has to publish
    // whatever is at that path.
    std::ofstream(f.GetTempPath(), std::ios::binary | std::ios::trunc) << "zip bytes";
    EXPECT_FALSE(std::filesystem::exists(target));
    ASSERT_TRUE(f.Commit());
    EXPECT_EQ(Contents(target), "zip bytes");
}

TEST_F(SysAtomicFile, AMissingFolderFailsWithAReasonAndCreatesNothing) {
    std::string error;
    EXPECT_FALSE(CAtomicFile::WriteWhole(m_dir / "no" / "such" / "file", "x", &error));
    EXPECT_NE(error.find("no/such"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(m_dir / "no"));
    CAtomicFile f;
    // Nothing was opened, so there is nothing to commit.
    EXPECT_FALSE(f.Commit());
}

TEST_F(SysDenyWriteFile, ASecondWriterIsDeniedAndTheFileKeptReadersAreNot) {
    const auto log = m_dir / "TRACELOG.LOG";
    std::ofstream(log) << "line 1\n";
    CDenyWriteFile first;
    ASSERT_TRUE(first.Open(log, CDenyWriteFile::Mode::OpenAlways));
    ASSERT_TRUE(first.SeekToEnd());
    ASSERT_TRUE(first.Write("line 2\n", 7));

    CDenyWriteFile second;
    // CreateAlways empties the file once granted, so the denial has to come before any truncation.
    EXPECT_FALSE(second.Open(log, CDenyWriteFile::Mode::CreateAlways));
    EXPECT_TRUE(second.IsSharingViolation());
    EXPECT_EQ(Contents(log), "line 1\nline 2\n") << "the denied open truncated nothing";

    first.Close();
    // The object whose open was denied can be used again, and this time the file is emptied.
    ASSERT_TRUE(second.Open(log, CDenyWriteFile::Mode::CreateAlways));
    EXPECT_EQ(Contents(log), "");
    CDenyWriteFile missing;
    EXPECT_FALSE(missing.Open(m_dir / "absent", CDenyWriteFile::Mode::OpenExisting));
    // Only a lock held elsewhere counts as a sharing violation; a missing file must stay
    // distinguishable from it.
    EXPECT_FALSE(missing.IsSharingViolation());
}

using SysFolder = TempFolderTest;

TEST_F(SysFolder, AFolderIsMadeOnceAndAnythingElseInItsPlaceRefused) {
    namespace fs = std::filesystem;
    const fs::path made = m_dir / "made";
    EXPECT_TRUE(EnsureFolder(made.string()));
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_TRUE(EnsureFolder(made.string()));  // there already

    fs::create_directory_symlink(made, m_dir / "link");
    // A link that leads to a folder is accepted as that folder.
    EXPECT_TRUE(EnsureFolder((m_dir / "link").string()));

    std::ofstream(m_dir / "file") << "x";
    EXPECT_FALSE(EnsureFolder((m_dir / "file").string()));
    EXPECT_FALSE(EnsureFolder((m_dir / "missing" / "deeper").string()));  // one level at a time
    EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

TEST(SysModule, TheProgramFileIsThisTest) {
    const auto path = GetModuleFileName();
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename(), "platform_sys_test");
}

/*
 * Checks encryption that depends on a key file and on extra entropy, using real key files in a
 * temporary folder. ORVANT_PROTECT_KEY names the key file, and changing it between calls lets one
 * process act as several machines. The tests follow the key from its creation on first use,
 * through blobs that must not open, to key files that are missing, of the wrong size, too widely
 * readable or no regular file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/protect/DataProtection.h"

namespace {

class ProtectTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/orvprot-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        // The folder "here" does not exist yet; the first protection has to create it together
        // with the key.
        UseKey(m_dir / "here" / "machine.key");
    }
    void TearDown() override {
        ::unsetenv("ORVANT_PROTECT_KEY");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    void UseKey(const std::filesystem::path& p) { ::setenv("ORVANT_PROTECT_KEY", p.c_str(), 1); }

    std::filesystem::path m_dir;
};

// The wide text "QV-TRELLIS" with its terminator, as UTF-16LE bytes.
std::vector<uint8_t> Entropy() {
    std::vector<uint8_t> e;
    for (char c : std::string("QV-TRELLIS")) {
        e.push_back(static_cast<uint8_t>(c));
        e.push_back(0);
    }
    // The terminator is part of the entropy: ten characters and the terminator make 22 bytes.
    e.push_back(0);
    e.push_back(0);
    return e;
}

// The text "pw" with its terminator in UTF-16LE, six bytes.
std::vector<uint8_t> Secret() { return {'p', 0, 'w', 0, 0, 0}; }

}  // namespace

TEST_F(ProtectTest, RoundTripCreatesAPrivateKeyOnFirstUse) {
    const auto keyPath = m_dir / "here" / "machine.key";
    std::vector<uint8_t> blob, back;
    ASSERT_TRUE(CryptProtectData(Secret(), Entropy(), blob));
    EXPECT_NE(blob, Secret());
    ASSERT_TRUE(CryptUnprotectData(blob, Entropy(), back));
    EXPECT_EQ(back, Secret());

    struct stat st {};
    ASSERT_EQ(::stat(keyPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);

    // Two protections of the same text differ; both open.
    std::vector<uint8_t> blob2;
    ASSERT_TRUE(CryptProtectData(Secret(), Entropy(), blob2));
    EXPECT_NE(blob, blob2);
    ASSERT_TRUE(CryptUnprotectData(blob2, Entropy(), back));

    // No entropy and no data work as well.
    ASSERT_TRUE(CryptProtectData({}, {}, blob));
    // The vector still holds the secret from the call above, so finding it empty shows that the
    // result replaced it.
    ASSERT_TRUE(CryptUnprotectData(blob, {}, back));
    EXPECT_TRUE(back.empty());
}

TEST_F(ProtectTest, ForeignTamperedOrMisusedBlobsReadAsEmpty) {
    std::vector<uint8_t> blob, back;
    ASSERT_TRUE(CryptProtectData(Secret(), Entropy(), blob));

    struct Case {
        const char* what;
        std::vector<uint8_t> blob;
        std::vector<uint8_t> entropy;
    };
    std::vector<Case> cases;
    cases.push_back({"other entropy", blob, {1, 2, 3}});
    cases.push_back({"no entropy", blob, {}});
    // Flips one bit in the first, the sixth and the last byte; a change at any of these places has
    // to be noticed.
    for (size_t i : {size_t{0}, size_t{5}, blob.size() - 1}) {
        auto t = blob;
        t[i] ^= 0x01;
        cases.push_back({"flipped byte", t, Entropy()});
    }
    cases.push_back({"truncated", std::vector<uint8_t>(blob.begin(), blob.end() - 1), Entropy()});
    cases.push_back({"head only", std::vector<uint8_t>(blob.begin(), blob.begin() + 20), Entropy()});
    cases.push_back({"empty", {}, Entropy()});
    for (const auto& c : cases) {
        // Starts from a non-empty vector, so the check below proves that a failed call clears it.
        back = {9};
        EXPECT_FALSE(CryptUnprotectData(c.blob, c.entropy, back)) << c.what;
        EXPECT_TRUE(back.empty()) << c.what;
    }

    // The same blob on another machine, whose key is another one.
    UseKey(m_dir / "elsewhere" / "machine.key");
    std::vector<uint8_t> other;
    ASSERT_TRUE(CryptProtectData(Secret(), Entropy(), other));  // that machine has its own key now
    EXPECT_FALSE(CryptUnprotectData(blob, Entropy(), back));
    // Going back to the first path opens the first blob again, so the key has to follow the
    // variable and not stay the one loaded last.
    UseKey(m_dir / "here" / "machine.key");
    EXPECT_TRUE(CryptUnprotectData(blob, Entropy(), back));
    EXPECT_FALSE(CryptUnprotectData(other, Entropy(), back));
}

TEST_F(ProtectTest, UnprotectNeverCreatesAKeyAndAnUnusableKeyIsRefused) {
    std::vector<uint8_t> blob, back;
    ASSERT_TRUE(CryptProtectData(Secret(), Entropy(), blob));
    // A newly made key could never open an existing blob, so unprotecting must fail without
    // creating even the folder.
    UseKey(m_dir / "none" / "machine.key");
    EXPECT_FALSE(CryptUnprotectData(blob, Entropy(), back));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "none"));

    // A key file of the wrong size is not used, nor replaced.
    std::filesystem::create_directories(m_dir / "short");
    const auto shortKey = m_dir / "short" / "machine.key";
    std::ofstream(shortKey, std::ios::binary) << "short";
    UseKey(shortKey);
    // The blob still holds the earlier result here; a failed protection has to clear it.
    EXPECT_FALSE(CryptProtectData(Secret(), Entropy(), blob));
    EXPECT_TRUE(blob.empty());
    EXPECT_EQ(std::filesystem::file_size(shortKey), 5u);
}

TEST_F(ProtectTest, AKeyOthersCanReadIsMadeOwnerOnlyAndAFifoNeverBlocks) {
    const auto key = m_dir / "open" / "machine.key";
    UseKey(key);
    std::vector<uint8_t> blob, back;
    ASSERT_TRUE(CryptProtectData(Secret(), Entropy(), blob));
    for (auto mode : {0644, 0666}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(key.c_str(), static_cast<mode_t>(mode)), 0);
        // Unprotecting succeeds with the too open key and tightens its mode in the same call. The
        // next round loosens it again.
        EXPECT_TRUE(CryptUnprotectData(blob, Entropy(), back));
        struct stat st {};
        ASSERT_EQ(::stat(key.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }

    // a FIFO in the key's place: refused at once, in a child so a hang shows as a failure
    const auto fifo = m_dir / "fifo" / "machine.key";
    std::filesystem::create_directories(fifo.parent_path());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    UseKey(fifo);
    const pid_t child = ::fork();
    // _exit ends the child without running the fixture's TearDown, which would delete the folder
    // under the parent. Exit code 0 means the FIFO was refused.
    if (child == 0) _exit(CryptUnprotectData(blob, Entropy(), back) ? 1 : 0);
    int status = -1;
    // Polls for up to 100 times 50 ms, about five seconds, and stops once the child has been
    // reaped.
    for (int i = 0; i < 100 && ::waitpid(child, &status, WNOHANG) == 0; ++i) ::usleep(50000);
    // Returns 0 only while the child still runs. If the loop has already reaped it, the call gives
    // -1 and leaves the status as it was for the check below.
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "reading a FIFO key blocked";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

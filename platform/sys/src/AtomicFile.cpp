/*
 * Replaces a file as a whole: the new content goes to a temporary file in the target's own folder,
 * and a rename then puts it in the target's place, so that a reader finds either the old content
 * or the new. Open, Write and Commit run in that order. A failed write is remembered, and Commit
 * then drops the temporary file instead of renaming it. Discard, which the destructor runs too,
 * removes whatever was not committed.
 */
#include "platform/sys/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace {

// One generator per thread needs no lock. The size of `digits` counts the closing zero byte, hence
// the -1.
std::string RandomSuffix() {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string s;
    for (int i = 0; i < 8; ++i) s += digits[rng() % (sizeof digits - 1)];
    return s;
}

// A rename is on disk only once its folder is. A bare file name has an empty parent path, which
// stands for the current folder.
bool SyncFolder(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

int CreateFreshFileBeside(const std::filesystem::path& target, const char* suffix, int flags,
                          std::filesystem::path& fresh) {
    const std::filesystem::path dir = target.parent_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Target "a/b.txt" with suffix ".tmp" gives "a/.b.txt.", eight random characters and
        // ".tmp". O_EXCL refuses a name already in use, and only that failure leads to another
        // try.
        fresh = dir / ("." + target.filename().string() + "." + RandomSuffix() + suffix);
        // 0666 lets the umask decide the rights of a new file, as for any file the program creates.
        const int fd = ::open(fresh.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::Fail(const char* what) {
    m_strError = std::string(what) + " " + m_tempPath.string() + ": " + std::strerror(errno);
    m_bFailed = true;
    return false;
}

bool CAtomicFile::Open(const std::filesystem::path& target) {
    Discard();
    m_strError.clear();
    m_bFailed = false;
    if (target.empty() || !target.has_filename()) {
        m_strError = "no file name in \"" + target.string() + "\"";
        return false;
    }
    m_target = target;
    m_fd = CreateFreshFileBeside(target, ".tmp", O_WRONLY, m_tempPath);
    if (m_fd < 0) {
        Fail("cannot create");
        m_tempPath.clear();
        return false;
    }
    struct stat st {};
    // The new file takes over the permission bits of the one it replaces; otherwise each save
    // would reset them to the umask's defaults.
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(m_fd, st.st_mode & 07777);
    return true;
}

bool CAtomicFile::Write(const void* data, size_t len) {
    if (m_fd < 0 || m_bFailed) return false;
    const char* p = static_cast<const char*>(data);
    while (len > 0) {
        const ssize_t n = ::write(m_fd, p, len);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail("cannot write");
        }
        // A write may take fewer bytes than asked, so the loop goes on with the rest.
        p += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

bool CAtomicFile::Commit(bool bFlushToDisk) {
    // Reached after a failed Open, whose error text is kept, or when nothing is open.
    if (m_tempPath.empty()) {
        if (m_strError.empty()) m_strError = "no file open";
        return false;
    }
    if (m_bFailed) {
        Discard();
        return false;
    }
    // A writer that opened the temporary file by name wrote to the same file; flush it through a fresh
    // descriptor so its data is on disk too.
    const int fd = ::open(m_tempPath.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && (!bFlushToDisk || ::fsync(fd) == 0);
    if (fd >= 0) ::close(fd);
    if (!synced) {
        Fail("cannot flush");
        Discard();
        return false;
    }
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (::rename(m_tempPath.c_str(), m_target.c_str()) != 0) {
        m_strError = "cannot replace " + m_target.string() + ": " + std::strerror(errno);
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
        return false;
    }
    m_tempPath.clear();
    // The target is already replaced here, so the outcome of the folder sync does not change the
    // result.
    if (bFlushToDisk) SyncFolder(m_target.parent_path());
    return true;
}

void CAtomicFile::Discard() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_tempPath.empty()) ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
}

bool CAtomicFile::WriteWhole(const std::filesystem::path& target, std::string_view data, std::string* error,
                             bool bFlushToDisk) {
    CAtomicFile f;
    const bool ok = f.Open(target) && f.Write(data) && f.Commit(bFlushToDisk);
    if (!ok && error) *error = f.GetLastErrorText();
    return ok;
}

/*
 * Holds a file open for writing under an exclusive flock, so a second writer that uses the same
 * lock is turned away until the first closes. The lock is advisory and does not stop a program
 * that never asks for it. Write, SeekToEnd and Flush fail until Open has succeeded.
 */
#include "platform/sys/DenyWriteFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CDenyWriteFile::~CDenyWriteFile() { Close(); }

bool CDenyWriteFile::Open(const std::filesystem::path& path, Mode mode) {
    Close();
    m_bSharingViolation = false;
    m_strError.clear();
    // never through a link: a link planted at a trace file's fixed name would aim the write elsewhere
    int flags = O_WRONLY | O_CLOEXEC | O_NOFOLLOW;
    if (mode != Mode::OpenExisting) flags |= O_CREAT;
    // Truncation waits until the lock is ours: a denied open must not touch the other writer's file.
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        m_strError = "cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // LOCK_NB fails at once with EWOULDBLOCK when another holds the lock; other errors are not
        // sharing violations.
        m_bSharingViolation = errno == EWOULDBLOCK;
        m_strError =
            path.string() + (m_bSharingViolation ? " is open for writing elsewhere" : ": cannot lock");
        ::close(fd);
        return false;
    }
    if (mode == Mode::CreateAlways && ::ftruncate(fd, 0) != 0) {
        m_strError = "cannot truncate " + path.string() + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    // Set only after every step succeeded, so a failed Open leaves the object closed.
    m_fd = fd;
    return true;
}

// Writing starts at offset 0 after Open, so a caller that wants to append must come here first.
bool CDenyWriteFile::SeekToEnd() { return m_fd >= 0 && ::lseek(m_fd, 0, SEEK_END) >= 0; }

bool CDenyWriteFile::Write(const void* data, size_t len) {
    if (m_fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    while (len > 0) {
        const ssize_t n = ::write(m_fd, p, len);
        if (n < 0) {
            if (errno == EINTR) continue;
            m_strError = std::string("cannot write: ") + std::strerror(errno);
            return false;
        }
        p += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

bool CDenyWriteFile::Flush() { return m_fd >= 0 && ::fdatasync(m_fd) == 0; }

void CDenyWriteFile::Close() {
    // Closing the descriptor gives up the lock too.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

/*
 * Passes fixed-size messages to threads, in this or another process, over Unix datagram sockets
 * named by thread id in the runtime folder. Open binds the receiver's socket file,
 * PostThreadMessage sends one Wire to it, and Receive takes datagrams off the queue until one
 * passes its checks. Both sides derive the path through PortAddress, so they must resolve the same
 * runtime folder.
 */
#include "platform/sys/ThreadMessagePort.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/sys/RuntimeFolder.h"
#include "platform/sys/Thread.h"

namespace {

constexpr uint32_t kMagic = 0x4F4D5347;  // "OMSG"

// Travels as raw bytes, so both ends need the same layout. The field order leaves no padding: 4 +
// 4 + 8 + 8 = 24.
struct Wire {
    uint32_t magic;
    uint32_t message;
    uint64_t wParam;
    int64_t lParam;
};
static_assert(sizeof(Wire) == 24);

bool PortAddress(uint32_t threadId, sockaddr_un& addr, socklen_t& len) {
    const std::filesystem::path dir = GetRuntimeFolder();
    if (dir.empty()) return false;
    const std::string path = (dir / ("msg-" + std::to_string(threadId) + ".sock")).string();
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    // The path must fit with its terminating zero; a cut path would name a different socket.
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

}  // namespace

bool PostThreadMessage(uint32_t threadId, uint32_t message, uint64_t wParam, int64_t lParam) {
    if (threadId == 0) return false;
    sockaddr_un addr;
    socklen_t len;
    if (!PortAddress(threadId, addr, len)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const Wire w{kMagic, message, wParam, lParam};
    // MSG_DONTWAIT makes a full receive queue fail the post at once instead of blocking the
    // sender.
    const ssize_t n =
        ::sendto(fd, &w, sizeof w, MSG_DONTWAIT | MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&addr), len);
    ::close(fd);
    return n == static_cast<ssize_t>(sizeof w);
}

CThreadMessagePort::~CThreadMessagePort() { Close(); }

bool IsThreadPortOpen(uint32_t threadId) {
    if (threadId == 0) return false;
    sockaddr_un addr;
    socklen_t len;
    if (!PortAddress(threadId, addr, len)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;  // cannot tell: taken as alive
    // Connecting a datagram socket sends nothing; it only shows whether a socket is still bound to
    // the file.
    const int r = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len);
    // Saved first, because close may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (r == 0) return true;
    if (err == ECONNREFUSED) {
        ::unlink(addr.sun_path);  // nobody reads it any more
        return false;
    }
    // ENOENT means there is no port file; any other error leaves the question open and counts as
    // alive.
    return err != ENOENT;
}

bool CThreadMessagePort::Open(uint32_t threadId) {
    Close();
    if (threadId == 0) threadId = GetCurrentThreadId();
    sockaddr_un addr;
    socklen_t len;
    if (!PortAddress(threadId, addr, len)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const int on = 1;
    // Ask for the sender's credentials with every datagram, so messages of other users can be refused.
    if (::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) {
        ::close(fd);
        return false;
    }
    // A file left by a gone thread of the same id (ids are reused) belongs to nobody now.
    ::unlink(addr.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_nThreadId = threadId;
    return true;
}

void CThreadMessagePort::Close() {
    if (m_fd < 0) return;
    sockaddr_un addr;
    socklen_t len;
    // The path is rebuilt from m_nThreadId, so the id must stay set until the file is removed.
    if (PortAddress(m_nThreadId, addr, len)) ::unlink(addr.sun_path);
    ::close(m_fd);
    m_fd = -1;
    m_nThreadId = 0;
}

// Never blocks: false means the port is closed, the queue is empty or the read failed. msg is
// changed only when true is returned.
bool CThreadMessagePort::Receive(ThreadMessage& msg) {
    if (m_fd < 0) return false;
    for (;;) {
        Wire w{};
        iovec iov{&w, sizeof w};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        msghdr mh{};
        mh.msg_iov = &iov;
        mh.msg_iovlen = 1;
        mh.msg_control = control;
        mh.msg_controllen = sizeof control;
        const ssize_t n = ::recvmsg(m_fd, &mh, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Stays false when no credentials arrive, so such a datagram is dropped too.
        bool fromUs = false;
        for (cmsghdr* c = CMSG_FIRSTHDR(&mh); c; c = CMSG_NXTHDR(&mh, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS) {
                ucred cred;
                std::memcpy(&cred, CMSG_DATA(c), sizeof cred);
                fromUs = cred.uid == ::geteuid();
            }
        }
        // The size test alone misses long datagrams: one of 30 bytes is cut to 24 and returns n =
        // 24, but sets MSG_TRUNC.
        if (!fromUs || n != static_cast<ssize_t>(sizeof w) || (mh.msg_flags & MSG_TRUNC) || w.magic != kMagic)
            continue;  // not ours: drop it and look at the next one
        msg.message = w.message;
        msg.wParam = w.wParam;
        msg.lParam = w.lParam;
        return true;
    }
}

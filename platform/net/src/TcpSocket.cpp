// TCP on POSIX sockets with non-blocking connect and poll-bounded reads.
#include "platform/net/TcpSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Owns one socket descriptor, with -1 standing for none, and waits through NetWaitFor before each
// step that could block. Create must come before Connect, which may swap the descriptor while it
// goes through the resolved addresses; Send and Receive then move what one system call takes or
// gives, so callers loop for the rest.
CTcpSocket::~CTcpSocket() { Close(); }

bool CTcpSocket::Create() {
    Close();
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    return m_fd >= 0;
}

namespace {
constexpr int kSendTimeoutMs = 30000;

bool ConnectOne(int fd, const addrinfo* ai, int timeoutMs, const CNetAbort* abort) {
    // Non-blocking only for the attempt; the old flags return on success, while Connect closes a
    // failed socket anyway.
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
    if (rc < 0 && errno == EINPROGRESS) {
        if (!NetWaitFor(fd, POLLOUT, timeoutMs, abort)) return false;
        // Becoming writable only says that the attempt has ended; SO_ERROR says whether it worked.
        int err = 0;
        socklen_t len = sizeof err;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) < 0 || err != 0) return false;
        rc = 0;
    }
    return rc == 0 && fcntl(fd, F_SETFL, flags) == 0;
}
}  // namespace

bool CTcpSocket::Connect(const std::string& host, int port, int timeoutMs) {
    if (m_fd < 0 || host.empty() || port <= 0 || port > 65535) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return false;
    bool ok = false;
    for (addrinfo* ai = list; ai && !ok; ai = ai->ai_next) {
        // The socket made by Create is IPv4; an address of another family gets a socket of its own.
        if (ai->ai_family != AF_INET) {
            int fd = ::socket(ai->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0) continue;
            ::close(m_fd);
            m_fd = fd;
        }
        ok = ConnectOne(m_fd, ai, timeoutMs, m_pAbort);
        if (!ok) {
            ::close(m_fd);
            // A socket whose connect failed is not used again. The fresh one serves the next IPv4
            // address, or another Connect after the list is used up.
            m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (m_fd < 0) break;
        }
    }
    freeaddrinfo(list);
    return ok;
}

int CTcpSocket::Send(const void* data, size_t len) {
    if (m_fd < 0) return -1;
    // A peer that reads nothing must not hold the sender: each write waits for room, bounded.
    if (!NetWaitFor(m_fd, POLLOUT, kSendTimeoutMs, m_pAbort)) return -1;
    ssize_t n;
    do {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE. MSG_DONTWAIT takes
        // what fits now: of 100000 bytes, 65536 may go, and that is the result.
        n = ::send(m_fd, data, len, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -1 : static_cast<int>(n);
}

int CTcpSocket::Receive(void* data, size_t len, int timeoutMs) {
    // A zero length is refused because recv would return 0, which callers read as a close by the
    // peer.
    if (m_fd < 0 || len == 0) return -1;
    if (!NetWaitFor(m_fd, POLLIN, timeoutMs, m_pAbort)) return -1;
    ssize_t n;
    do {
        n = ::recv(m_fd, data, len, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    return n < 0 ? -1 : static_cast<int>(n);
}

void CTcpSocket::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

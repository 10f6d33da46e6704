/*
 * Builds the address of a Unix socket from a directory and a name, and checks which user is at the
 * other end of a connection. A path too long for sun_path goes through /proc/self/fd instead,
 * which works only while the directory descriptor is open. The object must therefore outlive the
 * connect or bind that uses it, and ok() has to be checked first.
 */
#include "platform/usbdriver/SocketAddress.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

namespace usbdriver {

SocketAddress::SocketAddress(const std::string& dir, const std::string& name) {
    m_addr.sun_family = AF_UNIX;
    std::string path = dir + "/" + name;
    // Equal length is already too long, because the terminating NUL needs a byte as well.
    if (path.size() >= sizeof m_addr.sun_path) {
        m_dirFd = open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (m_dirFd < 0) return;
        path = "/proc/self/fd/" + std::to_string(m_dirFd) + "/" + name;
        if (path.size() >= sizeof m_addr.sun_path) return;
    }
    std::memcpy(m_addr.sun_path, path.c_str(), path.size() + 1);
    m_ok = true;
}

SocketAddress::~SocketAddress() {
    if (m_dirFd >= 0) close(m_dirFd);
}

bool PeerIsTrusted(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == geteuid() || cred.uid == 0;
}

}  // namespace usbdriver

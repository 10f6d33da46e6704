// The Unix socket address of a file in a folder. A path too long for a socket address (108 bytes) is
// reached through the folder's descriptor under /proc/self/fd, so deep test folders work too.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>

#include <string>

namespace usbdriver {

class SocketAddress {
public:
    SocketAddress(const std::string& dir, const std::string& name);
    ~SocketAddress();
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;

    bool ok() const { return m_ok; }  // false: the folder cannot be opened
    const sockaddr* addr() const { return reinterpret_cast<const sockaddr*>(&m_addr); }
    socklen_t size() const { return sizeof m_addr; }

private:
    sockaddr_un m_addr{};
    int m_dirFd = -1;  // kept open while the address is in use
    bool m_ok = false;
};

// True when the process at the other end of a connected Unix socket runs as this user or as root:
// a simulator folder in a shared place must not let another user's process pose as a printer.
bool PeerIsTrusted(int fd);

}  // namespace usbdriver

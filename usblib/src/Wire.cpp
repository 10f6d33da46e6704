// Plain pipe I/O on descriptors for the wire exchanges.
#include "Wire.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace tintlink {

// A device answers a request within microseconds; sleeping on the first read would add a scheduler
// wake-up to every exchange (a band header's reply comes 128 times in a 256 MiB job). So a read looks
// for its reply without blocking for a short while before it sleeps on the pipe's own time-out.
constexpr auto kReplySpin = std::chrono::microseconds(100);

long PipeRead(int fd, void* buffer, size_t size) {
    if (fd < 0) return -1;
    const auto until = std::chrono::steady_clock::now() + kReplySpin;
    do {
        const ssize_t n = ::recv(fd, buffer, size, MSG_DONTWAIT);
        if (n >= 0) return static_cast<long>(n);
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;  // not a socket: plain read
    } while (std::chrono::steady_clock::now() < until);
    for (;;) {
        ssize_t n = ::read(fd, buffer, size);
        if (n >= 0) return static_cast<long>(n);
        if (errno != EINTR) return -1;
    }
}

bool PipeWrite(int fd, const void* data, size_t size) {
    if (fd < 0) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void PipeClose(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace tintlink

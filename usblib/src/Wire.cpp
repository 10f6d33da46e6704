#include "Wire.h"

#include <unistd.h>

#include <cerrno>

namespace tintlink {

long PipeRead(int fd, void* buffer, size_t size) {
    if (fd < 0) return -1;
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

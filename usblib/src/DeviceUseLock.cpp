// The lock between device scans and held devices of all processes of the user.
#include "DeviceUseLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace tintlink {
namespace {

constexpr int kScanWaitMs = 120000;  // a scan waits this long for held devices to be closed
constexpr int kHoldWaitMs = 120000;  // an open waits this long for a scan of another process

std::mutex g_lock;
int g_fd = -1;
int g_holders = 0;
bool g_scanning = false;

int OpenLockFile(const char* what) {
    const char* dir = std::getenv("ORVANT_RUNTIME_DIR");
    if (!dir || !*dir) dir = std::getenv("XDG_RUNTIME_DIR");
    if (!dir || !*dir) dir = "/tmp";
    const std::string path =
        std::string(dir) + "/tintlink-" + what + "-" + std::to_string(::getuid()) + ".lock";
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

int LockFile() {
    if (g_fd < 0) g_fd = OpenLockFile("devices");
    return g_fd;
}

std::mutex g_openLock;  // the threads of this process take turns too

// flock with a bounded wait; false when the time ran out (the caller goes on without the lock).
bool LockWithin(int fd, int op, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (::flock(fd, op | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

ScopedScanLock::ScopedScanLock() {
    std::lock_guard<std::mutex> guard(g_lock);
    g_scanning = true;
    // the scan comes before any open of this process, so this process holds no shared lock now
    if (g_holders == 0 && LockFile() >= 0) LockWithin(g_fd, LOCK_EX, kScanWaitMs);
}

ScopedScanLock::~ScopedScanLock() {
    std::lock_guard<std::mutex> guard(g_lock);
    g_scanning = false;
    if (g_fd >= 0) ::flock(g_fd, g_holders > 0 ? LOCK_SH | LOCK_NB : LOCK_UN);
}

ScopedOpenLock::ScopedOpenLock() {
    g_openLock.lock();
    m_fd = OpenLockFile("open");
    if (m_fd >= 0) LockWithin(m_fd, LOCK_EX, kHoldWaitMs);
}

ScopedOpenLock::~ScopedOpenLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing drops the lock
    g_openLock.unlock();
}

void DeviceHoldBegin() {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_holders++ > 0 || g_scanning) return;  // the scan's own opens run under its exclusive lock
    if (LockFile() >= 0) LockWithin(g_fd, LOCK_SH, kHoldWaitMs);
}

void DeviceHoldEnd() {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_holders == 0) return;
    if (--g_holders > 0 || g_scanning) return;
    if (g_fd >= 0) ::flock(g_fd, LOCK_UN);
}

}  // namespace tintlink

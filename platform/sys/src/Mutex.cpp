/*
 * Builds a named, recursive mutex from two layers: a claim among the threads of this process and a
 * flock against other processes. Lock waits for the claim first and then takes the file lock. The
 * claim is needed because every CMutex of one name shares a descriptor, and flock succeeds at once
 * on a descriptor that already holds the lock.
 */
#include "platform/sys/Mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/sys/RuntimeFolder.h"

// One per name and process: the lock file (whose flock the system drops when the process dies) and the
// owner thread with its recursion count, shared by every CMutex of that name in the process.
struct CMutex::Shared {
    std::string path;
    int fd = -1;
    std::mutex m;
    std::condition_variable cv;
    bool claimed = false;  // a thread of this process owns it or is taking the file lock
    std::thread::id owner;
    // Stays 0 while the claiming thread still waits for the file lock.
    int count = 0;

    ~Shared() {
        if (fd >= 0) ::close(fd);
    }
};

namespace {

// Never destroyed, so a CMutex that static destruction reaches late still finds its table.
std::mutex& TableMutex() {
    static auto* m = new std::mutex;
    return *m;
}

// Weak pointers, so the table does not keep a lock file open once its last CMutex is gone.
std::map<std::string, std::weak_ptr<CMutex::Shared>>& Table() {
    static auto* t = new std::map<std::string, std::weak_ptr<CMutex::Shared>>;
    return *t;
}

bool FileLock(int fd, uint32_t ms) {
    if (ms == INFINITE) {
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) return false;
        }
        return true;
    }
    CClock& clock = GetClock();
    const uint64_t deadline = clock.GetTickCount64() + ms;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        const uint64_t now = clock.GetTickCount64();
        if (now >= deadline) return false;
        // flock knows no time-out, so a limited wait polls: 12 ms means sleeps of 5, 5 and 2 with
        // a last try at the end, and 0 ms means a single try.
        clock.Sleep(static_cast<uint32_t>(std::min<uint64_t>(deadline - now, 5)));
    }
}

}  // namespace

CMutex::CMutex(bool bInitiallyOwn, const std::string& name) {
    if (!IsValidObjectName(name)) {
        m_strError = "invalid mutex name \"" + name + "\"";
        return;
    }
    const std::filesystem::path dir = GetRuntimeFolder(&m_strError);
    if (dir.empty()) return;
    const std::string path = (dir / (name + ".mutex")).string();

    // Held across lookup and open, or two threads could open separate descriptors for one name and
    // shut each other out.
    std::lock_guard<std::mutex> lock(TableMutex());
    if (auto existing = Table()[path].lock()) {
        m_pShared = existing;
    } else {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            m_strError = "cannot open " + path + ": " + std::strerror(errno);
            return;
        }
        auto shared = std::make_shared<Shared>();
        shared->path = path;
        shared->fd = fd;
        Table()[path] = shared;
        m_pShared = shared;
    }
    if (bInitiallyOwn) Lock();
}

CMutex::~CMutex() {
    // Gives back the holds taken through this object. Unlock answers false on a thread that is not
    // the owner, which ends the loop.
    while (m_nHeldHere > 0 && Unlock()) {
    }
    std::lock_guard<std::mutex> lock(TableMutex());
    if (m_pShared) {
        const std::string path = m_pShared->path;
        m_pShared.reset();
        auto it = Table().find(path);
        // Another CMutex of this name may still be alive, and then the entry must stay.
        if (it != Table().end() && it->second.expired()) Table().erase(it);
    }
}

bool CMutex::IsValid() const { return m_pShared != nullptr; }

bool CMutex::Lock(uint32_t ms) {
    if (!m_pShared) return false;
    Shared& s = *m_pShared;
    const auto me = std::this_thread::get_id();
    std::unique_lock<std::mutex> lock(s.m);
    // The owner only counts up; the file lock is already held.
    if (s.claimed && s.owner == me && s.count > 0) {
        ++s.count;
        ++m_nHeldHere;
        return true;
    }
    const uint64_t start = GetClock().GetTickCount64();
    if (!GetClock().WaitUntil(lock, s.cv, ms, [&] { return !s.claimed; })) return false;
    s.claimed = true;
    s.owner = me;
    s.count = 0;
    // The file lock may take long, so `s.m` is let go; `claimed` keeps the other threads out
    // meanwhile.
    lock.unlock();

    uint32_t left = ms;
    if (ms != INFINITE) {
        const uint64_t spent = GetClock().GetTickCount64() - start;
        // Both waits share one limit: with 100 ms given and 30 spent on the claim, 70 remain. With
        // nothing left, the file lock still gets one try.
        left = spent >= ms ? 0 : static_cast<uint32_t>(ms - spent);
    }
    const bool got = FileLock(s.fd, left);

    lock.lock();
    if (!got) {
        // The claim goes back and one waiter is woken, or the threads of this process would wait
        // for an owner that never got the lock.
        s.claimed = false;
        s.owner = {};
        lock.unlock();
        s.cv.notify_one();
        return false;
    }
    s.count = 1;
    ++m_nHeldHere;
    return true;
}

bool CMutex::Unlock() {
    if (!m_pShared) return false;
    Shared& s = *m_pShared;
    std::unique_lock<std::mutex> lock(s.m);
    if (!s.claimed || s.owner != std::this_thread::get_id() || s.count == 0) return false;
    // The hold may have been taken through another CMutex of the same name, so this object's own
    // count can already be 0.
    if (m_nHeldHere > 0) --m_nHeldHere;
    if (--s.count > 0) return true;
    ::flock(s.fd, LOCK_UN);
    // The file lock was dropped with `s.m` still held; released later, it could undo the lock that
    // the next thread had just taken on the same descriptor.
    s.claimed = false;
    s.owner = {};
    lock.unlock();
    s.cv.notify_one();
    return true;
}

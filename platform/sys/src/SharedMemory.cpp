#include "platform/sys/SharedMemory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/sys/RuntimeFolder.h"

namespace {

int OpenFile(const std::string& path, int flags) {
    return ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
}

bool FlockRetry(int fd, int op) {
    while (::flock(fd, op) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace

CSharedMemory::~CSharedMemory() { Close(); }

// The block is a file in the runtime folder; beside it a liveness file that every holder keeps locked
// shared for as long as it runs. Whoever can lock that file exclusively is alone, whatever the block's
// file says, and starts over with a zeroed block. A third file serialises the decision between starts.
bool CSharedMemory::Create(const std::string& name, size_t size) {
    Close();
    m_strError.clear();
    if (!IsValidObjectName(name)) {
        m_strError = "invalid shared memory name \"" + name + "\"";
        return false;
    }
    if (size == 0) {
        m_strError = "shared memory of size 0";
        return false;
    }
    const std::filesystem::path dir = GetRuntimeFolder(&m_strError);
    if (dir.empty()) return false;
    const std::string base = (dir / name).string();

    const int fdInit = OpenFile(base + ".init", O_RDWR | O_CREAT);
    if (fdInit < 0 || !FlockRetry(fdInit, LOCK_EX)) {
        m_strError = "cannot lock " + base + ".init: " + std::strerror(errno);
        if (fdInit >= 0) ::close(fdInit);
        return false;
    }
    auto fail = [&](const std::string& what) {
        m_strError = what + ": " + std::strerror(errno);
        if (m_fdData >= 0) ::close(m_fdData);
        if (m_fdLive >= 0) ::close(m_fdLive);
        m_fdData = m_fdLive = -1;
        ::close(fdInit);
        return false;
    };

    m_fdLive = OpenFile(base + ".live", O_RDWR | O_CREAT);
    if (m_fdLive < 0) return fail("cannot open " + base + ".live");
    if (::flock(m_fdLive, LOCK_EX | LOCK_NB) == 0) {
        m_bAlreadyExists = false;
        m_fdData = OpenFile(base + ".shm", O_RDWR | O_CREAT);
        if (m_fdData < 0) return fail("cannot open " + base + ".shm");
        if (::ftruncate(m_fdData, 0) != 0 || ::ftruncate(m_fdData, static_cast<off_t>(size)) != 0)
            return fail("cannot size " + base + ".shm");
        // Converting to shared is safe here: every other start waits for the init lock.
        if (!FlockRetry(m_fdLive, LOCK_SH)) return fail("cannot lock " + base + ".live");
    } else {
        if (errno != EWOULDBLOCK) return fail("cannot lock " + base + ".live");
        m_bAlreadyExists = true;
        if (!FlockRetry(m_fdLive, LOCK_SH)) return fail("cannot lock " + base + ".live");
        m_fdData = OpenFile(base + ".shm", O_RDWR);
        if (m_fdData < 0) return fail("cannot open " + base + ".shm");
        struct stat st {};
        if (::fstat(m_fdData, &st) != 0) return fail("cannot inspect " + base + ".shm");
        if (static_cast<size_t>(st.st_size) != size) {
            errno = EINVAL;
            return fail(base + ".shm exists with " + std::to_string(st.st_size) + " bytes, not " +
                        std::to_string(size));
        }
    }
    ::close(fdInit);
    m_nSize = size;
    return true;
}

void* CSharedMemory::MapView() {
    if (m_pView) return m_pView;
    if (m_fdData < 0) {
        m_strError = "shared memory not created";
        return nullptr;
    }
    void* p = ::mmap(nullptr, m_nSize, PROT_READ | PROT_WRITE, MAP_SHARED, m_fdData, 0);
    if (p == MAP_FAILED) {
        m_strError = std::string("cannot map shared memory: ") + std::strerror(errno);
        return nullptr;
    }
    m_pView = p;
    return m_pView;
}

void CSharedMemory::UnmapView() {
    if (m_pView) ::munmap(m_pView, m_nSize);
    m_pView = nullptr;
}

void CSharedMemory::Close() {
    UnmapView();
    if (m_fdData >= 0) ::close(m_fdData);
    if (m_fdLive >= 0) ::close(m_fdLive);
    m_fdData = m_fdLive = -1;
    m_nSize = 0;
    m_bAlreadyExists = false;
}

#include "platform/sys/SharedMemory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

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

// The files of the block can be removed with their folder while instances run; the holders would not
// see it and the next start would think it is alone. So each holder also binds a socket in the
// abstract namespace, which no file operation removes and which goes with its process: a start that
// finds itself alone by the files looks for such sockets of the same block held by other processes.
std::string AbstractPrefix(const std::string& base) {
    uint64_t h = 1469598103934665603ULL;  // FNV-1a of the block's path
    for (unsigned char c : base) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char text[64];
    std::snprintf(text, sizeof text, "orvant-%u-%016llx-", static_cast<unsigned>(::getuid()),
                  static_cast<unsigned long long>(h));
    return text;
}

int BindAbstract(const std::string& name) {
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (name.size() + 1 > sizeof addr.sun_path) {
        ::close(fd);
        return -1;
    }
    std::memcpy(addr.sun_path + 1, name.data(), name.size());
    const auto len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Another process's holder socket of the block, by /proc/net/unix ("@name" for abstract names).
long OtherHolder(const std::string& prefix) {
    std::ifstream in("/proc/net/unix");
    const std::string self = std::to_string(::getpid());
    std::string line;
    while (std::getline(in, line)) {
        const auto at = line.find(" @" + prefix);
        if (at == std::string::npos) continue;
        const std::string pid = line.substr(at + 2 + prefix.size());
        if (!pid.empty() && pid != self) return std::strtol(pid.c_str(), nullptr, 10);
    }
    return 0;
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
    const std::string prefix = AbstractPrefix(base);
    if (::flock(m_fdLive, LOCK_EX | LOCK_NB) == 0) {
        if (const long other = OtherHolder(prefix)) {
            errno = EEXIST;
            return fail(dir.string() + " was removed while another instance (process " +
                        std::to_string(other) + ") runs; end every instance, then start again");
        }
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
    m_fdHolder = BindAbstract(prefix + std::to_string(::getpid()));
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

bool CSharedMemory::CheckWhole() {
    if (m_bCut) return false;
    if (!m_pView || m_fdData < 0) return true;
    struct stat st {};
    if (::fstat(m_fdData, &st) == 0 && static_cast<size_t>(st.st_size) >= m_nSize) return true;
    // Same address, so pointers into the view stay valid and read zeros (should the replacement fail,
    // the view stays as it is: unmapping it would leave those pointers dangling).
    ::mmap(m_pView, m_nSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    m_bCut = true;
    m_strError = "the shared memory's file was cut short";
    return false;
}

void CSharedMemory::UnmapView() {
    if (m_pView) ::munmap(m_pView, m_nSize);
    m_pView = nullptr;
}

void CSharedMemory::Close() {
    UnmapView();
    if (m_fdData >= 0) ::close(m_fdData);
    if (m_fdLive >= 0) ::close(m_fdLive);
    if (m_fdHolder >= 0) ::close(m_fdHolder);
    m_fdData = m_fdLive = m_fdHolder = -1;
    m_nSize = 0;
    m_bAlreadyExists = false;
    m_bCut = false;
}

#include "core/DatedSet.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

enum class Writer { Gone, Writing, NoMarker };

// Whether the marker's writer still holds it. Taking its lock is not enough: a writer that completed
// unlinks the marker before it lets the lock go, so a lock won on a marker no longer at its name
// belongs to a finished set.
Writer MarkerWriter(const std::string& marker) {
    const int fd = ::open(marker.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Writer::NoMarker;
    Writer w = Writer::Writing;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat held {
        }, named{};
        const bool same = ::fstat(fd, &held) == 0 && ::lstat(marker.c_str(), &named) == 0 &&
                          held.st_dev == named.st_dev && held.st_ino == named.st_ino;
        w = same ? Writer::Gone : Writer::NoMarker;
    }
    ::close(fd);
    return w;
}

template <class Fn>
void ForEachMarker(const std::string& folder, Fn fn) {
    const std::string_view suffix = kIncompleteSetMarker;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() > suffix.size() && name.ends_with(suffix) && e.is_regular_file(ec))
            fn(name.substr(0, name.size() - suffix.size()), e.path().string());
    }
}

}  // namespace

CDatedSetMarker::~CDatedSetMarker() {
    if (m_fd >= 0) ::close(m_fd);
}

bool CDatedSetMarker::Begin(const std::string& folder, const std::string& prefix) {
    if (m_fd >= 0 || prefix.empty()) return false;
    m_path = folder + prefix + kIncompleteSetMarker;
    // Made under a fresh name and locked before it takes its own: no one sees it unheld.
    std::string fresh = folder + "." + prefix + kIncompleteSetMarker + ".XXXXXX";
    const int fd = ::mkostemp(fresh.data(), O_CLOEXEC);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX) != 0 || ::rename(fresh.c_str(), m_path.c_str()) != 0) {
        ::unlink(fresh.c_str());
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CDatedSetMarker::Complete() {
    if (m_fd < 0) return;
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

void RemoveIncompleteSets(const std::string& folder) {
    ForEachMarker(folder, [&](const std::string& prefix, const std::string& marker) {
        if (MarkerWriter(marker) != Writer::Gone) return;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            const std::string name = e.path().filename().string();
            if (name.starts_with(prefix) && e.path() != marker && e.is_regular_file(ec))
                fs::remove(e.path(), ec);
        }
        fs::remove(marker, ec);
    });
}

std::vector<std::string> SetsBeingWritten(const std::string& folder) {
    std::vector<std::string> out;
    ForEachMarker(folder, [&](const std::string& prefix, const std::string& marker) {
        if (MarkerWriter(marker) == Writer::Writing) out.push_back(prefix);
    });
    return out;
}

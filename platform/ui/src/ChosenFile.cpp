// Opens with O_NONBLOCK so that a FIFO without a writer (or a device) cannot hold the caller, checks the
// kind of what was opened (not of the name, which could change in between) and only then reads.
#include "platform/ui/ChosenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"

namespace {
void TellNotRegular(const std::string& path) {
    std::string fmt = res::Resources::LoadString(kChosenFileNotRegularString);
    if (fmt.find("%s") == std::string::npos) fmt = "%s: not a regular file.";
    const size_t at = fmt.find("%s");
    AppMessageBox(fmt.substr(0, at) + path + fmt.substr(at + 2), MB_OK | MB_ICONEXCLAMATION);
}
}  // namespace

std::FILE* UiOpenChosenFile(const std::string& path, bool bQuiet) {
    if (path.empty()) return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (!bQuiet) TellNotRegular(path);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

bool UiCheckChosenFileForWrite(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISREG(st.st_mode)) return true;
    TellNotRegular(path);
    return false;
}

// One folder level, made with the default rights the process's mask leaves.
#include "platform/sys/Folder.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool EnsureFolder(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    // Another process may have made it in between.
    return errno == EEXIST && IsFolder(path);
}

/*
 * Picks the per-user folder for runtime files and checks names of objects to be placed in it.
 * GetRuntimeFolder takes the first usable candidate from the environment, or a /tmp folder named
 * by user id, and returns it only after EnsurePrivateFolder accepts it; an empty path means
 * failure.
 */
#include "platform/sys/RuntimeFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// Creates `dir` with owner-only rights when missing; refuses one that others could plant files in.
bool EnsurePrivateFolder(const std::filesystem::path& dir, std::string* error) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return SetError(error, "cannot create " + dir.string() + ": " + std::strerror(errno));
    struct stat st {};
    // lstat does not follow a symbolic link, so a link to a folder fails the S_ISDIR test below.
    if (::lstat(dir.c_str(), &st) != 0)
        return SetError(error, "cannot inspect " + dir.string() + ": " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) return SetError(error, dir.string() + " is not a folder");
    if (st.st_uid != ::geteuid()) return SetError(error, dir.string() + " belongs to another user");
    // mkdir's mode does not touch an existing folder: one with 0755 leaves 0055 here and is
    // refused.
    if ((st.st_mode & 0077) != 0) return SetError(error, dir.string() + " is open to other users");
    return true;
}

bool IsFolder(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::filesystem::path GetRuntimeFolder(std::string* error) {
    std::filesystem::path dir;
    if (const char* own = std::getenv("ORVANT_RUNTIME_DIR"); own && *own) {
        dir = own;
    } else if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && IsFolder(xdg)) {
        dir = std::filesystem::path(xdg) / "orvant";
    } else {
        // No session folder (a plain su, a container): every instance of the user falls back alike.
        dir = "/tmp/orvant-" + std::to_string(::geteuid());
    }
    if (!dir.is_absolute()) {
        SetError(error, "the runtime folder " + dir.string() + " is not an absolute path");
        return {};
    }
    if (!EnsurePrivateFolder(dir, error)) return {};
    return dir;
}

bool IsValidObjectName(const std::string& name) {
    // With the leading dot refused and '/' outside the allowed set, a name cannot step out of its
    // folder.
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

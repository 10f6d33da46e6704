/*
 * Reads the running program's path from /proc/self/exe; empty on failure.
 */
#include "platform/sys/Module.h"

#include <system_error>

std::filesystem::path GetModuleFileName() {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : p;
}

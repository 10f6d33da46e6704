// The backend of a wrong backend setting: no printers, so the program runs as with none attached.
#include <cerrno>

#include "UsbBackend.h"

namespace usbdriver {

namespace {
std::optional<std::string> NoPath(uint32_t) { return std::nullopt; }
std::unique_ptr<BackendDevice> NoDevice(const std::string&) {
    errno = ENOENT;
    return nullptr;
}
std::vector<InterfaceEntry> NoList() { return {}; }
}  // namespace

const Backend kNullBackend = {"none", NoPath, NoDevice, NoList};

}  // namespace usbdriver

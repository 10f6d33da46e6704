// The backend contract of the driver stand-in. The core (UsbDriver.cpp) validates handles and
// arguments, keeps the handle table and applies the pipe time-outs; a backend only talks to its devices.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/usbdriver/UsbDriver.h"

namespace usbdriver {

// One open device. Destroying it releases the device (the one-handle claim). Called without the
// core's table lock held; the core never calls one device from two threads at once for a pipe open,
// but controls may come from any thread, so implementations guard their own state.
class BackendDevice {
public:
    virtual ~BackendDevice() = default;

    // Opens pipe `pipe` of interface `iface`; returns a new connected descriptor of PipeSocketType(pipe)
    // owned by the caller, or -1 with errno set.
    virtual int openPipe(int iface, int pipe) = 0;

    // A device control (every code but reset/abort pipe). Returns the output byte count, or nothing
    // with errno set when the device refuses it.
    virtual std::optional<uint32_t> control(uint32_t code, std::span<const uint8_t> in,
                                            std::span<uint8_t> out) = 0;

    // IOCTL_KTXUSB_RESET_PIPE or IOCTL_KTXUSB_ABORT_PIPE on one pipe. False with errno on failure.
    virtual bool pipeControl(uint32_t code, int iface, int pipe) = 0;
};

struct Backend {
    const char* name;
    // Path of present member `index` of the printer interface class; nothing at the end of the list.
    std::optional<std::string> (*interfacePath)(uint32_t index);
    // Opens the device at `path`; nullptr with errno set (EBUSY held elsewhere, ENOENT gone).
    std::unique_ptr<BackendDevice> (*openDevice)(const std::string& path);
    // Every present member in one look, each with the identity of the device at its path.
    std::vector<InterfaceEntry> (*listInterfaces)();
};

extern const Backend kSimBackend;
extern const Backend kFakeBackend;
extern const Backend kLibusbBackend;
extern const Backend kNullBackend;

}  // namespace usbdriver

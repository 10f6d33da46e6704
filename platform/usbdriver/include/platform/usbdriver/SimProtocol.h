// The wire between the sim backend and the simulated printers (orvant-printer-sim or the in-process
// SimServer): SOCK_SEQPACKET on "<dir>/sim.sock", one request and one reply per message.
// A connection that opened a device is that device's handle: closing it releases the device.
#pragma once

#include <cstdint>
#include <string>

namespace usbdriver::simwire {

inline constexpr const char* kSocketName = "sim.sock";

enum Op : uint32_t {
    kList = 1,         // -> paths of the present devices, '\n'-separated
    kOpen = 2,         // payload: path; claims the device for this connection (EBUSY, ENOENT)
    kOpenPipe = 3,     // a: interface, b: pipe; reply carries the host end (SCM_RIGHTS)
    kControl = 4,      // code, payload: input, outLen; -> output bytes
    kPipeControl = 5,  // code (reset or abort), a: interface, b: pipe
    kCtl = 6,          // payload: serial '\0' arg '\0' arg ...; -> text (error: the message)
    kClose = 7,        // releases the device before the reply, so another process can open it at once
};

struct Request {
    uint32_t op = 0;
    uint32_t code = 0;
    int32_t a = 0;
    int32_t b = 0;
    uint32_t outLen = 0;
    uint32_t reserved = 0;
};

struct Reply {
    int32_t error = 0;  // 0 or an errno value
    uint32_t reserved = 0;
};

// Largest message: a control transfer of 65535 bytes behind its header, plus the request.
inline constexpr uint32_t kMaxMessage = 65536 + 64;

// Folder of the simulated printers: ORVANT_USB_SIM, else "orvant-usb-sim" in the user's runtime folder
// (XDG_RUNTIME_DIR, else /tmp with the user id).
std::string SimDir();

}  // namespace usbdriver::simwire

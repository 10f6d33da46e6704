// The printer's kernel driver and the device-installation functions, as ktxusb sees them.
//
// Every handle is a file descriptor. A device handle comes from CreateFile on a device path that
// GetInterfacePath returned; the driver admits one open handle per device, across processes too.
// A pipe handle comes from CreateFile on "<device path>\iIIIpPPP" while that device is open in this
// process; its reads and writes time out after PipeTimeoutMs(). Pipes 1 to 3 are SOCK_SEQPACKET
// sockets, so each read returns one transfer and each write is one; pipe 0 (raster, sent without
// framing) is a stream socket, so a band of any size goes in one write. The caller reads, writes and closes
// pipe handles with the ordinary calls; device handles are closed with CloseHandle.
//
// The work is done by one of three backends, chosen once per process (logged to stderr):
// ORVANT_USB_BACKEND = sim | fake | libusb; unset: sim when ORVANT_USB_SIM is set, else libusb.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace usbdriver {

struct Guid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
};

// {7A3F19C2-5E84-4B0D-A6C1-2D9E80F4B357}, the interface class the printer driver registers.
inline constexpr Guid kKtxusbInterfaceGuid = {
    0x7A3F19C2, 0x5E84, 0x4B0D, {0xA6, 0xC1, 0x2D, 0x9E, 0x80, 0xF4, 0xB3, 0x57}};

bool operator==(const Guid& a, const Guid& b);

// The driver's eight buffered I/O controls (CTL_CODE(0x22, function, METHOD_BUFFERED, FILE_ANY_ACCESS)).
constexpr uint32_t CtlCode(uint32_t function) { return (0x22u << 16) | (function << 2); }
inline constexpr uint32_t IOCTL_KTXUSB_RESET_DEVICE = CtlCode(1);    // device; no input, no output
inline constexpr uint32_t IOCTL_KTXUSB_RESET_PIPE = CtlCode(2);      // pipe;   no input, no output
inline constexpr uint32_t IOCTL_KTXUSB_CONTROL_IN = CtlCode(3);      // device; 16-byte header -> data
inline constexpr uint32_t IOCTL_KTXUSB_CONTROL_OUT = CtlCode(4);     // device; header + data
inline constexpr uint32_t IOCTL_KTXUSB_CHECK = CtlCode(5);           // device; -> 4 bytes, non-zero present
inline constexpr uint32_t IOCTL_KTXUSB_GET_DESCRIPTOR = CtlCode(6);  // device; 4-byte request -> bytes
inline constexpr uint32_t IOCTL_KTXUSB_GET_STATUS = CtlCode(7);      // device; recipient, index -> 2 bytes
inline constexpr uint32_t IOCTL_KTXUSB_ABORT_PIPE = CtlCode(8);      // pipe;   no input, no output
static_assert(IOCTL_KTXUSB_RESET_DEVICE == 0x220004 && IOCTL_KTXUSB_ABORT_PIPE == 0x220020);

inline constexpr int kInvalidHandle = -1;
inline constexpr uint32_t kOpenOverlapped = 0x40000000;  // FILE_FLAG_OVERLAPPED: a non-blocking pipe

// Path of the present interface number `memberIndex` of class `cls`, or nothing at the end of the list.
// Each call stands alone (a fresh look at the present devices).
std::optional<std::string> GetInterfacePath(const Guid& cls, uint32_t memberIndex);

// A present member of the interface class: its path and the identity of the device there, which
// changes when the device at that path goes and another (or the same one again) appears; 0 where the
// path alone tells the device.
struct InterfaceEntry {
    std::string path;
    uint64_t instance = 0;
};

// Every present member of class `cls` in enumeration order, in one look at the present devices.
std::vector<InterfaceEntry> ListInterfaces(const Guid& cls);

// Opens a device path or a pipe path. Returns the handle, or kInvalidHandle with errno set
// (EBUSY: the device is held by another handle; ENOENT: no such device or pipe).
int CreateFile(const std::string& path, uint32_t flags = 0);

// Closes a device handle (releasing the device) or any other descriptor. Returns false for a bad handle.
bool CloseHandle(int handle);

// One synchronous I/O control on a device or pipe handle. Returns false (errno set) when the driver
// refuses it; *returned (when given) receives the number of output bytes written.
bool DeviceIoControl(int handle, uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                     uint32_t* returned);

// The pipe read/write time-out: ORVANT_USB_TIMEOUT_MS (1..600000), default 5000.
int PipeTimeoutMs();

// Name of the backend in use ("sim", "fake", "libusb" or "none"); makes the choice on first use.
std::string BackendName();

// Chooses the backend before first use (tests, or a program setting). Returns false for an unknown
// name or when devices are open through the current backend.
bool SelectBackend(const std::string& name);

}  // namespace usbdriver

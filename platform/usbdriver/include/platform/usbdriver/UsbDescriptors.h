// Standard USB descriptors of a simulated or fake printer, and the driver's answers to the
// get-descriptor, control-header and pipe-name formats, shared by the backends and the simulator.
#pragma once

#include <sys/socket.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace usbdriver {

inline constexpr int kPrinterPipeCount = 4;
// Endpoint addresses of pipes 0..3: raster out, command out, reply in, pc reply in.
inline constexpr std::array<uint8_t, kPrinterPipeCount> kPrinterEndpoints = {0x01, 0x02, 0x83, 0x84};

// Socket type of a pipe's descriptor pair: the raster pipe is a stream (bands exceed any record
// size a socket allows); the others keep transfer boundaries.
constexpr int PipeSocketType(int pipe) { return pipe == 0 ? SOCK_STREAM : SOCK_SEQPACKET; }

struct DescriptorSet {
    std::array<uint8_t, 18> device{};
    std::vector<uint8_t> configuration;       // configuration 0 with its interface and endpoints
    std::vector<uint8_t> otherSpeed;          // empty: none
    std::vector<uint8_t> qualifier;           // empty: none
    std::vector<uint16_t> languages{0x0409};  // string descriptor 0
    std::vector<std::u16string> strings;      // string descriptor i is strings[i - 1]
};

// A printer: device class 0, interface 0 of class 7 with the four bulk endpoints above,
// strings 1 manufacturer, 2 product, 3 serial.
DescriptorSet MakePrinterDescriptors(uint16_t vendorId, uint16_t productId, uint16_t bcdDevice,
                                     const std::string& manufacturer, const std::string& product,
                                     const std::string& serial);

std::u16string Utf8ToUtf16(const std::string& text);

// The raw descriptor the driver returns for {type, index} (string descriptors as USB encodes them),
// or nothing when the device has none.
std::optional<std::vector<uint8_t>> DescriptorBytes(const DescriptorSet& set, uint8_t type, uint8_t index);

// Answers IOCTL_KTXUSB_GET_DESCRIPTOR: the 4-byte request {type, index, length16} against the set,
// at most out.size() bytes. Returns the byte count, or nothing when the request is malformed or the
// descriptor does not exist.
std::optional<uint32_t> AnswerGetDescriptor(const DescriptorSet& set, std::span<const uint8_t> in,
                                            std::span<uint8_t> out);

// The 4-byte input of IOCTL_KTXUSB_GET_DESCRIPTOR: type, index and length (little-endian). Index and
// length matter for string descriptors only; the other reads send 0 and size only their output.
struct KtxusbDescriptorRequest {
    uint8_t type = 0;
    uint8_t index = 0;
    uint16_t length = 0;
};
inline constexpr uint32_t kKtxusbDescriptorRequestSize = 4;
std::array<uint8_t, kKtxusbDescriptorRequestSize> EncodeDescriptorRequest(const KtxusbDescriptorRequest& r);
std::optional<KtxusbDescriptorRequest> DecodeDescriptorRequest(std::span<const uint8_t> in);

// The 16-byte control header of IOCTL_KTXUSB_CONTROL_IN/OUT (little-endian): URB function at 0,
// transfer flags at 4, bRequest at 9, wValue at 10, wIndex at 12, the rest reserved and 0.
struct KtxusbControlHeader {
    uint16_t urbFunction = 0;
    uint32_t transferFlags = 0;
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    bool isVendor = false;  // from the URB function
    uint8_t recipient = 0;  // 0 device, 1 interface, 2 endpoint, 3 other
    bool dataIn = false;    // transfer flags bit 1
};
inline constexpr uint32_t kKtxusbControlHeaderSize = 16;

// URB function codes: class 0x1A/0x1B/0x1C/0x1F, vendor 0x17/0x18/0x19/0x20 for device, interface,
// endpoint, other. Nothing for a recipient above 3.
std::optional<uint16_t> UrbFunctionFor(bool vendor, uint8_t recipient);
std::optional<KtxusbControlHeader> DecodeControlHeader(std::span<const uint8_t> in);
// The header's bytes from urbFunction, transferFlags, request, value and index.
std::array<uint8_t, kKtxusbControlHeaderSize> EncodeControlHeader(const KtxusbControlHeader& header);
// bmRequestType of the standard setup packet for the header (direction, type, recipient).
uint8_t RequestType(const KtxusbControlHeader& header);

// Splits "<device path>\iIIIpPPP" into the device path, interface and pipe; nothing when it is not a
// pipe name.
struct PipeName {
    std::string devicePath;
    int interfaceNumber = 0;
    int pipeNumber = 0;
};
std::optional<PipeName> ParsePipeName(const std::string& name);

}  // namespace usbdriver

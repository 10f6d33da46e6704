// Descriptor bytes field by field as USB 2.0 chapter 9 lays them out; numbers are little-endian.
#include "SimDescriptors.h"

#include <algorithm>

#include "platform/sys/CodePage.h"
#include "platform/usbdriver/UsbDescriptors.h"

namespace printersim {

namespace {

// Builds the USB descriptors of one simulated printer and answers the host's requests for them.
// The constructor lays out the device, configuration and qualifier bytes once and keeps the three
// strings as UTF-16. Answer decodes a request, lets Get pick or assemble the descriptor, and
// copies as much of it as the caller's buffer holds. Nothing stored changes after construction,
// and an empty optional means there is no such descriptor.
enum : uint8_t {
    kDevice = 1,
    kConfiguration = 2,
    kString = 3,
    kInterface = 4,
    kEndpoint = 5,
    kQualifier = 6,
    kOtherSpeed = 7
};

constexpr uint16_t kUsb20 = 0x0200;
constexpr uint8_t kMaxPacket0 = 64;
constexpr uint16_t kBulkPacket = 512;
constexpr uint16_t kLanguageUsEnglish = 0x0409;
constexpr size_t kMaxDescriptor = 255;  // bLength is one byte

// Collects descriptor bytes in call order; each call returns the writer itself so that fields can
// be chained. It does not count lengths, so the length bytes given by hand must match the fields
// that follow.
class Writer {
public:
    Writer& u8(uint8_t v) {
        m_bytes.push_back(v);
        return *this;
    }
    // Low byte first: 0x0200 goes out as 00 02.
    Writer& u16(uint16_t v) { return u8(static_cast<uint8_t>(v)).u8(static_cast<uint8_t>(v >> 8)); }
    std::vector<uint8_t> bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// Turns UTF-8 into the UTF-16 units that string descriptors carry. Code points above 0xFFFF become
// a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD83D and 0xDE00. Where wchar_t has 16
// bits, the units pass through unchanged.
std::u16string Utf16(const std::string& utf8) {
    std::u16string out;
    for (wchar_t c : FromUtf8(utf8)) {
        auto cp = static_cast<uint32_t>(c);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

}  // namespace

// The serial string comes from the separate argument, not from id.serial.
SimDescriptors::SimDescriptors(const Identity& id, const std::string& serial) {
    m_device = Writer()
                   .u8(18)
                   .u8(kDevice)
                   .u16(kUsb20)
                   .u8(0)  // class, subclass, protocol: given by the interface
                   .u8(0)
                   .u8(0)
                   .u8(kMaxPacket0)
                   .u16(id.vendorId)
                   .u16(id.productId)
                   .u16(id.bcdDevice)
                   .u8(1)  // iManufacturer, iProduct, iSerialNumber
                   .u8(2)
                   .u8(3)
                   .u8(1)  // bNumConfigurations
                   .bytes();

    // The total length covers the configuration, the interface and 7 bytes per endpoint: four
    // pipes would give 9 + 9 + 28 = 46. A descriptor added below must be added to that sum too.
    const auto pipes = static_cast<uint8_t>(usbdriver::kPrinterEndpoints.size());
    Writer config;
    config.u8(9)
        .u8(kConfiguration)
        .u16(static_cast<uint16_t>(9 + 9 + 7 * pipes))
        .u8(1)                                                                  // bNumInterfaces
        .u8(1)                                                                  // bConfigurationValue
        .u8(0)                                                                  // iConfiguration
        .u8(0xC0)                                                               // self powered
        .u8(1);                                                                 // 2 mA
    config.u8(9).u8(kInterface).u8(0).u8(0).u8(pipes).u8(7).u8(1).u8(2).u8(0);  // printer, bidirectional
    // Endpoints appear in the order of kPrinterEndpoints, one descriptor for each pipe counted
    // above.
    for (uint8_t address : usbdriver::kPrinterEndpoints)
        config.u8(7).u8(kEndpoint).u8(address).u8(2 /* bulk */).u16(kBulkPacket).u8(0);
    m_configuration = config.bytes();

    m_qualifier = Writer()
                      .u8(10)
                      .u8(kQualifier)
                      .u16(kUsb20)
                      .u8(0)
                      .u8(0)
                      .u8(0)
                      .u8(kMaxPacket0)
                      .u8(1)  // bNumConfigurations
                      .u8(0)  // reserved
                      .bytes();
    // The order must match the string indexes 1, 2 and 3 in the device descriptor.
    m_strings = {Utf16(id.manufacturer), Utf16(id.product), Utf16(serial)};
}

// The index matters only for configurations and strings; the device and qualifier descriptors
// ignore it.
std::optional<std::vector<uint8_t>> SimDescriptors::Get(uint8_t type, uint8_t index) const {
    switch (type) {
        case kDevice:
            return m_device;
        case kConfiguration:
        case kOtherSpeed: {
            if (index != 0) return std::nullopt;
            // Works on a copy, so the type byte can change without touching the stored
            // configuration.
            std::vector<uint8_t> d = m_configuration;
            d[1] = type;  // the other-speed configuration is the same at full speed
            return d;
        }
        case kQualifier:
            return m_qualifier;
        case kString: {
            Writer w;
            // The length is a placeholder until the text is in place.
            w.u8(0).u8(kString);
            // String index 0 is the list of supported languages, not a text.
            if (index == 0) {
                w.u16(kLanguageUsEnglish);
            } else {
                // Indexes count from 1, hence the subtraction below; with three strings, 4 and up
                // are refused.
                if (index > m_strings.size()) return std::nullopt;
                // Whole UTF-16 units only, as many as bLength can count.
                const std::u16string& s = m_strings[index - 1];
                // At most (255 - 2) / 2 = 126 units fit, which makes 254 bytes with the two-byte
                // head, so the size below fits in one byte.
                const size_t units = std::min(s.size(), (kMaxDescriptor - 2) / 2);
                for (size_t i = 0; i < units; ++i) w.u16(s[i]);
            }
            std::vector<uint8_t> d = w.bytes();
            d[0] = static_cast<uint8_t>(d.size());
            return d;
        }
        default:
            return std::nullopt;
    }
}

// Returns the number of bytes written to out. Zero, for an empty buffer, differs from an empty
// optional, which reports an undecodable request or an unknown descriptor.
std::optional<uint32_t> SimDescriptors::Answer(std::span<const uint8_t> request,
                                               std::span<uint8_t> out) const {
    const auto r = usbdriver::DecodeDescriptorRequest(request);
    if (!r) return std::nullopt;
    auto bytes = Get(r->type, r->index);
    if (!bytes) return std::nullopt;
    // A short buffer gets the start of the descriptor, with its length fields unchanged: a host
    // reading just 9 bytes of the configuration still learns the full size to ask for next.
    const size_t n = std::min(bytes->size(), out.size());
    std::copy_n(bytes->begin(), n, out.begin());
    return static_cast<uint32_t>(n);
}

}  // namespace printersim

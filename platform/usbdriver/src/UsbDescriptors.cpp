/*
 * Builds the descriptors of a printer, answers descriptor requests from them, and converts control
 * requests and pipe names between their byte or text form and structs. MakePrinterDescriptors
 * fills a DescriptorSet; AnswerGetDescriptor decodes a request, lets DescriptorBytes pick the
 * bytes and clips them to the caller's buffer. Multi-byte fields are little-endian throughout, and
 * input that is too short or unknown yields nullopt. The functions share no state, so they may be
 * called in any order and from any thread.
 */
#include "platform/usbdriver/UsbDescriptors.h"

#include <algorithm>
#include <cstring>

namespace usbdriver {

namespace {

void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x & 0xFF));
    v.push_back(static_cast<uint8_t>(x >> 8));
}

}  // namespace

// Decodes lead byte by lead byte and never fails: input it cannot decode turns into '?', so a
// damaged name still gives a usable string descriptor.
std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c >> 4) == 0xE) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c >> 3) == 0x1E) {
            cp = c & 0x07;
            len = 4;
        } else {
            out.push_back(u'?');
            ++i;
            continue;
        }
        // The sequence runs past the end of the text, so one '?' stands for all that is left.
        if (i + len > text.size()) {
            out.push_back(u'?');
            break;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // After a bad continuation byte only the lead byte is skipped, so the next one is decoded
        // afresh: 0xC3 0x41 gives "?A" and the letter is not lost.
        i += ok ? len : 1;
        if (!ok || cp > 0x10FFFF) {
            out.push_back(u'?');
        } else if (cp >= 0x10000) {
            // Above U+FFFF a surrogate pair is needed. U+1F600 leaves 0xF600, whose upper ten bits
            // 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

DescriptorSet MakePrinterDescriptors(uint16_t vendorId, uint16_t productId, uint16_t bcdDevice,
                                     const std::string& manufacturer, const std::string& product,
                                     const std::string& serial) {
    DescriptorSet set;
    set.device = {18,
                  1,
                  0x00,
                  0x02,  // bcdUSB 2.00
                  0,
                  0,
                  0,
                  64,  // class, subclass, protocol, max packet
                  static_cast<uint8_t>(vendorId & 0xFF),
                  static_cast<uint8_t>(vendorId >> 8),
                  static_cast<uint8_t>(productId & 0xFF),
                  static_cast<uint8_t>(productId >> 8),
                  static_cast<uint8_t>(bcdDevice & 0xFF),
                  static_cast<uint8_t>(bcdDevice >> 8),
                  1,
                  2,
                  3,
                  1};
    std::vector<uint8_t>& c = set.configuration;
    // The length covers the whole set: 9 bytes of configuration, 9 of interface and 7 for each
    // endpoint, so two pipes would make 32. It has to match what is appended below, since a host
    // reads the set by this length.
    const uint16_t total = 9 + 9 + 7 * kPrinterPipeCount;
    c = {9, 2};
    Put16(c, total);
    c.insert(c.end(), {1, 1, 0, 0xC0, 1});  // one interface, value 1, self powered, 2 mA
    c.insert(c.end(), {9, 4, 0, 0, kPrinterPipeCount, 7, 1, 2, 0});  // interface 0: printer class
    for (uint8_t ep : kPrinterEndpoints) {
        c.insert(c.end(), {7, 5, ep, 2});  // bulk
        Put16(c, 512);
        c.push_back(0);
    }
    set.qualifier = {10, 6, 0x00, 0x02, 0, 0, 0, 64, 1, 0};
    // The same layout again, differing only in the type byte: 7 marks an other-speed configuration
    // where 2 marks a normal one.
    set.otherSpeed = c;
    set.otherSpeed[1] = 7;
    // The order matters: the device descriptor above names strings 1, 2 and 3 for manufacturer,
    // product and serial, and DescriptorBytes looks up index - 1 here.
    set.strings = {Utf8ToUtf16(manufacturer), Utf8ToUtf16(product), Utf8ToUtf16(serial)};
    return set;
}

// Gives the full bytes of one descriptor, or nullopt if the set has none of that type and index.
// The index is checked for configurations and strings, and ignored for the device and qualifier
// descriptors.
std::optional<std::vector<uint8_t>> DescriptorBytes(const DescriptorSet& set, uint8_t type, uint8_t index) {
    switch (type) {
        case 1:
            return std::vector<uint8_t>(set.device.begin(), set.device.end());
        case 2:
            if (index != 0 || set.configuration.empty()) return std::nullopt;
            return set.configuration;
        case 6:
            if (set.qualifier.empty()) return std::nullopt;
            return set.qualifier;
        case 7:
            if (index != 0 || set.otherSpeed.empty()) return std::nullopt;
            return set.otherSpeed;
        case 3: {
            // The length byte is a placeholder until the contents are known. Index 0 is the list
            // of language ids; the texts start at index 1.
            std::vector<uint8_t> d{0, 3};
            if (index == 0) {
                for (uint16_t lang : set.languages) Put16(d, lang);
            } else {
                if (index > set.strings.size()) return std::nullopt;
                const std::u16string& s = set.strings[index - 1];
                // The length must fit one byte, so the text stops at 254 bytes in all: 2 of header
                // and at most 126 UTF-16 units. Longer strings are cut without an error.
                for (size_t i = 0; i < s.size() && d.size() + 2 <= 254; ++i) Put16(d, s[i]);
            }
            d[0] = static_cast<uint8_t>(d.size());
            return d;
        }
        default:
            return std::nullopt;
    }
}

std::array<uint8_t, kKtxusbDescriptorRequestSize> EncodeDescriptorRequest(const KtxusbDescriptorRequest& r) {
    return {r.type, r.index, static_cast<uint8_t>(r.length & 0xFF), static_cast<uint8_t>(r.length >> 8)};
}

std::optional<KtxusbDescriptorRequest> DecodeDescriptorRequest(std::span<const uint8_t> in) {
    if (in.size() < kKtxusbDescriptorRequestSize) return std::nullopt;
    return KtxusbDescriptorRequest{in[0], in[1], static_cast<uint16_t>(in[2] | (in[3] << 8))};
}

// Returns the number of bytes copied. A short buffer is no failure: the 18-byte device descriptor
// read into 8 bytes gives its first 8, which is how a host can read a header before the rest.
std::optional<uint32_t> AnswerGetDescriptor(const DescriptorSet& set, std::span<const uint8_t> in,
                                            std::span<uint8_t> out) {
    const auto request = DecodeDescriptorRequest(in);
    if (!request) return std::nullopt;
    auto bytes = DescriptorBytes(set, request->type, request->index);
    if (!bytes) return std::nullopt;
    const size_t n = std::min(bytes->size(), out.size());
    std::copy_n(bytes->begin(), n, out.begin());
    return static_cast<uint32_t>(n);
}

// Both tables are indexed by recipient: device, interface, endpoint, other. The codes for "other"
// do not follow on from the first three, so they cannot be computed from a base.
std::optional<uint16_t> UrbFunctionFor(bool vendor, uint8_t recipient) {
    static constexpr uint16_t kClass[4] = {0x1A, 0x1B, 0x1C, 0x1F};
    static constexpr uint16_t kVendor[4] = {0x17, 0x18, 0x19, 0x20};
    if (recipient > 3) return std::nullopt;
    return vendor ? kVendor[recipient] : kClass[recipient];
}

std::optional<KtxusbControlHeader> DecodeControlHeader(std::span<const uint8_t> in) {
    if (in.size() < kKtxusbControlHeaderSize) return std::nullopt;
    KtxusbControlHeader h;
    h.urbFunction = static_cast<uint16_t>(in[0] | (in[1] << 8));
    // The top byte is shifted as unsigned, because 0x80 or more shifted by 24 in an int would
    // reach the sign bit.
    h.transferFlags = static_cast<uint32_t>(in[4] | (in[5] << 8) | (in[6] << 16)) | (uint32_t{in[7]} << 24);
    h.request = in[9];
    h.value = static_cast<uint16_t>(in[10] | (in[11] << 8));
    h.index = static_cast<uint16_t>(in[12] | (in[13] << 8));
    // Bit 1 of the transfer flags is the direction: set means device to host.
    h.dataIn = (h.transferFlags & 2) != 0;
    bool found = false;
    // Looks the function code up backwards through UrbFunctionFor. No code occurs twice in its
    // tables, so recipient and vendor flag are unambiguous; a code in neither table makes the
    // whole header invalid.
    for (uint8_t r = 0; r < 4 && !found; ++r) {
        for (bool vendor : {false, true}) {
            if (UrbFunctionFor(vendor, r) == h.urbFunction) {
                h.recipient = r;
                h.isVendor = vendor;
                found = true;
                break;
            }
        }
    }
    if (!found) return std::nullopt;
    return h;
}

// The inverse of DecodeControlHeader. recipient, isVendor and dataIn are not written themselves,
// since decoding derives them from urbFunction and transferFlags; a caller must set those two to
// match. Bytes not assigned stay zero.
std::array<uint8_t, kKtxusbControlHeaderSize> EncodeControlHeader(const KtxusbControlHeader& header) {
    std::array<uint8_t, kKtxusbControlHeaderSize> b{};
    auto put16 = [&](size_t at, uint16_t v) {
        b[at] = static_cast<uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    put16(0, header.urbFunction);
    put16(4, static_cast<uint16_t>(header.transferFlags & 0xFFFF));
    put16(6, static_cast<uint16_t>(header.transferFlags >> 16));
    b[9] = header.request;
    put16(10, header.value);
    put16(12, header.index);
    return b;
}

// Builds the bmRequestType byte of a USB setup packet. A class request to an interface with data
// coming in is 0x80 | 0x20 | 1 = 0xA1.
uint8_t RequestType(const KtxusbControlHeader& header) {
    return static_cast<uint8_t>((header.dataIn ? 0x80 : 0x00) | (header.isVendor ? 0x40 : 0x20) |
                                (header.recipient & 0x1F));
}

std::optional<PipeName> ParsePipeName(const std::string& name) {
    // "\iIIIpPPP": a backslash and eight characters at the end.
    constexpr size_t kSuffix = 9;
    // An exact nine characters is refused too, as the device path in front would be empty.
    if (name.size() <= kSuffix) return std::nullopt;
    const std::string_view tail(name.data() + name.size() - kSuffix, kSuffix);
    if (tail[0] != '\\' || tail[1] != 'i' || tail[5] != 'p') return std::nullopt;
    auto digits = [&](size_t at) -> int {
        int v = 0;
        for (size_t k = at; k < at + 3; ++k) {
            if (tail[k] < '0' || tail[k] > '9') return -1;
            v = v * 10 + (tail[k] - '0');
        }
        return v;
    };
    const int iface = digits(2), pipe = digits(6);
    // Three digits reach 999 but both numbers must fit a byte, so "\i000p256" is refused.
    // "X\i000p001" gives path "X", interface 0 and pipe 1.
    if (iface < 0 || pipe < 0 || iface > 255 || pipe > 255) return std::nullopt;
    return PipeName{name.substr(0, name.size() - kSuffix), iface, pipe};
}

}  // namespace usbdriver

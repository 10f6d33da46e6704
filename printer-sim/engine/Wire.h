// Byte-level helpers of the printer's protocol: every multi-byte field on the wire and in the stored
// records is big-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace printersim::wire {

inline uint16_t be16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

inline uint32_t be32(std::span<const uint8_t> b, size_t at) {
    return (static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
           (static_cast<uint32_t>(b[at + 2]) << 8) | b[at + 3];
}

inline void put16(std::span<uint8_t> b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

inline void put32(std::span<uint8_t> b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}

inline void append16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}

inline void append32(std::vector<uint8_t>& v, uint32_t x) {
    append16(v, x >> 16);
    append16(v, x & 0xFFFF);
}

// Sum of the covered bytes read as big-endian 16-bit words, modulo 65536. An odd last byte counts as
// the high byte of a word whose low byte is 0.
inline uint16_t checksum(std::span<const uint8_t> b) {
    uint32_t sum = 0;
    size_t i = 0;
    for (; i + 1 < b.size(); i += 2) sum += static_cast<uint32_t>((b[i] << 8) | b[i + 1]);
    if (i < b.size()) sum += static_cast<uint32_t>(b[i] << 8);
    return static_cast<uint16_t>(sum);
}

}  // namespace printersim::wire

// Big-endian field access for the printer's wire format, and plain pipe I/O on descriptors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tintlink {

inline void PutBE16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
inline void PutBE32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}
inline uint16_t GetBE16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// Host-order fields of caller records that may sit at odd offsets.
inline uint16_t LoadU16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline uint32_t LoadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// One transfer from a pipe: the byte count, 0 when the device closed the pipe, -1 on failure or time-out
// (the driver layer bounds every read).
long PipeRead(int fd, void* buffer, size_t size);
// Writes the whole block; false on failure or time-out.
bool PipeWrite(int fd, const void* data, size_t size);
void PipeClose(int& fd);

}  // namespace tintlink

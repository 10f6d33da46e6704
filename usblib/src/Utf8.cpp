/*
 * Bounds a text to a byte capacity: text that fits is copied as is, and longer text is walked one
 * UTF-8 sequence at a time.
 */
#include "Utf8.h"

#include <cstring>

namespace tintlink {

void CopyUtf8Bounded(uint8_t* field, size_t capacity, const char* source, size_t sourceSize) {
    // The caller's buffer must hold capacity + 1 bytes; neither copy below writes past capacity,
    // so this last zero stays as the terminator.
    std::memset(field, 0, capacity + 1);
    const auto* src = reinterpret_cast<const uint8_t*>(source);
    size_t length = 0;
    while (length < sourceSize && src[length] != 0) ++length;

    if (length <= capacity) {
        std::memcpy(field, src, length);
        return;
    }
    size_t in = 0;
    size_t out = 0;
    while (in < length) {
        const uint8_t b = src[in];
        size_t seq = 0;
        if (b < 0x80)
            seq = 1;
        else if ((b & 0xE0) == 0xC0)
            seq = 2;
        else if ((b & 0xF0) == 0xE0)
            seq = 3;
        else if ((b & 0xF8) == 0xF0)
            seq = 4;
        else if ((b & 0xFC) == 0xF8)
            seq = 5;
        else if ((b & 0xFE) == 0xFC)
            seq = 6;
        if (seq == 0) {  // stray continuation byte, 0xFE or 0xFF
            ++in;
            continue;
        }
        // With capacity 4, "abc" plus a two-byte character stops at out = 3, since 3 + 2 > 4.
        if (out + seq > capacity || in + seq > length) break;
        std::memcpy(field + out, src + in, seq);
        out += seq;
        in += seq;
    }
}

}  // namespace tintlink

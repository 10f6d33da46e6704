// Text fields of the ZW job start: UTF-8 cut on a character boundary.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tintlink {

// Copies the text of a fixed source field (sourceSize bytes, terminated or not) into field: at most
// capacity bytes, never splitting a sequence; stray continuation bytes and 0xFE/0xFF are skipped.
// A terminator follows and the field is zero up to capacity + 1 bytes. Never reads past the source field.
void CopyUtf8Bounded(uint8_t* field, size_t capacity, const char* source, size_t sourceSize);

}  // namespace tintlink

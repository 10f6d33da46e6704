// Small helpers shared by the exports: the get-descriptor control and the exception guard.
#pragma once

#include <cstdint>

namespace ktxusb {

// IOCTL_KTXUSB_GET_DESCRIPTOR with {type, index, length}; true when the control succeeds.
bool ReadDescriptor(int handle, uint8_t type, uint8_t index, uint16_t length, void* out, uint32_t outSize,
                    uint32_t* returned);

// String descriptor `index` of an open device handle as text (as Ktxusb_GetStringDescriptor); 1 or 0.
int32_t StringText(int handle, int32_t index, char* text, int32_t size);

// Runs f and turns any exception into the export's failure value.
template <typename R, typename F>
R Guarded(R failure, F&& f) noexcept {
    try {
        return f();
    } catch (...) {
        return failure;
    }
}

}  // namespace ktxusb

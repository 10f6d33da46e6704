// One row of a family's print-mode table and the core of an image-print job: copied whole into
// the job, then partly overwritten by the page's settings.
#pragma once

#include <cstdint>

struct PrintModeBlock {
    uint32_t xDpi = 0;
    uint32_t yDpi = 0;  // 0 = same as xDpi
    uint32_t leftOffset = 0;
    uint32_t topOffset = 0;
    uint32_t reserved1 = 0;
    uint8_t direction = 0;
    uint8_t bitsPerPixel = 0;
    uint8_t dotLevel = 0;
    uint16_t modeGroup = 0;
    uint16_t modeCode = 0;
    uint16_t density = 0;
    uint16_t smartPass = 0;
    uint16_t imageWidthScan = 0;
    uint16_t jobFlags = 0;  // table bits 0x10, 0x20; 0x01 feed, 0x02 after, 0x04 print, 0x08 pre heater given
    uint32_t feedAdjust = 0;      // hundredths of a percent
    int32_t afterHeaterTemp = 0;  // 9 x degrees Celsius
    int32_t printHeaterTemp = 0;
    int32_t preHeaterTemp = 0;
    uint16_t reserved2 = 0;
};

// The log line message the image-print worker sends (never posts) to its test-print page:
// lParam a NUL-terminated UTF-8 text, wParam 1 for a line followed by a separator, 0 for a plain line.
inline constexpr unsigned WM_PRINT_LOG_LINE = 0x8000 + 0x321;

// One character cell of the printer's panel display: 7 dot rows, top to bottom. In row r the low
// byte (byte 2r of the 14) holds the 8 dots, most significant bit leftmost; the high byte is unused.
#pragma once

#include <cstdint>

struct PanelCellBitmap {
    uint16_t rows[7];
};
static_assert(sizeof(PanelCellBitmap) == 14);

// The printers' 5x7 panel fonts and the character-to-glyph code table.
#pragma once

#include <cstdint>

namespace tintlink {

enum class PanelFont { GLN, ZW };

// Glyph number of a character on page 0 or 1; a page above 1 has no glyph (-1).
int PanelGlyphNumber(uint8_t character, uint8_t page);

// Row r (0 top .. 6) of a glyph; bits 7 (leftmost column) to 3 (rightmost) used.
uint32_t PanelGlyphRow(PanelFont font, int glyph, int row);

}  // namespace tintlink

// The seven dot rows of one character of the printer's operation panel. With a printer the library
// gives them for the printer's family; in demonstration mode, with no printer to ask, the same fonts
// are read for the demonstrated model's family.
#pragma once

#include <cstdint>

void PanelGlyphRows(int nDevice, uint8_t nCharacter, uint8_t nPage, uint16_t rows[7]);

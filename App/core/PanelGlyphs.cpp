// The panel glyphs, from the printer's library or, in demonstration mode, from the same fonts.
#include "core/PanelGlyphs.h"

#include "PanelFont.h"
#include "core/OrvnApp.h"
#include "tintlink.h"

void PanelGlyphRows(int nDevice, uint8_t nCharacter, uint8_t nPage, uint16_t rows[7]) {
    if (!theApp.m_bDemo) {
        pcUSBLibConvBitmapData(nDevice, nCharacter, nPage, rows);
        return;
    }
    const tintlink::PanelFont font =
        theApp.Kind().Family() == PrinterFamily::ZW ? tintlink::PanelFont::ZW : tintlink::PanelFont::GLN;
    const int glyph = tintlink::PanelGlyphNumber(nCharacter, nPage);
    if (glyph < 0) return;  // no glyph: the cell stays blank, as the library leaves it
    for (int i = 0; i < 7; ++i)
        rows[i] = static_cast<uint16_t>(tintlink::PanelGlyphRow(font, glyph, i) & 0xFFFF);
}

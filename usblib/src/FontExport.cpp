// The panel-font lookup: no scan, no device access, only the type recorded in the slot.
#include "DeviceList.h"
#include "ExportSupport.h"
#include "PanelFont.h"

using namespace tintlink;

// Returns 1 on each path, an exception included, so the result does not tell whether rows was
// filled; after a failed lookup rows keeps the caller's values.
extern "C" TINTLINK_API int32_t pcUSBLibConvBitmapData(int32_t device, uint8_t character, uint8_t page,
                                                       uint16_t rows[7]) {
    return Guarded(
        [&]() -> int32_t {
            UsbDeviceSlot* slot = SlotNoScan(device);
            if (!slot || !rows) return 1;
            const int type = slot->device.GetPrinterType();
            // Tested before the mask, which would turn -1 into 255 and hide that no type is known.
            if (type == -1) return 1;
            const int low = type & 0xFF;
            PanelFont font;
            if (IsGLN(low) || IsXQ(low) || IsXQ2(low))
                font = PanelFont::GLN;
            else if (IsZW(low))
                font = PanelFont::ZW;
            else
                return 1;
            const int glyph = PanelGlyphNumber(character, page);
            // Leaves before the loop, so a character without a glyph writes no row.
            if (glyph < 0) return 1;
            for (int i = 0; i < 7; ++i)
                rows[i] = static_cast<uint16_t>(PanelGlyphRow(font, glyph, i) & 0xFFFF);
            return 1;
        },
        1);
}

// Which numeric fields of each pc-set record are swapped between the printer's big-endian image and
// the caller's host-order image. The same map serves both directions; bytes not listed pass unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tintlink {

enum class PcRecord {
    PrinterInfo,
    Ink,
    Paper,
    Head,
    Revise,
    UseTotal,
    MediaRegAdj,
    Current,
    Sensor,
    SetHead,
    SetHeadProduct,
    Bulk,
};

enum class Family { None, GLN, XQ, ZW };

// GLN 8, 9; XQ 4, 5, 10, 11 (XQ2 converts as XQ); ZW 12; low 8 bits of the type only.
Family FamilyOf(int printerType);

// Record size of the map for that family, 0 when the family has none.
size_t MapRecordSize(PcRecord record, Family family);

// Swaps the listed words that lie wholly inside data[0..size). False (nothing changed) without a map.
bool ConvertRecord(PcRecord record, Family family, uint8_t* data, size_t size);

}  // namespace tintlink

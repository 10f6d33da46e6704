// A field of a record image as the printer lays it out: where it starts, how wide one value is,
// whether it is signed and how many values follow one another (per-colour arrays). Pages read and
// write the adjustment records through these, so a field has one name and one place.
#pragma once

#include <cstdint>

#include "records/InfoData.h"

struct RecordField {
    int nOffset;
    int nWidth;  // bytes of one value: 1, 2 or 4
    bool bSigned;
    int nCount = 1;

    constexpr int At(int i = 0) const { return nOffset + nWidth * i; }
};

// Value i of the field, widened to int as its sign says (an unsigned 32-bit value above INT_MAX
// keeps its bit pattern).
inline int32_t GetField(const CInfoData& record, const RecordField& f, int i = 0) {
    const int at = f.At(i);
    switch (f.nWidth) {
        case 1:
            return f.bSigned ? record.GetInt8(at) : record.GetUInt8(at);
        case 2:
            return f.bSigned ? record.GetInt16(at) : record.GetUInt16(at);
        default:
            return record.GetInt32(at);
    }
}

// Stores value i of the field in the field's width (the low bytes of v).
inline void SetField(CInfoData& record, const RecordField& f, int32_t v, int i = 0) {
    const int at = f.At(i);
    switch (f.nWidth) {
        case 1:
            record.SetUInt8(at, static_cast<uint8_t>(v));
            break;
        case 2:
            record.SetUInt16(at, static_cast<uint16_t>(v));
            break;
        default:
            record.SetUInt32(at, static_cast<uint32_t>(v));
            break;
    }
}

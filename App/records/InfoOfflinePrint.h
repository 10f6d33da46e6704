// The offline-print record: the parameters of a pattern or check print that the printer prints by
// itself (GLN and XQ 16 bytes, ZW 28 bytes), and the conversions from the chosen combo-box texts to
// the codes that go into it. The pages clear the image and fill it.
#pragma once

#include <string>

#include "records/InfoData.h"

class CInfoOfflinePrint : public CInfoData {
public:
    // Byte offsets of the fields (host order; ZW's bytes 16 to 27 stay zero).
    enum Field : int {
        patternNo = 0,     // u16
        printMode = 2,     // u32
        colorMask = 6,     // byte
        direction = 7,     // byte
        density = 8,       // byte
        smartPass = 9,     // byte
        printLength = 10,  // u32
        copies = 14,       // u16
    };

    virtual int32_t PrintModeFromText(const std::wstring& strText) = 0;  // 0 when no text matches
    virtual int LevelFromText(const std::wstring& strText) = 0;
    virtual bool DirectionFromText(const std::wstring& strText);    // bidirectional
    virtual bool DensityFromText(const std::wstring& strText) = 0;  // high density
};

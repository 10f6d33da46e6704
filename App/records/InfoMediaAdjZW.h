#pragma once

#include "records/InfoMediaAdj.h"

class CInfoMediaAdjZW : public CInfoImage<CInfoMediaAdj, 244> {
public:
    int Check() override;

    // The XQ layout without the print-back value; seven of the eight colours are used (Lc, Lm, C,
    // Y, K, M, Gy), and the automatic arrays at 8 and 24 are the printer's own.
    static constexpr RecordField RndAdjVal1L{40, 2, true, 8};
    static constexpr RecordField RndAdjVal1R{56, 2, true, 8};
    static constexpr RecordField RndAdjVal2L{72, 2, true, 8};
    static constexpr RecordField RndAdjVal2R{88, 2, true, 8};
    static constexpr RecordField RndAdjVal3L{104, 2, true, 8};
    static constexpr RecordField RndAdjVal3R{120, 2, true, 8};
    static constexpr RecordField RndAdjVal4L{136, 2, true, 8};
    static constexpr RecordField RndAdjVal4R{152, 2, true, 8};
};

#pragma once

#include "records/InfoMediaAdj.h"

class CInfoMediaAdjXQ : public CInfoImage<CInfoMediaAdj, 244> {
public:
    int Check() override;

    // Bidirectional corrections, signed 16-bit, eight colours Y, Lm, C, Gy, K, Lc, M, Lg: the
    // automatic adjustment and adjustments 1 to 4, left and right.
    static constexpr RecordField AutoRndAdjValL{8, 2, true, 8};
    static constexpr RecordField AutoRndAdjValR{24, 2, true, 8};
    static constexpr RecordField RndAdjVal1L{40, 2, true, 8};
    static constexpr RecordField RndAdjVal1R{56, 2, true, 8};
    static constexpr RecordField RndAdjVal2L{72, 2, true, 8};
    static constexpr RecordField RndAdjVal2R{88, 2, true, 8};
    static constexpr RecordField RndAdjVal3L{104, 2, true, 8};
    static constexpr RecordField RndAdjVal3R{120, 2, true, 8};
    static constexpr RecordField RndAdjVal4L{136, 2, true, 8};
    static constexpr RecordField RndAdjVal4R{152, 2, true, 8};
    static constexpr RecordField BackAdjustVal{200, 2, true};  // print-back correction in pulses
};

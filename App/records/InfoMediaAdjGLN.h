#pragma once

#include "records/InfoMediaAdj.h"

class CInfoMediaAdjGLN : public CInfoImage<CInfoMediaAdj, 132> {
public:
    int Check() override;

    // Bidirectional corrections, signed 16-bit, six colours Y, M, C, K, Lm, Lc: the automatic
    // adjustment and adjustments 1 to 3, left and right.
    static constexpr RecordField AutoRndAdjValL{8, 2, true, 6};
    static constexpr RecordField AutoRndAdjValR{20, 2, true, 6};
    static constexpr RecordField RndAdjVal1L{32, 2, true, 6};
    static constexpr RecordField RndAdjVal1R{44, 2, true, 6};
    static constexpr RecordField RndAdjVal2L{56, 2, true, 6};
    static constexpr RecordField RndAdjVal2R{68, 2, true, 6};
    static constexpr RecordField RndAdjVal3L{80, 2, true, 6};
    static constexpr RecordField RndAdjVal3R{92, 2, true, 6};
};

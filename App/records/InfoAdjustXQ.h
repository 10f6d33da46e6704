#pragma once

#include "records/InfoAdjust.h"
#include "records/RecordField.h"

class CInfoAdjustXQ : public CInfoImage<CInfoAdjust, 508> {
public:
    int Check() override;

    // Signed 16-bit fields unless said; per-head arrays in the data order Y, Lm, C, Gy, K, Lc, M, Lg.
    static constexpr RecordField HeadPosition{4, 2, true, 8};  // eighths
    static constexpr RecordField HeadLeftRight{20, 2, true, 8};
    static constexpr RecordField PlatenHeight{36, 2, true};  // hundredths of a millimetre, measured
    static constexpr RecordField WipeHeight{38, 2, true};
    static constexpr RecordField GapThreshold{40, 2, false};
    static constexpr RecordField CapPosition{44, 2, true};  // hundredths of a millimetre
    static constexpr RecordField WiperPosition{46, 2, true};
    static constexpr RecordField SensorSidePosition{48, 2, true};
    static constexpr RecordField CapCleaningDue{344, 4, true};  // 1 = due
};

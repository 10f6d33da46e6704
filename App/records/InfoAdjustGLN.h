#pragma once

#include "records/InfoAdjust.h"
#include "records/RecordField.h"

class CInfoAdjustGLN : public CInfoImage<CInfoAdjust, 640> {
public:
    int Check() override;

    // Signed 32-bit fields; per-colour arrays in the data order Y, M, C, K, Lm, Lc.
    static constexpr RecordField HeadPosition{4, 4, true, 6};  // eighths
    static constexpr RecordField NozzlePosition{52, 4, true, 6};
    static constexpr RecordField CapPosition{148, 4, true};  // hundredths of a millimetre
    static constexpr RecordField WiperPosition{152, 4, true};
    static constexpr RecordField SensorSidePosition{156, 4, true};
    static constexpr RecordField SensorTopPosition{160, 4, true};
    static constexpr RecordField CapUpDownPosition{164, 4, true};
    static constexpr RecordField HeadLeftRight{168, 4, true, 6};  // eighths
    // Seconds until the next due date of a life-limited part (unsigned).
    static constexpr RecordField WiperBladeDue{580, 4, false};
    static constexpr RecordField WiperSpongeDue{584, 4, false};
    static constexpr RecordField WipeLiquidDue{588, 4, false};
    static constexpr RecordField CapCleaningDue{596, 4, false};
};

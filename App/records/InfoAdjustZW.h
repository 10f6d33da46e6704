#pragma once

#include "records/InfoAdjust.h"
#include "records/RecordField.h"

class CInfoAdjustZW : public CInfoImage<CInfoAdjust, 508> {
public:
    int Check() override;

    // Signed 16-bit fields unless said; per-colour arrays of eight slots in the data order Lc, Lm,
    // C, Y, K, M, Gy.
    static constexpr RecordField HeadPosition{4, 2, true, 8};  // eighths
    static constexpr RecordField HeadLeftRight{20, 2, true, 8};
    static constexpr RecordField CapPosition{44, 2, true};  // hundredths of a millimetre
    static constexpr RecordField WiperPosition{46, 2, true};
    static constexpr RecordField EdgeSensorPosition{48, 2, true};
    static constexpr RecordField NozzlePosition{50, 2, true, 8};
    static constexpr RecordField WipePosition{66, 2, true, 8};  // hundredths of a millimetre
    static constexpr RecordField RemainderSensorA{82, 2, true, 8};
    static constexpr RecordField RemainderSensorB{98, 2, true, 8};
    static constexpr RecordField SupplyPump{284, 4, false, 7};
    // Signed 32-bit seconds since each task was last carried out.
    static constexpr RecordField SinceJobStartMaintenance{384, 4, true};
    static constexpr RecordField SinceCleaning{388, 4, true};
    static constexpr RecordField SinceSheetMountCleaning{392, 4, true};
    static constexpr RecordField SinceWiperBlade{396, 4, true};
    static constexpr RecordField SinceWiperLiquid{400, 4, true};
    static constexpr RecordField SinceWiperSponge{404, 4, true};
    static constexpr RecordField SinceIonizerCleaning{408, 4, true};
};

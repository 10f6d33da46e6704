/*
 * Passes the ZW adjustment fields through their range checks, first the single values and then the
 * per-colour arrays, and returns the m_nCorrect of this call.
 */
#include "records/InfoAdjustZW.h"

int CInfoAdjustZW::Check() {
    m_nCorrect = 0;
    ChkShortMinMax(CapPosition.At(), -500, 500);
    ChkShortMinMax(WiperPosition.At(), -500, 500);
    ChkShortMinMax(EdgeSensorPosition.At(), 1000, 2000);
    const int nHeads = AppInkSlots();
    // The arrays have eight slots, so AppInkSlots() must not exceed 8.
    for (int h = 0; h < nHeads; ++h) {
        ChkShortMinMax(HeadPosition.At(h), -256, 255);
        ChkShortMinMax(HeadLeftRight.At(h), -256, 255);
        ChkShortMinMax(NozzlePosition.At(h), -4, 4);
        ChkShortMinMax(WipePosition.At(h), -500, 500);
        ChkShortMinMax(RemainderSensorA.At(h), 0, 2000);
        ChkShortMinMax(RemainderSensorB.At(h), 0, 2000);
    }
    return m_nCorrect;
}

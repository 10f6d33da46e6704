/*
 * Passes the GLN adjustment fields through their range checks and returns m_nCorrect, which is
 * reset first so that the result covers one call.
 */
#include "records/InfoAdjustGLN.h"

int CInfoAdjustGLN::Check() {
    m_nCorrect = 0;
    for (int h = 0; h < 6; ++h) {
        ChkIntMinMax(HeadPosition.At(h), -120, 120);
        ChkIntMinMax(NozzlePosition.At(h), -8, 8);
        ChkIntMinMax(100 + 4 * h, -30, 30);
        ChkIntMinMax(124 + 4 * h, -30, 30);
        ChkIntMinMax(HeadLeftRight.At(h), -40, 40);
    }
    for (const RecordField& f : {CapPosition, WiperPosition, SensorTopPosition, SensorSidePosition})
        ChkIntMinMax(f.At(), -500, 500);
    ChkIntMinMax(CapUpDownPosition.At(), -1, 1);
    // Seven 0-or-1 fields, eight bytes apart: 516, 524 and so on to 564.
    for (int o = 516; o <= 564; o += 8) ChkIntMinMax(o, 0, 1);
    return m_nCorrect;
}

#include "records/InfoAdjustXQ.h"

int CInfoAdjustXQ::Check() {
    m_nCorrect = 0;
    ChkShortMinMax(PlatenHeight.At(), 0, 1500);
    ChkShortMinMax(WipeHeight.At(), 0, 2200);
    ChkShortMinMax(GapThreshold.At(), 0, 4096);
    for (const RecordField& f : {CapPosition, WiperPosition, SensorSidePosition})
        ChkShortMinMax(f.At(), -500, 500);
    ChkLongMinMax(CapCleaningDue.At(), 0, 1);
    for (int h = 0; h < 8; ++h) {
        ChkShortMinMax(HeadPosition.At(h), -256, 255);
        ChkShortMinMax(HeadLeftRight.At(h), -256, 255);
        // Neighbouring heads share a value here, so 130 to 142 are visited twice; a corrected value
        // is in range by the second visit.
        ChkShortMinMax(128 + 2 * h, -30, 30);
        ChkShortMinMax(130 + 2 * h, -30, 30);
        ChkLongMinMax(348 + 4 * h, 0, 1);
    }
    return m_nCorrect;
}

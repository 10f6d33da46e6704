#include "records/InfoAdjustXQ.h"

int CInfoAdjustXQ::Check() {
    m_nCorrect = 0;
    ChkShortMinMax(36, 0, 1500);
    ChkShortMinMax(38, 0, 2200);
    ChkShortMinMax(40, 0, 4096);
    for (int o : {44, 46, 48}) ChkShortMinMax(o, -500, 500);
    ChkLongMinMax(344, 0, 1);
    for (int h = 0; h < 8; ++h) {
        ChkShortMinMax(4 + 2 * h, -256, 255);
        ChkShortMinMax(20 + 2 * h, -256, 255);
        // Neighbouring heads share a value here, so 130 to 142 are visited twice; a corrected value
        // is in range by the second visit.
        ChkShortMinMax(128 + 2 * h, -30, 30);
        ChkShortMinMax(130 + 2 * h, -30, 30);
        ChkLongMinMax(348 + 4 * h, 0, 1);
    }
    return m_nCorrect;
}

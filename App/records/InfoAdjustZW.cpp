#include "records/InfoAdjustZW.h"

int CInfoAdjustZW::Check() {
    m_nCorrect = 0;
    ChkShortMinMax(44, -500, 500);
    ChkShortMinMax(46, -500, 500);
    ChkShortMinMax(48, 1000, 2000);
    const int nHeads = AppInkSlots();
    for (int h = 0; h < nHeads; ++h) {
        ChkShortMinMax(4 + 2 * h, -256, 255);
        ChkShortMinMax(20 + 2 * h, -256, 255);
        ChkShortMinMax(50 + 2 * h, -4, 4);
        ChkShortMinMax(66 + 2 * h, -500, 500);
        ChkShortMinMax(82 + 2 * h, 0, 2000);
        ChkShortMinMax(98 + 2 * h, 0, 2000);
    }
    return m_nCorrect;
}

#include "records/InfoMediaAdjZW.h"

int CInfoMediaAdjZW::Check() {
    m_nCorrect = 0;
    ChkShortMinMax(AdjustFlag.At(), 0, 255);
    ChkShortMinMax(FeedAdjustVal.At(), 9700, 10600);
    // The rows start at 40: the automatic rows before them are not checked.
    const int nHeads = AppInkSlots();
    for (int h = 0; h < nHeads; ++h) {
        for (int r = 0; r < 8; ++r) ChkShortMinMax(40 + 16 * r + 2 * h, -256, 255);
    }
    return m_nCorrect;
}

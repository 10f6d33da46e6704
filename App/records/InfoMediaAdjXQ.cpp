/*
 * Checks the XQ adjustments, walking the ten bidirectional arrays as one grid of 16-byte rows that
 * fills bytes 8 to 167.
 */
#include "records/InfoMediaAdjXQ.h"

int CInfoMediaAdjXQ::Check() {
    m_nCorrect = 0;
    ChkShortMinMax(AdjustFlag.At(), 0, 255);
    ChkShortMinMax(FeedAdjustVal.At(), 9700, 10600);
    for (int h = 0; h < 8; ++h) {
        for (int r = 0; r < 10; ++r) ChkShortMinMax(8 + 16 * r + 2 * h, -256, 255);
    }
    ChkShortMinMax(BackAdjustVal.At(), -2000, 2000);
    return m_nCorrect;
}

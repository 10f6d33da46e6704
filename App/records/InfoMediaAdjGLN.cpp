/*
 * Checks the GLN adjustments, walking the eight bidirectional arrays as one grid of 12-byte rows
 * that fills bytes 8 to 103.
 */
#include "records/InfoMediaAdjGLN.h"

int CInfoMediaAdjGLN::Check() {
    m_nCorrect = 0;
    ChkShortMinMax(AdjustFlag.At(), 0, 63);
    ChkShortMinMax(FeedAdjustVal.At(), 9700, 10300);
    for (int r = 0; r < 8; ++r) {
        for (int h = 0; h < 6; ++h) ChkShortMinMax(8 + 12 * r + 2 * h, -120, 120);
    }
    return m_nCorrect;
}

/*
 * Corrects the texts and number ranges of the six GLN head entries, which fill the image exactly:
 * 4 + 84 * 6 = 508 bytes.
 */
#include "records/InfoHeadGLN.h"

int CInfoHeadGLN::Check() {
    m_nCorrect = 0;
    for (int k = 0; k < 6; ++k) {
        const int e = EntryOffset(k);
        ChkStringAlpha(e + 2, 10);
        ChkShortMinMaxInclZero(e + 20, 230, 320);
        ChkShortMinMaxInclZero(e + 22, 230, 320);
        ChkShortMinMax(e + 24, -30, 30);
        ChkShortMinMax(e + 26, -30, 30);
        ChkCharMinMax(e + 34, 0, 1);
        // Ten 16-bit values in a row, the last one at entry offset 76.
        for (int j = 0; j < 10; ++j) ChkShortMinMax(e + 58 + 2 * j, 0, 254);
    }
    return m_nCorrect;
}

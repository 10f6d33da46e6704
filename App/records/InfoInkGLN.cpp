/*
 * Corrects four 32-bit fields in each of the six ink entries, which end exactly at 4 + 44 * 6 =
 * 268.
 */
#include "records/InfoInkGLN.h"

int CInfoInkGLN::Check() {
    m_nCorrect = 0;
    for (int k = 0; k < 6; ++k) {
        const int e = 4 + 44 * k;
        ChkIntMinMax(e + 0, 1, 6);
        ChkIntMinMax(e + 4, -1, 0);
        ChkIntMinMax(e + 12, 0, 128);
        ChkIntMinMax(e + 16, 0, 5);
    }
    return m_nCorrect;
}

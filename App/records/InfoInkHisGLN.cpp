/*
 * Checks the two leading counters of the GLN ink history and reverses its 32- and 16-bit fields in
 * place, so a second conversion undoes the first.
 */
#include "records/InfoInkHisGLN.h"

#include <climits>

int CInfoInkHisGLN::Check() {
    m_nCorrect = 0;
    ChkIntMinMax(4, 0, INT32_MAX);
    ChkIntMinMax(8, 0, INT32_MAX);
    return m_nCorrect;
}

void CInfoInkHisGLN::ToHostOrder(CInfoInkHisGLN& record) {
    uint8_t* p = record.GetData();
    for (int o = 144; o <= 188; o += 4) SwapUInt32At(p + o);
    for (int k = 0; k < 120; ++k) SwapUInt16At(p + 280 + 40 * k);
}

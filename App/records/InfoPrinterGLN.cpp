/*
 * Checks the GLN printer record against tables of field kinds, offsets and limits, with loops or
 * direct calls for the fields between them. Corrections from all the steps add up in m_nCorrect,
 * which is therefore set to 0 once at the start.
 */
#include "records/InfoPrinterGLN.h"

int CInfoPrinterGLN::Check() {
    m_nCorrect = 0;
    using K = Kind;
    RunChecks({
        {K::StringAlpha, 0, 8, 0},
        {K::StringAlpha, 12, 8, 0},
        {K::Char, 20, 0, 1},
        {K::Char, 21, 0, 19},
        {K::Char, 22, 0, 6},
        {K::Char, 23, 0, 1},
        {K::Char, 24, 0, 1},
        {K::Char, 26, 0, 1},
        {K::StringAlpha, 27, 10, 0},
        {K::Char, 37, -12, 12},
        {K::Short, 38, 0, 30},
        {K::Short, 40, 0, 5},
        {K::ShortInclZero, 42, 135, 360},
        {K::Char, 45, 0, 2},
        {K::StringAlpha, 46, 12, 0},
    });
    ChkCharValue2(58, 4, 6, 4);
    ChkCharValue2(59, 4, 6, 4);
    // Two adjacent runs of eight bytes, 60 to 67 and 68 to 75, share the same limits.
    for (int k = 0; k < 8; ++k) {
        ChkCharMinMax(60 + k, 0, 53);
        ChkCharMinMax(68 + k, 0, 53);
    }
    // In the string rows the third number is the length: the string at 260 takes 16 bytes and ends
    // where the one at 276 starts.
    RunChecks({
        {K::StringAlpha, 260, 16, 0},
        {K::StringAlpha, 276, 16, 0},
        {K::StringAlpha, 308, 16, 0},
        {K::StringAlpha, 324, 16, 0},
    });
    SetUInt32(348, 0);  // always cleared, neither traced nor counted
    RunChecks({
        {K::Char, 358, 0, 2},
        {K::StringAlpha, 370, 32, 0},
        {K::Char, 402, 0, 1},
        {K::Char, 403, 0, 100},
    });
    return m_nCorrect;
}

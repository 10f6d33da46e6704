/*
 * Checks a printer record field by field, each at a fixed byte offset with its limits. Check()
 * runs two tables of checks around a step that depends on the printer's capability level, and
 * returns m_nCorrect.
 */
#include "records/InfoPrinterZW.h"

int CInfoPrinterZW::Check() {
    // Reset so that a second call does not add to the count of the first.
    m_nCorrect = 0;
    using K = Kind;
    RunChecks({
        {K::StringAlpha, 12, 8, 0},
        {K::Short, 20, 0, 30},
        {K::Short, 22, 0, 5},
        {K::ShortInclZero, 24, 135, 405},
        {K::Char, 28, 0, 1},
        {K::Char, 29, 0, 1},
        {K::Char, 30, 0, 19},
        {K::Char, 31, 0, 6},
        {K::Char, 32, 0, 1},
        {K::Char, 33, 0, 1},
        {K::Char, 34, 0, 1},
        {K::Char, 35, 0, 1},
        {K::Char, 36, 0, 1},
        {K::Char, 37, -12, 12},
        {K::Char, 38, 0, 1},
        {K::Char, 51, 0, 2},
    });
    // Bytes 52 and 53 are checked only below level 4: level 3 checks both, level 4 leaves both
    // alone.
    if (AppCapabilityLevel() < 4) {
        ChkCharMinMax(52, 0, 1);
        ChkCharMinMax(53, 0, 1);
    }
    RunChecks({
        {K::Char, 54, 0, 1},
        {K::StringAlpha, 260, 16, 0},
        {K::StringAlpha, 276, 16, 0},
        {K::Char, 302, 0, 1},
        {K::Char, 303, 0, 1},
        {K::StringAlpha, 320, 32, 0},
        {K::Char, 368, 0, 4},
        {K::StringAlpha, 384, 16, 0},
        {K::StringAlpha, 400, 16, 0},
        {K::StringAlpha, 416, 16, 0},
    });
    return m_nCorrect;
}

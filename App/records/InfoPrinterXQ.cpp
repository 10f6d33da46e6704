/*
 * Checks the XQ printer record in a single pass over one table of fields and returns the number of
 * corrections.
 */
#include "records/InfoPrinterXQ.h"

int CInfoPrinterXQ::Check() {
    m_nCorrect = 0;
    using K = Kind;
    // Rows hold kind, offset and limits, but strings have their length in third place: those at
    // 384, 400 and 416 take 16 bytes each and end right before the byte at 432. The offsets differ
    // from the GLN table, so rows can't be copied between the two unchanged.
    static constexpr FieldCheck kChecks[] = {
        {K::StringAlpha, 12, 8, 0},
        {K::Short, 22, 0, 5},
        {K::ShortInclZero, 24, 135, 405},
        {K::ShortInclZero, 26, 135, 540},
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
        {K::StringAlpha, 260, 16, 0},
        {K::StringAlpha, 276, 16, 0},
        {K::Char, 302, 0, 1},
        {K::StringAlpha, 320, 32, 0},
        {K::Char, 368, 0, 4},
        {K::StringAlpha, 384, 16, 0},
        {K::StringAlpha, 400, 16, 0},
        {K::StringAlpha, 416, 16, 0},
        {K::Char, 432, 0, 1},
    };
    RunChecks(kChecks);
    return m_nCorrect;
}

/*
 * Holds the GLN status record to its field limits and fills it with demonstration values. Check
 * starts the count at zero, runs a fixed table and then the ink levels, and returns how many
 * fields it corrected.
 */
#include "records/InfoCurrentGLN.h"

int CInfoCurrentGLN::Check() {
    m_nCorrect = 0;
    using K = Kind;
    RunChecks({
        {K::Short, 4, 0, 2047},
        {K::Char, 6, 0, 2},
        {K::Char, 7, 0, 1},
        {K::Char, 8, 0, 2},
        {K::Char, 9, 0, 2},
        {K::Char, 10, 0, 2},
        {K::Long, 11, -9000, 9000},
        {K::Char, 15, 0, 2},
        {K::Long, 16, -1, 999000},
        {K::Long, 20, -1, 999000},
        {K::StringKana, 24, 6, 0},
        {K::ShortInclZero, 30, 135, 495},
        {K::ShortInclZero, 32, 135, 495},
        {K::ShortInclZero, 34, 135, 495},
        {K::ShortInclZero, 36, -900, 900},
        {K::ShortInclZero, 38, -900, 900},
        {K::ShortInclZero, 40, -900, 900},
        {K::Char, 42, 0, 7},
        {K::Char, 43, 0, 1},
    });
    // The byte is read as signed, so 0xFF counts as -1 and passes.
    for (int i = 0; i < 6; ++i) ChkCharMinMax(44 + i, -1, 100);
    return m_nCorrect;
}

void CInfoCurrentGLN::SetDemoData() {
    FillDemoCommon({6, 30, 36, 44, 6, 51, false});
    m_aImage[50] = 0;  // character page
}

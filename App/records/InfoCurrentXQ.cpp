/*
 * Checks the XQ status record and builds its demonstration image. Some limits depend on the ink
 * colour count, the feature level and the model, all asked from the application at the time of the
 * call. The demonstration fill clears the image, lets the shared filler write the common fields
 * and then sets the family's own bytes.
 */
#include "records/InfoCurrentXQ.h"

#include "records/RecordContext.h"

int CInfoCurrentXQ::Check() {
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
        {K::Char, 15, 0, 4},
        {K::Long, 16, -1, 999000},
        {K::Long, 20, -1, 999000},
        {K::StringKana, 24, 8, 0},
        {K::ShortInclZero, 32, 135, 630},
        {K::ShortInclZero, 34, 135, 495},
        {K::ShortInclZero, 36, 135, 495},
        {K::ShortInclZero, 38, -900, 900},
        {K::ShortInclZero, 40, -900, 900},
        {K::ShortInclZero, 42, -900, 900},
        {K::Char, 44, 0, 7},
        {K::Char, 45, 0, 1},
    });
    // The printer's own order of the eight ink levels.
    for (int o : {46, 52, 48, 50, 47, 51, 49, 53}) ChkCharMinMax(o, -1, 100);
    // A value other than 0 or 1 becomes 1 with four ink colours and 0 with any other number.
    ChkCharValue2(54, 0, 1, IRecordContext::Current().InkColors() == 4 ? 1 : 0);
    // At feature level 0 the fields from byte 55 on stay unchecked.
    if (AppCapabilityLevel() == 0) return m_nCorrect;

    ChkCharMinMax(55, 0, 1);
    ChkCharMinMax(56, -1, 39);
    // Both limits are 41, so any other value is replaced by 41 and counted.
    ChkCharMinMax(57, 41, 41);
    if (AppIsXQ3()) {
        ChkCharMinMax(126, 0, 1);
        ChkCharMinMax(127, 0, 1);
    }
    for (int o = 128; o <= 142; ++o) ChkCharMinMax(o, 0, 1);
    ChkShortMinMax(152, 1000, 1016);
    ChkCharMinMax(154, 0, 1);
    for (int o = 160; o <= 163; ++o) ChkCharMinMax(o, -1, 100);
    for (int o = 192; o <= 195; ++o) ChkCharMinMax(o, -1, 100);
    ChkCharMinMax(224, -1, 100);
    ChkCharMinMax(225, -1, 100);
    return m_nCorrect;
}

void CInfoCurrentXQ::SetDemoData() {
    // The clear must come first, since it would wipe the fields written below.
    std::memset(m_aImage + 4, 0, sizeof m_aImage - 4);
    FillDemoCommon({8, 32, 38, 46, 8, 56, false});
    m_aImage[54] = IRecordContext::Current().InkColors() == 4 ? 1 : 0;
    m_aImage[55] = 0;  // the panel text is katakana: page 0 in every language, or it reads as Latin letters
    SetUInt32(122, 0x10000000u);
    m_aImage[127] = 1;
    m_aImage[128] = 1;
    for (int o = 130; o <= 142; ++o) m_aImage[o] = 1;
    SetUInt16(152, 1016);
    // 0xFF reads back as -1, the lowest value that Check accepts here.
    m_aImage[224] = 0xFF;
    m_aImage[225] = 0xFF;
}

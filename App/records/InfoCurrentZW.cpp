/*
 * Checks the ZW status record and builds its demonstration image. Check runs a fixed table, then
 * fields whose number or presence depends on the ink slots, the model variant and the connected
 * equipment. All steps add to one correction count, which Check resets at the start and returns at
 * the end.
 */
#include "records/InfoCurrentZW.h"

#include "records/RecordContext.h"

int CInfoCurrentZW::Check() {
    m_nCorrect = 0;
    using K = Kind;
    RunChecks({
        {K::Short, 4, 0, 2047},
        {K::Char, 6, 0, 2},
        {K::Char, 7, 0, 2},
        {K::Char, 8, 0, 2},
        {K::Char, 9, 0, 2},
        {K::Char, 10, 0, 19},
        {K::Long, 11, -9000, 9000},
        {K::Char, 15, 0, 3},
        {K::Long, 16, -1, 999000},
        {K::Long, 20, -1, 999000},
        {K::StringKana, 24, 8, 0},
        {K::ShortInclZero, 32, 135, 495},
        {K::ShortInclZero, 34, 135, 495},
        {K::ShortInclZero, 36, 135, 495},
        {K::ShortInclZero, 38, -900, 900},
        {K::ShortInclZero, 40, -900, 900},
        {K::ShortInclZero, 42, -900, 900},
        {K::Char, 44, 0, 7},
        {K::Char, 45, 0, 1},
    });
    // The slot count is at most 8, so the ink levels end at byte 53 and do not run into the field
    // at 54.
    const int nSlots = AppInkSlots();
    for (int i = 0; i < nSlots; ++i) ChkCharMinMax(46 + i, -1, 100);
    // A value other than 0 or 1 becomes 0 with six ink colours and 1 otherwise.
    ChkCharValue2(54, 0, 1, IRecordContext::Current().InkColors() == 6 ? 0 : 1);
    RunChecks({
        {K::Char, 55, 0, 1},
        {K::Char, 56, -1, 39},
        {K::Char, 57, 41, 41},
        {K::Char, 99, -1, 100},
        {K::Long, 100, -1, 99},
        {K::Long, 108, -1, 999000},
        {K::Long, 112, -1, 99},
    });
    const bool bVariant = AppModelVariant();
    if (bVariant) ChkCharMinMax(116, 0, 1);
    for (int i = 0; i < nSlots; ++i) ChkCharMinMax(120 + i, 0, 1);
    if (bVariant) {
        for (int i = 0; i < nSlots; ++i) ChkCharMinMax(128 + i, 0, 3);
        // The upper limit is the largest 32-bit value, so only negative values are corrected, to
        // 0.
        ChkLongMinMax(136, 0, 2147483647);
    }
    if (AppExternalDryer() || AppTrafficSignActive()) ChkCharMinMax(141, 0, 1);
    ChkLongMinMax(160, -1, 100);
    ChkCharMinMax(384, 0, 100);
    ChkCharMinMax(385, 0, 127);
    return m_nCorrect;
}

void CInfoCurrentZW::SetDemoData() {
    // Keeps bytes 0 to 3 and must run before the fields below are written.
    std::memset(m_aImage + 4, 0, sizeof m_aImage - 4);
    FillDemoCommon({8, 32, 38, 46, 8, 56, true});
    m_aImage[54] = IRecordContext::Current().InkColors() != 6 ? 1 : 0;
    m_aImage[55] = 0;  // the panel text is katakana: page 0 in every language, or it reads as Latin letters
    for (int o = 120; o <= 126; ++o) m_aImage[o] = 1;
    constexpr uint8_t kCartridges[7] = {1, 2, 3, 3, 0, 2, 1};
    std::memcpy(m_aImage + 128, kCartridges, sizeof kCartridges);
    // All bits set reads back as -1, the lowest value Check accepts at this offset.
    SetUInt32(160, 0xFFFFFFFFu);
    SetUInt16(164, 0x8000);
    m_aImage[168] = 1;
    m_aImage[169] = 1;
    m_aImage[171] = 1;
    constexpr uint8_t kJobName[6] = {0x4A, 0x4F, 0x42, 0xE3, 0x81, 0xB1};  // "JOB" and one hiragana
    // No terminator is copied; the clear above already left a zero after the name.
    std::memcpy(m_aImage + 320, kJobName, sizeof kJobName);
}

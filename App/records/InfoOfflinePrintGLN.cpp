/*
 * Turns the texts chosen for a GLN offline print into the codes of its record, using tables for
 * mode and level and a single text comparison for density.
 */
#include "records/InfoOfflinePrintGLN.h"

#include "records/RecordText.h"
#include "res/named_ids.h"

namespace {
constexpr TextCode kLevels[] = {{IDS_OFF_2, 0}, {IDS_LOW, 1}, {IDS_MEDIUM, 2}, {IDS_HIGH, 3}};
}

int32_t CInfoOfflinePrintGLN::PrintModeFromText(const std::wstring& strText) {
    static constexpr TextCode kModes[] = {{IDS_FAST, 0x50220},
                                          {IDS_STANDARD_2, 0x50320},
                                          {IDS_HIGH_QUALITY, 0x70410},
                                          {IDS_HIGHEST_QUALITY, 0x90510}};
    // No mode in the table has the code 0, so a result of 0 means that no text matched.
    return CodeFromText(strText, kModes);
}

int CInfoOfflinePrintGLN::LevelFromText(const std::wstring& strText) {
    // An unmatched text gives 0 as well, the same as the off level.
    return CodeFromText(strText, kLevels);
}

bool CInfoOfflinePrintGLN::DensityFromText(const std::wstring& strText) {
    return IsRecordText(strText, IDS_HIGH_DENSITY);
}

/*
 * Turns the texts chosen for a ZW offline print into record codes and fills the record for an
 * automatic nozzle map. A print mode text carries both speed and density, so the same text goes to
 * the mode and the density conversion.
 */
#include "records/InfoOfflinePrintZW.h"

#include "records/RecordText.h"
#include "res/named_ids.h"

int32_t CInfoOfflinePrintZW::PrintModeFromText(const std::wstring& strText) {
    // Each mode but the two fastest has a high-density twin with the same code.
    static constexpr TextCode kModes[] = {{IDS_FASTEST_2, 0},         {IDS_FAST_4, 1},
                                          {IDS_SPEED_PRIORITY, 2},    {IDS_SPEED_PRIORITY_HIGH_DENSITY, 2},
                                          {IDS_STANDARD_3, 3},        {IDS_STANDARD_HIGH_DENSITY, 3},
                                          {IDS_QUALITY_PRIORITY, 4},  {IDS_QUALITY_PRIORITY_HIGH_DENSITY, 4},
                                          {IDS_HIGH_QUALITY_2, 5},    {IDS_HIGH_QUALITY_HIGH_DENSITY, 5},
                                          {IDS_HIGHEST_QUALITY_2, 6}, {IDS_HIGHEST_QUALITY_HIGH_DENSITY, 6}};
    // The code 0 is ambiguous: it stands for IDS_FASTEST_2 and for a text that matches nothing.
    return CodeFromText(strText, kModes);
}

int CInfoOfflinePrintZW::LevelFromText(const std::wstring& strText) {
    return IsRecordText(strText, IDS_RECORD_ON) ? 1 : 0;
}

// Separates the twins that share a mode code: IDS_STANDARD_3 and IDS_STANDARD_HIGH_DENSITY both
// give 3, but only the second is true here.
bool CInfoOfflinePrintZW::DensityFromText(const std::wstring& strText) {
    for (int id :
         {IDS_SPEED_PRIORITY_HIGH_DENSITY, IDS_STANDARD_HIGH_DENSITY, IDS_QUALITY_PRIORITY_HIGH_DENSITY,
          IDS_HIGH_QUALITY_HIGH_DENSITY, IDS_HIGHEST_QUALITY_HIGH_DENSITY}) {
        if (IsRecordText(strText, id)) return true;
    }
    return false;
}

void CInfoOfflinePrintZW::SetAutoNozzleMap(uint8_t nHeadMask) {
    // Must come first: the writes below end at byte 15, so bytes 16 to 27 rely on it to be zero.
    Clear();
    SetUInt16(0, kAutoNozzleMap);
    SetUInt32(2, 3);
    SetUInt8(6, nHeadMask);
    // This 16-bit write covers direction at 7 and density at 8; stored low byte first, it gives
    // direction 1 and density 0.
    SetUInt16(7, 1);
    SetUInt8(9, 1);
    SetUInt32(10, 400);
    SetUInt16(14, 1);
}

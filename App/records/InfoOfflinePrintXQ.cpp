/*
 * Turns the texts chosen for an XQ offline print into the codes of its record. The current record
 * context tells which model is in use, and it is asked again on each mode or level conversion. The
 * model selects the mode table and also changes what the level conversion expects as its text.
 */
#include "records/InfoOfflinePrintXQ.h"

#include "records/RecordContext.h"
#include "records/RecordText.h"
#include "res/named_ids.h"

int32_t CInfoOfflinePrintXQ::PrintModeFromText(const std::wstring& strText) {
    static constexpr TextCode kModesXQ[] = {{IDS_DRAFT_1, 0x70421},        {IDS_FINE_DRAFT, 0x50621},
                                            {IDS_STANDARD_1, 0x70811},     {IDS_HIGH_GRADE, 0x71611},
                                            {IDS_HIGH_DENSITY_2, 0x71612}, {IDS_STANDARD_2_2, 0x71011}};
    static constexpr TextCode kModesXQ2[] = {{IDS_FASTEST, 0x30241},
                                             {IDS_FAST, 0x30321},
                                             {IDS_STANDARD_2, 0x50321},
                                             {IDS_HIGH_QUALITY, 0x70411},
                                             {IDS_HIGHEST_QUALITY, 0x90511}};
    // The two fastest modes share the code 0x30241; LevelFromText tells them apart with 1 for L
    // and 2 for M.
    static constexpr TextCode kModesXQ3[] = {{IDS_FASTEST_L, 0x30241},    {IDS_FASTEST_M, 0x30241},
                                             {IDS_FAST, 0x30321},         {IDS_STANDARD_2, 0x50321},
                                             {IDS_HIGH_QUALITY, 0x70411}, {IDS_HIGHEST_QUALITY, 0x90511}};
    if (IRecordContext::Current().IsModelXQ()) return CodeFromText(strText, kModesXQ);
    if (IRecordContext::Current().IsModelXQ2()) return CodeFromText(strText, kModesXQ2);
    if (IRecordContext::Current().IsModelXQ3()) return CodeFromText(strText, kModesXQ3);
    // With no matching model the result is 0, the same as for a text missing from the table.
    return 0;
}

int CInfoOfflinePrintXQ::LevelFromText(const std::wstring& strText) {
    // XQ3 expects the mode text here, not a level text. IDS_FASTEST_L gives 1 and other texts give
    // 2, so off, low, medium and high are not distinguished.
    if (IRecordContext::Current().IsModelXQ3()) return IsRecordText(strText, IDS_FASTEST_L) ? 1 : 2;
    static constexpr TextCode kLevels[] = {{IDS_OFF_2, 0}, {IDS_LOW, 1}, {IDS_MEDIUM, 2}, {IDS_HIGH, 3}};
    return CodeFromText(strText, kLevels);
}

bool CInfoOfflinePrintXQ::DensityFromText(const std::wstring& strText) {
    return IsRecordText(strText, IDS_HIGH_DENSITY);
}

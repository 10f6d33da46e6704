#include "records/InfoOfflinePrintXQ.h"

#include "records/RecordContext.h"
#include "records/RecordText.h"
#include "res/named_ids.h"

int32_t CInfoOfflinePrintXQ::PrintModeFromText(const std::wstring& strText) {
    static constexpr TextCode kModesXQ[] = {{16160, 0x70421}, {16161, 0x50621}, {16162, 0x70811},
                                            {16164, 0x71611}, {16165, 0x71612}, {16163, 0x71011}};
    static constexpr TextCode kModesXQ2[] = {
        {16125, 0x30241}, {16126, 0x30321}, {16127, 0x50321}, {16128, 0x70411}, {16129, 0x90511}};
    static constexpr TextCode kModesXQ3[] = {{16380, 0x30241}, {16381, 0x30241}, {16126, 0x30321},
                                             {16127, 0x50321}, {16128, 0x70411}, {16129, 0x90511}};
    if (IRecordContext::Current().IsModelXQ()) return CodeFromText(strText, kModesXQ);
    if (IRecordContext::Current().IsModelXQ2()) return CodeFromText(strText, kModesXQ2);
    if (IRecordContext::Current().IsModelXQ3()) return CodeFromText(strText, kModesXQ3);
    return 0;
}

int CInfoOfflinePrintXQ::LevelFromText(const std::wstring& strText) {
    if (IRecordContext::Current().IsModelXQ3()) return IsRecordText(strText, IDS_FASTEST_L) ? 1 : 2;
    static constexpr TextCode kLevels[] = {{16130, 0}, {16131, 1}, {16132, 2}, {16133, 3}};
    return CodeFromText(strText, kLevels);
}

bool CInfoOfflinePrintXQ::DensityFromText(const std::wstring& strText) {
    return IsRecordText(strText, IDS_HIGH_DENSITY);
}

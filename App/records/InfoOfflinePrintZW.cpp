#include "records/InfoOfflinePrintZW.h"

#include "records/RecordText.h"
#include "res/named_ids.h"

int32_t CInfoOfflinePrintZW::PrintModeFromText(const std::wstring& strText) {
    // Each mode but the two fastest has a high-density twin with the same code.
    static constexpr TextCode kModes[] = {{16190, 0}, {16191, 1}, {16192, 2}, {16193, 2},
                                          {16194, 3}, {16195, 3}, {16196, 4}, {16197, 4},
                                          {16198, 5}, {16199, 5}, {16200, 6}, {16201, 6}};
    return CodeFromText(strText, kModes);
}

int CInfoOfflinePrintZW::LevelFromText(const std::wstring& strText) {
    return IsRecordText(strText, IDS_RECORD_ON) ? 1 : 0;
}

bool CInfoOfflinePrintZW::DensityFromText(const std::wstring& strText) {
    for (int id : {16193, 16195, 16197, 16199, 16201}) {
        if (IsRecordText(strText, id)) return true;
    }
    return false;
}

void CInfoOfflinePrintZW::SetAutoNozzleMap(uint8_t nHeadMask) {
    Clear();
    SetUInt16(0, kAutoNozzleMap);
    SetUInt32(2, 3);
    SetUInt8(6, nHeadMask);
    SetUInt16(7, 1);
    SetUInt8(9, 1);
    SetUInt32(10, 400);
    SetUInt16(14, 1);
}

#include "records/InfoOfflinePrintGLN.h"

#include "records/RecordText.h"
#include "res/named_ids.h"

namespace {
constexpr TextCode kLevels[] = {{16130, 0}, {16131, 1}, {16132, 2}, {16133, 3}};
}

int32_t CInfoOfflinePrintGLN::PrintModeFromText(const std::wstring& strText) {
    static constexpr TextCode kModes[] = {
        {16126, 0x50220}, {16127, 0x50320}, {16128, 0x70410}, {16129, 0x90510}};
    return CodeFromText(strText, kModes);
}

int CInfoOfflinePrintGLN::LevelFromText(const std::wstring& strText) {
    return CodeFromText(strText, kLevels);
}

bool CInfoOfflinePrintGLN::DensityFromText(const std::wstring& strText) {
    return IsRecordText(strText, IDS_HIGH_DENSITY);
}

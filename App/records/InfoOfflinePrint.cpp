#include "records/InfoOfflinePrint.h"

#include "records/RecordText.h"

bool CInfoOfflinePrint::DirectionFromText(const std::wstring& strText) {
    return IsRecordText(strText, 13105);
}

/*
 * Supplies the default direction test, which is true for the bidirectional text and false for
 * other texts.
 */
#include "records/InfoOfflinePrint.h"

#include "records/RecordText.h"
#include "res/named_ids.h"

bool CInfoOfflinePrint::DirectionFromText(const std::wstring& strText) {
    return IsRecordText(strText, IDS_BIDIRECTIONAL_2);
}

#include "records/RecordText.h"

#if __has_include("platform/res/Resources.h")
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#define ORVANT_RECORDS_HAVE_RES 1
#endif

std::wstring LoadRecordText(int nStringId) {
#ifdef ORVANT_RECORDS_HAVE_RES
    return FromUtf8(res::Resources::LoadString(nStringId));
#else
    (void)nStringId;
    return std::wstring();
#endif
}

bool IsRecordText(const std::wstring& strText, int nStringId) {
    const std::wstring entry = LoadRecordText(nStringId);
    return !entry.empty() && entry == strText;
}

int32_t CodeFromText(const std::wstring& strText, std::span<const TextCode> table, int32_t nDefault) {
    if (strText.empty()) return nDefault;
    for (const TextCode& t : table) {
        if (IsRecordText(strText, t.nStringId)) return t.nCode;
    }
    return nDefault;
}

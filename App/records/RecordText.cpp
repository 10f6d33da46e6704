// The texts of the records: the string table entries their INI form and their code lists compare against.
#include "records/RecordText.h"

#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"

std::wstring LoadRecordText(int nStringId) { return FromUtf8(res::Resources::LoadString(nStringId)); }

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

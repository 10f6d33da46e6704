// Texts of the string table that the record conversions compare with or produce.
#pragma once

#include <string>

// The text of a string-table entry in the current language; empty when the entry is missing.
std::wstring LoadRecordText(int nStringId);
// True when the text equals the entry (an empty entry matches nothing).
bool IsRecordText(const std::wstring& strText, int nStringId);

#include <cstdint>
#include <span>

// One choice of a combo box: its string-table entry and the code that goes into a record.
struct TextCode {
    int nStringId;
    int32_t nCode;
};
// The code of the first entry whose text equals strText; nDefault when none does.
int32_t CodeFromText(const std::wstring& strText, std::span<const TextCode> table, int32_t nDefault = 0);

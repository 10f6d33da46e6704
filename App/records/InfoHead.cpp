/*
 * Turns head fields into display texts and checks the head entries that XQ and ZW share. The
 * record formatters find the entry, read its fields and pass them to two free functions that build
 * the text, so the head log can use the same functions. An entry outside the record leaves the
 * output empty.
 */
#include "records/InfoHead.h"

#include <cstdio>
#include <ctime>

std::wstring FormatHeadColors(uint16_t wBits, int nColors, bool bBlankSeparated) {
    std::wstring out;
    // Walks the table and not the bits, so the texts come out in table order; bits without a table
    // row are ignored.
    for (int i = 0; i < nColors && i < 8; ++i) {
        if (!(wBits & kHeadColorTexts[i].wBit)) continue;
        out += LoadRecordText(kHeadColorTexts[i].nStringId);
        if (bBlankSeparated) out += L' ';
    }
    if (bBlankSeparated) {
        // The last text leaves a blank behind it. If nothing but blanks was collected, the result
        // is empty.
        const size_t first = out.find_first_not_of(L' ');
        const size_t last = out.find_last_not_of(L' ');
        out = first == std::wstring::npos ? std::wstring() : out.substr(first, last - first + 1);
    }
    return out;
}

std::wstring FormatHeadSerialParts(int nYearDigit, int nMonth, const char szLetters[4], uint32_t dwSerial) {
    // The letters end at the first zero byte, like the narrow strings the original format read.
    char first[4] = {};
    for (int i = 0; i < 3 && szLetters[i]; ++i) first[i] = szLetters[i];
    const char fourth[2] = {szLetters[3], 0};
    char text[32];
    // Short letters are padded with blanks on the left, which keeps the columns fixed. Year digit
    // 3, month 10, letters A, B, 0, D and serial 70042 give "3A AB0042D": 10 prints as A, and
    // 70042 % 10000 prints as 0042.
    std::snprintf(text, sizeof text, "%01d%01X%3s%04u%1s", nYearDigit, static_cast<unsigned>(nMonth) & 0xF,
                  first, static_cast<unsigned>(dwSerial % 10000), fourth);
    std::wstring out;
    for (const char* p = text; *p; ++p) out += static_cast<wchar_t>(static_cast<unsigned char>(*p));
    return out;
}

void CInfoHead::FormatSerialNumber(int nEntry, std::wstring& strOut, CInfoHead& record) {
    strOut.clear();
    const int e = EntryOffset(nEntry);
    // The whole entry must fit: in 676 bytes entry 7 ends exactly at 4 + 84 * 8 = 676, and entry 8
    // is refused.
    if (nEntry < 0 || e + kEntrySize > record.GetSize()) return;
    const std::time_t made = static_cast<std::time_t>(record.GetUInt32(e));
    std::tm tm{};
    // Broken down in UTC, so the month does not depend on the local time zone.
    gmtime_r(&made, &tm);
    // The four letters arrive as a host-order word whose big-endian bytes spell them.
    const uint32_t w = record.GetUInt32(e + 4);
    const char letters[4] = {static_cast<char>(w >> 24), static_cast<char>(w >> 16),
                             static_cast<char>(w >> 8), static_cast<char>(w)};
    // tm_year counts from 1900 and tm_mon from 0, so 121 and 11 give year digit 1 and month 12,
    // printed as "1C".
    strOut = FormatHeadSerialParts((tm.tm_year + 1900) % 10, tm.tm_mon + 1, letters, record.GetUInt32(e + 8));
}

void CInfoHead::FormatColorsXQ(uint16_t wBits, std::wstring& strOut) {
    strOut = FormatHeadColors(wBits, 8, false);
}

void CInfoHead::FormatColorsZW(int nEntry, CInfoHead& record, std::wstring& strOut) {
    strOut.clear();
    const int e = EntryOffset(nEntry);
    if (nEntry < 0 || e + kEntrySize > record.GetSize()) return;
    strOut = FormatHeadColors(record.GetUInt16(e + 46), 7, false);
}

// Adds to the correction count without resetting it; the calling Check does that first.
void CInfoHead::CheckEntriesXQ(int nEntries, bool bRowMask) {
    for (int k = 0; k < nEntries; ++k) {
        const int e = EntryOffset(k);
        ChkStringAlpha(e + 52, 8);
        // The rows are corrected before the mask is built, so a negative value has already become
        // 0 when the mask loop reads it.
        for (int j = 0; j < 10; ++j) ChkShortMinMax(e + 60 + 2 * j, 0, 508);
        if (!bRowMask) continue;
        uint16_t wMask = GetUInt16(e + 82);
        for (int j = 0; j < 10; ++j) {
            // Bit j belongs to row j, and a row with value 0 loses its bit: mask 0x3FF with row 2
            // at 0 becomes 0x3FB. This change is neither traced nor counted.
            if (GetUInt16(e + 60 + 2 * j) == 0) wMask = static_cast<uint16_t>(wMask & ~(1u << j));
        }
        SetUInt16(e + 82, wMask);
        ChkShortMinMax(e + 82, 0, 1023);
    }
}

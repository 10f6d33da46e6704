// The head record: one 84-byte entry per print head from offset 4 (GLN 508 bytes, XQ and ZW 676
// bytes, host order), and the head texts that the head displays and the logs show.
#pragma once

#include <string>

#include "records/InfoData.h"
#include "records/RecordText.h"
#include "res/named_ids.h"

class CInfoHead : public CInfoData {
public:
    static constexpr int kEntrySize = 84;
    static int EntryOffset(int nEntry) { return 4 + kEntrySize * nEntry; }

    // XQ and ZW heads: year digit and month of manufacture, three serial letters, the serial number
    // modulo 10000, the fourth letter ("1CABC3456D"). An entry outside the record gives an empty text.
    static void FormatSerialNumber(int nEntry, std::wstring& strOut, CInfoHead& record);
    // The colour texts of the set bits in the order K, C, M, Y, Lc, Lm, Gy, Lg, run together.
    static void FormatColorsXQ(uint16_t wBits, std::wstring& strOut);
    // The same for the colour bits at entry offset 46, without Lg.
    static void FormatColorsZW(int nEntry, CInfoHead& record, std::wstring& strOut);
    // The same under the names the head dialogs, information pages and reports use.
    static void FormatHeadSerial(int nEntry, std::wstring& strOut, CInfoHead& record) {
        FormatSerialNumber(nEntry, strOut, record);
    }
    static void InkMaskToText(uint16_t wBits, std::wstring& strOut) { FormatColorsXQ(wBits, strOut); }
    static void InkMaskToTextZW(int nEntry, CInfoHead& record, std::wstring& strOut) {
        FormatColorsZW(nEntry, record, strOut);
    }

protected:
    // XQ and ZW entries: the head text and the ten row values; ZW also the row mask.
    void CheckEntriesXQ(int nEntries, bool bRowMask);
};

// The colour bits of heads and head logs with their string-table texts, in display order.
struct HeadColorText {
    uint16_t wBit;
    int nStringId;
};
inline constexpr HeadColorText kHeadColorTexts[8] = {
    {0x01, IDS_K},  {0x02, IDS_C_2}, {0x04, IDS_M_2}, {0x08, IDS_Y},
    {0x10, IDS_LC}, {0x20, IDS_LM},  {0x400, IDS_GY}, {0x800, IDS_LG},
};
// Joins the texts of the set bits (the first nColors of the table); with bBlankSeparated each text is
// followed by a blank and the ends are trimmed.
std::wstring FormatHeadColors(uint16_t wBits, int nColors, bool bBlankSeparated);
// "%01d%01X%03S%04d%01S" of the year digit, the month and the serial parts.
std::wstring FormatHeadSerialParts(int nYearDigit, int nMonth, const char szLetters[4], uint32_t dwSerial);

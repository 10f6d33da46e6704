// The head log, unchecked, in the printer's byte order (GLN 364 bytes; XQ and ZW 256 entries of 32
// bytes from offset 4 in 8196 bytes), and the texts of its entries (entries in host order).
#pragma once

#include <string>

#include "records/InfoData.h"

class CInfoHeadLog : public CInfoData {
public:
    static constexpr int kEntries = 256;
    static constexpr int kEntrySize = 32;
    static int EntryOffset(int nEntry) { return 4 + kEntrySize * nEntry; }

    // Year digit and month of the packed date, three letters, serial number modulo 10000, fourth letter.
    static void FormatSerialNumber(CInfoHeadLog& record, int nEntry, std::wstring& strOut);
    // The colour texts of the set bits (K, C, M, Y, Lc, Lm, Gy, Lg), run together.
    static void FormatColors(uint16_t wBits, std::wstring& strOut);
    // The same under the names the reports use.
    static void FormatHeadSerialXQ(CInfoHeadLog& record, int nEntry, std::wstring& strOut) {
        FormatSerialNumber(record, nEntry, strOut);
    }
    static void InkMaskToTextXQ(uint16_t wBits, std::wstring& strOut) { FormatColors(wBits, strOut); }
};

class CInfoHeadLogGLN : public CInfoImage<CInfoHeadLog, 364> {};
class CInfoHeadLogXQ : public CInfoImage<CInfoHeadLog, 8196> {
public:
    static void ToHostOrder(CInfoHeadLog& record);  // the second colour word at 22 included
    static void SwapHeadLogXQ(CInfoHeadLog& record) { ToHostOrder(record); }
};
class CInfoHeadLogZW : public CInfoImage<CInfoHeadLog, 8196> {
public:
    static void ToHostOrder(CInfoHeadLog& record);  // the word at 22 left as it is
    static void SwapHeadLogZW(CInfoHeadLog& record) { ToHostOrder(record); }
    // The colours of the word at 18 of the entry (K ... Gy), separated by single blanks.
    static void FormatColors(int nEntry, CInfoHeadLog& record, std::wstring& strOut);
    using CInfoHeadLog::FormatColors;
    // The report's name for it (the blank-separated style of the GLN logs).
    static void InkMaskToTextGLN(int nEntry, CInfoHeadLog& record, std::wstring& strOut) {
        FormatColors(nEntry, record, strOut);
    }
};

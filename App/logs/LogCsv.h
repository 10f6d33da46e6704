// The CSV tables of the printer's logs: plain dumps of a block for service use, one record a line,
// fields separated by ", ", every line ended by a single line feed, no header; a text field holding a
// comma, a quote or a line break is quoted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class CsvLayout {
    None,
    Error,             // 44-byte error entries from offset 4
    Mainte,            // 8-byte maintenance entries from offset 4
    HeadExchange,      // XQ head exchanges, first form
    HeadExchangeRev2,  // XQ head exchanges, second form (four more columns)
    HeadExchangeZW,    // ZW head exchanges (the second form without its last column)
    PrinterGLN,
    PrinterXQ,
    PrinterZW,
    TotalMainte,  // XQ total maintenance, 2573 lines whatever the block holds
};

// The table of one block; nEntries counts the entries of the entry layouts (ignored by the others).
// A block too short for its layout yields the lines of the entries that fit.
std::string FormatLogCsv(CsvLayout layout, const uint8_t* pBlock, size_t nSize, int nEntries);

// A printer time (seconds since 1970 in universal time, unsigned) as the PC's local date and time,
// "%d/%02d/%02d %02d:%02d:%02d".
std::string CsvDateTime(uint32_t tTime);

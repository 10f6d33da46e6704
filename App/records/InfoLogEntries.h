// The byte-order conversion shared by the log records: reverses the 16- and 32-bit fields of every
// entry in place, for the entries that lie wholly inside the image.
#pragma once

#include <initializer_list>

#include "records/InfoData.h"

struct LogEntryLayout {
    int nFirst;  // image offset of entry 0
    int nEntrySize;
    int nEntries;
    std::initializer_list<int> words;   // offsets of the 16-bit fields in an entry
    std::initializer_list<int> dwords;  // offsets of the 32-bit fields in an entry
};

void ConvertLogEntries(CInfoData& record, const LogEntryLayout& layout);

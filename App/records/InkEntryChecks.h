// The entry check shared by the XQ and ZW ink records (40-byte entries from offset 4).
#pragma once

#include "records/InfoData.h"

inline void CheckInkEntriesXQ(CInfoData& record, int nEntries) {
    static constexpr int32_t kColorCodes[] = {0, 1, 2, 3, 4, 5, 10, 11, 0x8000};
    for (int k = 0; k < nEntries; ++k) {
        const int e = 4 + 40 * k;
        record.ChkLongMinMax(e + 0, 1, 8);
        record.ChkLongMinMax(e + 4, -1, 0);
        record.ChkLongRangeAry(e + 8, kColorCodes);
        record.ChkLongMinMax(e + 32, 0, 1);
        record.ChkLongMinMax(e + 36, 0, 1);
    }
}

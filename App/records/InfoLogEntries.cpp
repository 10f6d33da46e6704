/*
 * Walks the entries of a log and reverses the fields its layout lists; a second call restores the
 * former order.
 */
#include "records/InfoLogEntries.h"

void ConvertLogEntries(CInfoData& record, const LogEntryLayout& layout) {
    uint8_t* p = record.GetData();
    if (!p) return;
    for (int k = 0; k < layout.nEntries; ++k) {
        const int e = layout.nFirst + layout.nEntrySize * k;
        // Offsets rise with k, so once one entry crosses the image's end the later ones would too.
        if (e + layout.nEntrySize > record.GetSize()) return;
        for (int o : layout.words) SwapUInt16At(p + e + o);
        for (int o : layout.dwords) SwapUInt32At(p + e + o);
    }
}

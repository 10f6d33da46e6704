/*
 * Checks the ink history with block count and code lists given by the caller; the first code of
 * each list replaces an unknown one.
 */
#include "records/InfoInkHis.h"

void CInfoInkHis::CheckHistory(int nBlocks, std::span<const int32_t> colorCodes,
                               std::span<const int32_t> typeCodes) {
    ChkLongMinMax(4, 0, 2147483647);
    ChkLongMinMax(8, 0, 2147483647);
    for (int b = 0; b < nBlocks; ++b) {
        ChkLongMinMax(40 + 24 * b, 0, 1);
        for (int n = 0; n < 20; ++n) {
            // Entries are numbered through all blocks, 20 to a block: block 1, entry 3 is number
            // 23, with its colour code at 264 + 32 * 23 = 1000.
            const int e = 20 * b + n;
            ChkLongRangeAry(264 + 32 * e, colorCodes);
            ChkLongRangeAry(268 + 32 * e, typeCodes);
            ChkLongMinMax(272 + 32 * e, 0, 1);
        }
    }
}

/*
 * Moves mask bits through from/to tables: a set input bit that the table lists switches on its
 * target bit, and a bit without an entry vanishes from the result.
 */
#include "dialogs/ColorMask.h"

namespace {

struct BitMove {
    int from;
    int to;
};

int Reorder(int nMask, const BitMove* pMoves, int nMoves) {
    int out = 0;
    for (int i = 0; i < nMoves; ++i) {
        if (nMask & pMoves[i].from) out |= pMoves[i].to;
    }
    return out;
}

}  // namespace

int ConvertColorMaskXQ(int nMask) {
    static constexpr BitMove kMoves[] = {{0x01, 0x10}, {0x02, 0x04}, {0x04, 0x40}, {0x08, 0x01},
                                         {0x10, 0x20}, {0x20, 0x02}, {0x40, 0x08}, {0x80, 0x80}};
    return Reorder(nMask, kMoves, 8);
}

int ConvertColorGroupMaskZW(int nMask) {
    // 0x85 (K, M and Lg) gives 0x10 | 0x20 = 0x30, since 0x80 has no entry here.
    static constexpr BitMove kMoves[] = {{0x10, 0x01}, {0x20, 0x02}, {0x02, 0x04}, {0x08, 0x08},
                                         {0x01, 0x10}, {0x04, 0x20}, {0x40, 0x40}};
    return Reorder(nMask, kMoves, 7);
}

#include "view/VirtualKeyTable.h"

namespace vkeys {

namespace {

struct Key {
    int id;
    int gln, xq, zw;
};

constexpr Key kKeys[] = {
    {11306, 5, 5, 5},     // up
    {11307, 6, 6, 6},     // down
    {11308, 7, 7, 7},     // left
    {11309, 8, 8, 8},     // right
    {11310, 2, 2, 2},     // OK
    {11311, 4, 4, 4},     // MENU
    {11312, 1, 1, 1},     // ONLINE
    {11313, 9, 9, 9},     // HEATER
    {11314, 3, 3, 3},     // CANCEL
    {11318, 10, -1, -1},  // TEST PRINTS
    {11319, 11, -1, 13},  // PH.RECOVERY
    {11277, -1, -1, 10},  // ADJUST
    {11278, -1, -1, 11},  // MAINTENANCE
    {11276, -1, -1, 12},  // NOZZLE PRINT
};

constexpr int kGln[] = {11306, 11307, 11308, 11309, 11310, 11311, 11312, 11313, 11314, 11318, 11319};
constexpr int kXq[] = {11306, 11307, 11308, 11309, 11310, 11311, 11312, 11313, 11314};
constexpr int kZw[] = {11306, 11307, 11308, 11309, 11310, 11311, 11312,
                       11313, 11314, 11277, 11278, 11276, 11319};

}  // namespace

int KeyCode(Family family, int nControlId) {
    for (const Key& k : kKeys) {
        if (k.id != nControlId) continue;
        switch (family) {
            case Family::GLN:
                return k.gln;
            case Family::XQ:
                return k.xq;
            case Family::ZW:
                return k.zw;
        }
    }
    return -1;
}

const int* KeyIds(Family family, int* pCount) {
    switch (family) {
        case Family::GLN:
            *pCount = static_cast<int>(sizeof kGln / sizeof kGln[0]);
            return kGln;
        case Family::XQ:
            *pCount = static_cast<int>(sizeof kXq / sizeof kXq[0]);
            return kXq;
        case Family::ZW:
            break;
    }
    *pCount = static_cast<int>(sizeof kZw / sizeof kZw[0]);
    return kZw;
}

}  // namespace vkeys

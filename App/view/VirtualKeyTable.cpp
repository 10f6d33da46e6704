/*
 * Maps the control ids of the on-screen keys to printer key codes and lists the ids each family
 * has. KeyCode searches one table with a code column per family, while KeyIds hands out a separate
 * constant array. Both describe the same key sets, so adding or removing a key means changing its
 * table row and the family's array together.
 */
#include "view/VirtualKeyTable.h"

#include "res/named_ids.h"

namespace vkeys {

namespace {

// One row per control id; -1 in a family's column means that family lacks the key.
struct Key {
    int id;
    int gln, xq, zw;
};

// Codes from 10 up depend on the family: 10 is TEST PRINTS on GLN but ADJUST on ZW, so a code
// means nothing without its family.
constexpr Key kKeys[] = {
    {IDC_VKEY_UP, 5, 5, 5},               // up
    {IDC_VKEY_DOWN, 6, 6, 6},             // down
    {IDC_VKEY_LEFT, 7, 7, 7},             // left
    {IDC_VKEY_RIGHT, 8, 8, 8},            // right
    {IDC_VKEY_OK, 2, 2, 2},               // OK
    {IDC_VKEY_MENU, 4, 4, 4},             // MENU
    {IDC_VKEY_ONLINE, 1, 1, 1},           // ONLINE
    {IDC_VKEY_HEATER, 9, 9, 9},           // HEATER
    {IDC_VKEY_CANCEL, 3, 3, 3},           // CANCEL
    {IDC_VKEY_TEST_PRINTS, 10, -1, -1},   // TEST PRINTS
    {IDC_VKEY_PH_RECOVERY, 11, -1, 13},   // PH.RECOVERY
    {IDC_VKEY_ADJUST, -1, -1, 10},        // ADJUST
    {IDC_VKEY_MAINTENANCE, -1, -1, 11},   // MAINTENANCE
    {IDC_VKEY_NOZZLE_PRINT, -1, -1, 12},  // NOZZLE PRINT
};

constexpr int kGln[] = {IDC_VKEY_UP,     IDC_VKEY_DOWN,        IDC_VKEY_LEFT,       IDC_VKEY_RIGHT,
                        IDC_VKEY_OK,     IDC_VKEY_MENU,        IDC_VKEY_ONLINE,     IDC_VKEY_HEATER,
                        IDC_VKEY_CANCEL, IDC_VKEY_TEST_PRINTS, IDC_VKEY_PH_RECOVERY};
constexpr int kXq[] = {IDC_VKEY_UP,   IDC_VKEY_DOWN,   IDC_VKEY_LEFT,   IDC_VKEY_RIGHT, IDC_VKEY_OK,
                       IDC_VKEY_MENU, IDC_VKEY_ONLINE, IDC_VKEY_HEATER, IDC_VKEY_CANCEL};
constexpr int kZw[] = {IDC_VKEY_UP,         IDC_VKEY_DOWN,   IDC_VKEY_LEFT,        IDC_VKEY_RIGHT,
                       IDC_VKEY_OK,         IDC_VKEY_MENU,   IDC_VKEY_ONLINE,      IDC_VKEY_HEATER,
                       IDC_VKEY_CANCEL,     IDC_VKEY_ADJUST, IDC_VKEY_MAINTENANCE, IDC_VKEY_NOZZLE_PRINT,
                       IDC_VKEY_PH_RECOVERY};

}  // namespace

// PH.RECOVERY, for example, gives 11 for GLN, -1 for XQ and 13 for ZW.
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
    // Reached for an unlisted id, and also when the family matches no case.
    return -1;
}

// The returned array is static and not to be freed; pCount is written unchecked, so it must not be
// null.
const int* KeyIds(Family family, int* pCount) {
    switch (family) {
        case Family::GLN:
            *pCount = static_cast<int>(sizeof kGln / sizeof kGln[0]);
            return kGln;
        case Family::XQ:
            *pCount = static_cast<int>(sizeof kXq / sizeof kXq[0]);
            return kXq;
        case Family::ZW:
            // ZW leaves the switch for the shared return below, which also serves a family value
            // matching no case.
            break;
    }
    *pCount = static_cast<int>(sizeof kZw / sizeof kZw[0]);
    return kZw;
}

}  // namespace vkeys

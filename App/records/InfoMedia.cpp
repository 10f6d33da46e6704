/*
 * Checks the media record slot by slot and turns slot numbers into image offsets, with the slot
 * size taken from the derived class.
 */
#include "records/InfoMedia.h"

int CInfoMedia::Check() { return CheckAllSlots(); }

int CInfoMedia::CheckAllSlots() {
    int nSum = 0;
    for (int i = 0; i < kSlots; ++i) nSum += CheckSlot(i);
    return nSum;
}

int CInfoMedia::SlotOffset(int nSlot) const {
    if (nSlot < 0 || nSlot >= kSlots) return -1;
    // With 160-byte slots, slot 2 starts at 4 + 320 = 324.
    return 4 + GetSlotSize() * nSlot;
}

uint8_t* CInfoMedia::GetSlot(int nSlot) {
    const int o = SlotOffset(nSlot);
    return o < 0 || !GetData() ? nullptr : GetData() + o;
}

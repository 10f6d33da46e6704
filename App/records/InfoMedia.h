// The media record: the printer's 20 media registrations (GLN 160-byte slots, 3208 bytes; XQ and ZW
// 256-byte slots, 5128 bytes), 4 bytes before and after the slots; host order.
#pragma once

#include "records/InfoData.h"

class CInfoMedia : public CInfoData {
public:
    static constexpr int kSlots = 20;

    int Check() override;  // all 20 slots
    // Sets the correction count to 0, checks one slot (0..19) and returns its corrections; a slot
    // number outside 0..19 checks nothing.
    virtual int CheckSlot(int nSlot) = 0;
    // Every slot in order; returns the sum (the count afterwards holds the last slot's corrections).
    virtual int CheckAllSlots();
    // The slot's first byte (image offset 4 + slot size x slot); null outside 0..19.
    virtual uint8_t* GetSlot(int nSlot);

    virtual int GetSlotSize() const = 0;

protected:
    // Image offset of the slot, or -1 outside 0..19.
    int SlotOffset(int nSlot) const;
};

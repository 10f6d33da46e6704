/*
 * Sets the ZW slot size that the base class uses to locate and check the slots.
 */
#pragma once

#include "records/InfoMedia.h"

class CInfoMediaZW : public CInfoImage<CInfoMedia, 5128> {
public:
    static constexpr int kSlotSize = 256;
    int CheckSlot(int nSlot) override;
    int GetSlotSize() const override { return kSlotSize; }
};
/* 4 + 20 x 256 + 4 = 5128; changing either size alone stops the build. */
static_assert(4 + 20 * CInfoMediaZW::kSlotSize + 4 == CInfoMediaZW::kSize);

/*
 * Sets the GLN slot size that the base class uses to locate and check the slots.
 */
#pragma once

#include "records/InfoMedia.h"

class CInfoMediaGLN : public CInfoImage<CInfoMedia, 3208> {
public:
    static constexpr int kSlotSize = 160;
    int CheckSlot(int nSlot) override;
    int GetSlotSize() const override { return kSlotSize; }
};
/* 4 + 20 x 160 + 4 = 3208; changing the slot size or the image size alone stops the build. */
static_assert(4 + 20 * CInfoMediaGLN::kSlotSize + 4 == CInfoMediaGLN::kSize);

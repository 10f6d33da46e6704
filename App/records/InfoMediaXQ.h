#pragma once

#include <string>

#include "records/InfoMedia.h"

class CInfoMediaXQ : public CInfoImage<CInfoMedia, 5128> {
public:
    static constexpr int kSlotSize = 256;
    int CheckSlot(int nSlot) override;
    int GetSlotSize() const override { return kSlotSize; }
    // The SmartPass choice of the plain KT-4100 and KT-4300 media page.
    static int SmartPassFromText(const std::wstring& strText);
    static std::wstring SmartPassToText(int nValue);
};
static_assert(4 + 20 * CInfoMediaXQ::kSlotSize + 4 == CInfoMediaXQ::kSize);

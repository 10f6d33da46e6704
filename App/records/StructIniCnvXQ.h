/*
 * Fits the shared converter to a 256-byte slot, overriding the section name, buffer and buffer
 * size it works with.
 */
#pragma once

#include "records/StructIniCnv.h"

// Section "USB_IO_PaperInfoXQ", 256-byte slot.
class CStructIniCnvXQ : public CStructIniCnv {
public:
    static constexpr int kSlotSize = 256;
    CStructIniCnvXQ();

    std::wstring GetSection() override;

protected:
    uint8_t* GetBuffer() override;
    int GetBufferSize() const override { return kSlotSize; }
};

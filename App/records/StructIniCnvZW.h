/*
 * Fits the shared converter to a 256-byte slot, with a section name and buffer of its own.
 */
#pragma once

#include "records/StructIniCnv.h"

// Section "USB_IO_PaperInfoZK", 256-byte slot.
class CStructIniCnvZW : public CStructIniCnv {
public:
    static constexpr int kSlotSize = 256;
    CStructIniCnvZW();

    std::wstring GetSection() override;

protected:
    uint8_t* GetBuffer() override;
    int GetBufferSize() const override { return kSlotSize; }
};

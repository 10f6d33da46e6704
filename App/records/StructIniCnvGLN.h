/*
 * Fits the shared converter to a 160-byte slot by overriding its section name, buffer and buffer
 * size.
 */
#pragma once

#include "records/StructIniCnv.h"

// Section "USB_IO_PaperInfo", 160-byte slot.
class CStructIniCnvGLN : public CStructIniCnv {
public:
    static constexpr int kSlotSize = 160;
    CStructIniCnvGLN();

    std::wstring GetSection() override;

protected:
    uint8_t* GetBuffer() override;
    int GetBufferSize() const override { return kSlotSize; }
};

#pragma once

#include "records/StructIniCnv.h"

// Section "USB_IO_PaperInfo", 160-byte slot.
class CStructIniCnvGLN : public CStructIniCnv {
public:
    static constexpr int kSlotSize = 160;
    CStructIniCnvGLN();

    void ClearBuffer() override;
    void CopyToRecord(uint8_t* pDest) override;
    void CopyFromRecord(const uint8_t* pSource) override;
    std::wstring GetSection() override;

protected:
    uint8_t* GetBuffer() override;
    int GetBufferSize() const override { return kSlotSize; }
};

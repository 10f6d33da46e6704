// The ZW image-print job: the 188-byte job record with its texts, ZW data and status calls.
#pragma once

#include "print/DlgPrintImage.h"

class CDlgPrintImageZK : public CDlgPrintImage {
public:
    using CDlgPrintImage::CDlgPrintImage;

protected:
    bool StartJob(CUsbIf& job) override;
    int WriteLines(CUsbIf& job, uint32_t nLines, int32_t nLineBytes, const uint8_t* pData) override;
    int GetStatus(CUsbIf& job) override;
};

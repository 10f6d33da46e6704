// The GLN image-print job: the 64-byte job record, lines and status through the job's pipes.
#pragma once

#include "print/DlgPrintImage.h"

class CDlgPrintImageGLN : public CDlgPrintImage {
public:
    using CDlgPrintImage::CDlgPrintImage;

protected:
    bool StartJob(CUsbIf& job) override;
    int WriteLines(CUsbIf& job, uint32_t nLines, int32_t nLineBytes, const uint8_t* pData) override;
    int GetStatus(CUsbIf& job) override;
};

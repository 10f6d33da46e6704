// The image-print job of the XQ2 and XQ3 models: the 88-byte job record.
#pragma once

#include "print/DlgPrintImageGLN.h"

class CDlgPrintImageXQ2 : public CDlgPrintImageGLN {
public:
    using CDlgPrintImageGLN::CDlgPrintImageGLN;

protected:
    bool StartJob(CUsbIf& job) override;
};

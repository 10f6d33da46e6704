// The image-print job of the KT-4300 and KT-4100: the XQ arrangement of the job record.
#pragma once

#include "print/DlgPrintImageGLN.h"

class CDlgPrintImageXQ : public CDlgPrintImageGLN {
public:
    using CDlgPrintImageGLN::CDlgPrintImageGLN;

protected:
    bool StartJob(CUsbIf& job) override;
};

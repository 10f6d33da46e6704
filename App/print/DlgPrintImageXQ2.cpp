// XQ2 and XQ3 jobs: the GLN arrangement; Tintlink sends it as the longer record of these models.
#include "print/DlgPrintImageXQ2.h"

bool CDlgPrintImageXQ2::StartJob(CUsbIf& job) {
    return JobStarted(job.OpenPrintJobXQ2(MakeJobRecord()), job);
}

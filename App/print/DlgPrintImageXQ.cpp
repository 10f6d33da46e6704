// KT-4300 and KT-4100 jobs: density at 36, image-width scan at 38, flags at 40 and no smart pass.
#include "print/DlgPrintImageXQ.h"

bool CDlgPrintImageXQ::StartJob(CUsbIf& job) {
    PrintJobRecord r = MakeJobRecord();
    r.wordH = m_PrintMode.density;
    r.wordI = m_PrintMode.imageWidthScan;
    r.wordJ = m_PrintMode.jobFlags;
    r.wordK = 0;
    return JobStarted(job.OpenPrintJobXQ(r), job);
}

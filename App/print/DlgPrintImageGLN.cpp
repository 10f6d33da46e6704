// GLN jobs: the job record as it is, lines and status through the job's pipes.
#include "print/DlgPrintImageGLN.h"

#include "core/OrvnApp.h"

bool CDlgPrintImageGLN::StartJob(CUsbIf& job) {
    return JobStarted(job.OpenPrintJobGLN(MakeJobRecord()), job);
}

int CDlgPrintImageGLN::WriteLines(CUsbIf& job, uint32_t nLines, int32_t nLineBytes, const uint8_t* pData) {
    if (theApp.m_bDemo) return 1;
    return USBLibWrite(job.m_nOpenHandle, nLines, nLineBytes, pData, &job.m_Status);
}

int CDlgPrintImageGLN::GetStatus(CUsbIf& job) {
    if (theApp.m_bDemo) return 1;
    return USBLibGetStatus(job.m_nOpenHandle, &job.m_Status);
}

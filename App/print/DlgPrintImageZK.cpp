// ZW jobs: the 188-byte record with the four job texts; no bits per pixel (the printer derives
// them from the resolution).
#include "print/DlgPrintImageZK.h"

#include <cstring>

#include "core/OrvnApp.h"

bool CDlgPrintImageZK::StartJob(CUsbIf& job) {
    const PrintModeBlock& m = m_PrintMode;
    PrintJobRecordZK r{};
    r.horizontalDpi = m.xDpi;
    r.verticalDpi = m.yDpi;
    r.width = m_pReader->GetLinePixel();
    r.totalLines = static_cast<uint32_t>(m_nTotalLines);
    r.value16 = m.leftOffset;
    r.value20 = m.topOffset;
    r.value24 = m.reserved1;
    r.colorMask = m_pReader->m_nColorMask;
    r.byte29 = m.direction;
    // Offset 30 holds the mode code as a 16-bit word.
    std::memcpy(&r.byte30, &m.modeCode, 2);
    r.word32 = m.density;
    r.word34 = 0;
    r.word36 = m.imageWidthScan;
    r.word38 = m.jobFlags;
    r.value40 = m.feedAdjust;
    r.value44 = static_cast<uint32_t>(m.afterHeaterTemp);
    r.value48 = static_cast<uint32_t>(m.printHeaterTemp);
    r.value52 = static_cast<uint32_t>(m.preHeaterTemp);
    r.word56 = m.reserved2;
    r.word58 = 15;
    std::strcpy(r.texts[0], "QMZ");
    std::strcpy(r.texts[1], "Orvant");
    std::strcpy(r.texts[2], "TestJob");
    std::strcpy(r.texts[3], "Note");
    return JobStarted(job.OpenPrintJobZK(r), job);
}

int CDlgPrintImageZK::WriteLines(CUsbIf& job, uint32_t nLines, int32_t nLineBytes, const uint8_t* pData) {
    return job.WritePrintDataZK(nLines, nLineBytes, pData);
}

int CDlgPrintImageZK::GetStatus(CUsbIf& job) { return job.GetPrintStatusZK(); }

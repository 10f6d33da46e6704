// The GLN printer information page (templates 12790 detail, 14000 maintenance): identification and
// versions, the print distances, the six ink cartridges (maintenance view) and the six heads.
#pragma once

#include "pages/PagePrinterInfo.h"
#include "records/InfoHeadGLN.h"
#include "records/InfoInkGLN.h"
#include "records/InfoInkHisGLN.h"
#include "records/InfoPrinterGLN.h"

class CPagePrinterInfoGLN : public CPagePrinterInfo {
public:
    // One column: ink entry / head block, and its labels.
    struct Column {
        int nEntry;
        UINT nType, nCapacity, nUsed, nDate, nSerial, nRankA, nRankB, nOffset, nDots, nJams, nNozzle;
    };
    static const Column kColumns[6];

protected:
    BOOL SetupControls() override;
    int SaveLogs(CLogStringPlotter* pPlotter) override { return SaveWithFamily(0, pPlotter); }
    std::unique_ptr<CLogStringPlotter> CreatePlotter() override;
    void ShowMainteLog(CLogStringPlotter& plotter) override;
    void OutputDeviceData() override;
    void OutputInkData() override;
    void OutputHeadData() override;

private:
    CInfoPrinterGLN m_printer;
    CInfoInkHisGLN m_inkHistory;
    CInfoInkGLN m_ink;
    CInfoHeadGLN m_head;
};

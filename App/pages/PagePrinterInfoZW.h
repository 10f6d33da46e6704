// The ZW printer information page (templates 12795 detail, 12887 maintenance): seven columns in the
// order Lc, Lm, C, Y, K, M, Gy, the ink system, the cartridges or the available ink amount, total
// ink and pump values, nozzle lock marks, the usage-log save and the traffic-sign switch.
#pragma once

#include "core/PrinterKind.h"
#include "dialogs/DlgHeadInfoZW.h"
#include "pages/PagePrinterInfoXQ.h"
#include "records/InfoAdjustZW.h"
#include "records/InfoCurrentZW.h"
#include "records/InfoHeadZW.h"
#include "records/InfoInkHisZW.h"
#include "records/InfoInkZW.h"
#include "records/InfoLargeLogList.h"
#include "records/InfoPrinterZW.h"

class CPagePrinterInfoZW : public CPagePrinterInfoXQ {
public:
    CPagePrinterInfoZW();

    void RefreshPage() override;
    void EnableControls(BOOL bEnable) override;
    void OnBusyStateChanged() override;

    struct Row {
        int nEntry;
        UINT nCapacity, nUsed, nDate, nTotalInk, nPump, nSerial, nHeadDate, nStart, nHistory, nRankA, nRankB,
            nOffsetA, nOffsetB, nDots, nJams, nNozzle, nLockMark, nLabel;
    };
    static const Row InkColumnTableZW[7];

    void OnBnClickedBtnUsageLog();
    void OnBnClickedChkTrafficSign();
    // A traffic-sign change made while the printer was busy, not yet told to the panels.
    bool IsTrafficSignChangePending() const { return m_bTrafficSignPending; }

protected:
    BOOL SetupControls() override;
    int SaveLogs(CLogStringPlotter* pPlotter) override;
    std::unique_ptr<CLogStringPlotter> CreatePlotter() override;
    void ShowMainteLog(CLogStringPlotter& plotter) override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OutputDeviceData() override;
    void OutputInkData() override;
    void OutputHeadData() override;
    void OnBnClickedBtnHeadInfo() override { m_dlgHeadInfoZW.DoModal(); }
    void OutputCreateDate();
    void OutputInkUseRightsRemainder();

private:
    size_t UsedRows() const;
    void TellTrafficSignChange();
    static bool ExtendedInk() { return PrinterKind({}, Capability()).HasExtendedInkSupply(); }
    static uint32_t Capability();

    CInfoPrinterZW m_printer;
    CInfoInkHisZW m_inkHistory;
    CInfoInkZW m_ink;
    CInfoHeadZW m_head;
    CDlgHeadInfoZW m_dlgHeadInfoZW;
    CInfoCurrentZW m_current;
    CInfoAdjustZW m_adjust;
    bool m_bTrafficSignPending = false;
};

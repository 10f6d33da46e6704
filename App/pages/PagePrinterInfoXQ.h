// The XQ-family printer information page (templates 12794 and 12793 detail; 12870, 14174 and 14145
// maintenance): identification and versions, print distances, eight cartridges and heads. The
// ZW page derives from it.
#pragma once

#include "dialogs/DlgHeadInfoXQ.h"
#include "pages/PagePrinterInfo.h"
#include "records/InfoHeadXQ.h"
#include "records/InfoInkHisXQ.h"
#include "records/InfoInkXQ.h"
#include "records/InfoPrinterXQ.h"

class CPagePrinterInfoXQ : public CPagePrinterInfo {
public:
    CPagePrinterInfoXQ();

    // One row of the cartridge and head columns: record entry and its labels.
    struct Row {
        int nEntry;
        UINT nCapacity, nUsed, nDate, nSerial, nHeadDate, nStart, nHistory1, nHistory2, nRankA, nRankB,
            nOffsetA, nOffsetB, nDots, nJams, nHeadType, nNozzle;
    };
    static const Row InkColumnTableXQ[8];

protected:
    BOOL SetupControls() override;
    int SaveLogs(CLogStringPlotter* pPlotter) override { return SaveWithFamily(1, pPlotter); }
    std::unique_ptr<CLogStringPlotter> CreatePlotter() override;
    void ShowMainteLog(CLogStringPlotter& plotter) override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void OutputDeviceData() override;
    void OutputInkData() override;
    void OutputHeadData() override;
    // The status rows both families show the same way.
    void ShowVersions(CInfoData& printer);
    static bool IsPlainModel();
    // The see-more button: the family's head information window.
    virtual void OnBnClickedBtnHeadInfo();
    // The head record read goes to the family's head window, which shows it at once.
    template <class Dlg, class Head>
    void FeedHeadDialog(Dlg& dlg, const Head& head) {
        dlg.m_HeadInfo = head;
        dlg.m_nDateOrder = m_nDateOrder;
        dlg.m_bHasData = 1;
        dlg.ShowHeadData();
    }

private:
    CInfoPrinterXQ m_printer;
    CInfoInkHisXQ m_inkHistory;
    CInfoInkXQ m_ink;
    CInfoHeadXQ m_head;
    CDlgHeadInfoXQ m_dlgHeadInfoXQ;
    bool m_bRowsClosed = false;  // the hidden rows' bands are taken out once
};

// The XQ-family head maintenance page (templates 13203 detail, 14471 maintenance): eight heads
// with offset voltages A and B and ten nozzle-map entries, the nozzle print and check, the head
// replacement start and its check print. The ZW page derives from it.
#pragma once

#include "pages/PageHeadMainte.h"
#include "records/InfoOfflinePrintXQ.h"
#include "records/InfoPrintArea.h"

class CPageHeadMainteXQ : public CPageHeadMainte {
public:
    CPageHeadMainteXQ();

    static bool IsPlainModel();  // VRQKT-4300, VRQKT-4100: no nozzle map
    static const std::vector<HeadRow>& HeadRowTableXQ();

protected:
    CPageHeadMainteXQ(std::vector<HeadRow> vRows, Layout layout);
    void CreateRecords() override;
    const char* ClassName() const override { return "CPageHeadMainteXQ"; }
    Label LabelOf(size_t nRow) const override;
    bool UsesNozzleMap() const override { return !IsPlainModel(); }
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;

    void OnBnClickedBtnNozPrt();
    void OnBnClickedBtnChkNoz();
    void OnBnClickedBtnStrHedChg();
    virtual void OnBnClickedBtnChkHedChg();
    bool SendSpecialPrint(uint16_t wType, uint8_t nParameter, bool bTypeOnly);

    CInfoOfflinePrintXQ m_OfflinePrint;
    CInfoSpecialPrintXQ m_SpecialPrint;
};

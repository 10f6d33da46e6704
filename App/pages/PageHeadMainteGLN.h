// The GLN head maintenance page (templates 13200 detail, 14400 maintenance): six heads with their
// nozzle maps and, in the maintenance view, serial numbers, rank voltages and one offset voltage;
// its Set sends the head product record too in the maintenance view.
#pragma once

#include "pages/PageHeadMainte.h"
#include "records/InfoPrintArea.h"
#include "records/InfoSetHead.h"

class CPageHeadMainteGLN : public CPageHeadMainte {
public:
    CPageHeadMainteGLN();

    bool IsModified() override;

    struct ProductRow {
        UINT nSerial, nRankA, nRankASpin, nRankB, nRankBSpin;
    };
    static const ProductRow kProductRows[6];

protected:
    void CreateRecords() override;
    const char* ClassName() const override { return "CPageHeadMainteGLN"; }
    Label LabelOf(size_t nRow) const override;
    BOOL OnInitDialog() override;
    int ReadPageData() override;
    void ShowPageData() override;
    void FillReference(CInfoData& record) override;
    void OnBnClickedBtnSet() override;

private:
    void BuildProductRecord(CInfoPrductHeadGLN& record);
    void OnBnClickedBtnStrHedChg();
    bool SendSpecial(uint16_t wType, uint8_t nParameter);

    CInfoSpecialPrintGLN m_SpecialPrint;
    CInfoPrductHeadGLN m_ProductRef;
    CInfoPrductHeadGLN m_ProductWork;
};

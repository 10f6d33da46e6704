// The GLN heater page: the three heaters from the current status, the standby and delay times
// from the printer information, and the heater operation (always, or only while printing).
#pragma once

#include "controls/IntegerEdit.h"
#include "controls/IntegerSpin.h"
#include "controls/MyCombo.h"
#include "pages/PageHeater.h"
#include "records/InfoCurrentGLN.h"
#include "records/InfoHeater.h"
#include "records/InfoPrinterGLN.h"

class CPageHeaterGLN : public CPageHeater {
public:
    CPageHeaterGLN() { UseSetRecords(m_base, m_entry); }
    const CInfoHeaterGLN& GetBaseline() const { return m_base; }
    void OnSelchangeOperation();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    int ReadPageData() override;
    void ShowPageData() override;
    void FillReference(CInfoData& record) override { BuildSetRecord(record); }
    bool BuildSetRecord(CInfoData& record) override;
    const char* SetTraceName() const override { return "CPageHeaterGLN::OnBnClickedBtnSet"; }

    CMyCombo m_comboStandby;
    CMyCombo m_comboOperation;
    CIntegerEdit m_editDelay;
    CIntegerSpin m_spinDelay;
    CBmpStatic m_picHeater;
    CBmpStatic m_picAlways;
    CInfoCurrentGLN m_current;
    CInfoPrinterGLN m_printer;
    CInfoHeaterGLN m_base;
    CInfoHeaterGLN m_entry;
    bool m_bPrinterRead = false;  // the last read got the printer information (standby, delay)
};

// The XQ heater page: the three heaters and the pre-heat mode from the current status, the standby
// time and, in the maintenance view, the standby temperatures from the printer information.
#pragma once

#include "controls/IntegerEdit.h"
#include "controls/IntegerSpin.h"
#include "controls/MyCombo.h"
#include "pages/PageHeater.h"
#include "records/InfoHeater.h"

class CPageHeaterXQ : public CPageHeater {
public:
    CPageHeaterXQ() { UseSetRecords(m_rec1, m_rec2); }
    const CInfoHeater& GetBaseline() const { return m_rec1; }

    virtual uint16_t GetHeaterFlags(const CInfoData& record) { return record.GetUInt16(kFlags); }
    virtual void SetHeaterFlags(CInfoData& record, uint16_t wFlags) { record.SetUInt16(kFlags, wFlags); }
    // Clears the record and fills it from the controls.
    virtual void InputHeaterValues(CInfoData& record);
    // 0, a correction count or -1; each read reports its own failure.
    virtual int OutputFromCurrentInfo();
    virtual int OutputFromPrinterInfo();

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    int ReadPageData() override;
    void FillReference(CInfoData& record) override { InputHeaterValues(record); }
    bool BuildSetRecord(CInfoData& record) override {
        InputHeaterValues(record);
        return true;
    }
    const char* SetTraceName() const override { return "CPageHeaterXQ::OnBnClickedBtnSet"; }
    // Reads the current status and shows it in the controls (the family's record and offsets).
    int ReadCurrent(CInfoData& current, const char* pszTrace);
    void AttachStandby();
    // The standby temperature rows (edit, spin, unit) and the heater picture of the family.
    virtual void AttachFamilyControls();
    virtual void ShowFamilyUnits();
    void OnPreheatCheck();

    CMyCombo m_comboStandby;
    CMyCheck m_chkPreheat;
    CIntegerEdit m_editStandby;
    CIntegerSpin m_spinStandby;
    CMyStatic m_staticStandbyUnit;
    CIntegerEdit m_editAfterStandby;
    CIntegerSpin m_spinAfterStandby;
    CMyStatic m_staticAfterStandbyUnit;
    CBmpStatic m_picHeater;
    CBmpStatic m_picPreheat;
    CInfoHeaterXQ m_rec1;
    CInfoHeaterXQ m_rec2;
};

// The ZW heater page: the XQ page with the heater operation as two choices, an ALL box for the
// three heaters, the delay time and, where the printer has one, the external drying system, whose
// heaters are locked while the current media slot is in reflective-sheet mode.
#pragma once

#include "controls/MyRadio.h"
#include "pages/PageHeaterXQ.h"

class CPageHeaterZW : public CPageHeaterXQ {
public:
    void InputHeaterValues(CInfoData& record) override;
    int OutputFromCurrentInfo() override;
    int OutputFromPrinterInfo() override;
    void OnTrafficSignModeChanged() override;

    void UpdateDryerSystemControls();
    bool ReadReflectiveSheetMode();
    void SyncAllHeatersCheck();
    static bool IsDryerAvailable();
    uint8_t GetReflectiveSheetMode() const { return m_nReflectiveSheetMode; }

protected:
    int ReadPageData() override;
    const char* SetTraceName() const override { return "CPageHeaterXQ::OnBnClickedBtnSet"; }
    void AttachFamilyControls() override;
    void ShowFamilyUnits() override;
    void OnHeaterCheck(int nHeater) override;
    void OnAllCheck();

    CMyRadio m_radioAlways;
    CMyRadio m_radioWhilePrinting;
    CMyCheck m_chkAll;
    CIntegerEdit m_editDelay;
    CIntegerSpin m_spinDelay;
    CMyRadio m_radioDryerPreheat;
    CMyRadio m_radioDryerWhilePrinting;
    CBmpStatic m_picDryer;
    CBmpStatic m_picDryerOn;
    uint8_t m_nReflectiveSheetMode = 0;
};

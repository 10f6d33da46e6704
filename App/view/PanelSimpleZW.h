// The simple panel of the ZW printers: maintenance rate and the job-start maintenance as one
// printer request, cleaning by head groups, nozzle print and automatic nozzle map, the automatic
// feed and bidirectional adjustments, the heater set-points with the operation mode, the usage-log
// save and the traffic-sign switch once that mode is unlocked.
#pragma once

#include "controls/MyRadio.h"
#include "records/InfoAdjustZW.h"
#include "records/InfoCurrentZW.h"
#include "records/InfoLargeLogList.h"
#include "records/InfoOfflinePrintZW.h"
#include "view/PanelSimple2XQ.h"

class CPanelSimpleZW : public CPanelSimple2XQ {
public:
    explicit CPanelSimpleZW(UINT nIDTemplate);

    BOOL CreateContents() override;
    void OnTrafficSignModeUnlocked() override;
    void OnTrafficSignModeChanged() override;
    void OnChangeStateToUpdate(int bReady) override;
    void EnablePage(int bEnable) override;
    void OnBusyStateChanged() override;
    bool RefreshTabAttention() override;
    bool IsModified() override;
    void FocusDefaultButton() override;
    void OnStatusChangeA() override;
    void OnStatusChangeB() override {}
    int OutputHeaterData() override;
    int SaveLogs(CLogStringPlotter* pPlotter) override;
    void MakeLogPlotter(CLogStringPlotter*& pPlotter) override;
    virtual void BuildHeaterRecordZW(CInfoHeaterZW& image);

    void OnBnClickedBtnJobStart();
    void OnBnClickedBtnGuidance();
    void OnBnClickedBtnPrtHedCln();
    void OnBnClickedBtnExcNozPrt();
    void OnBnClickedBtnAutoNozzleMap();
    void OnBnClickedBtnUsrGud();
    void OnBnClickedBtnUsageLog();
    void OnBnClickedBtnSet();
    void OnHeaterCheckZW(int nHeater);
    void OnAllCheck();
    void OnModeRadio();
    void OnTrafficSignCheck();
    void UpdateAllCheck();

    const CInfoHeaterZW& GetBaselineZW() const { return m_heaterBaseZW; }

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    int CapabilityLevel() const;

    CBlinkStatic m_staticJobStartZW;
    CBlinkStatic m_staticCleaningZW;
    CBmpButton m_btnJobStartZW;
    CBmpButton m_btnGuidanceZW;
    CBmpButton m_btnNozzleMap;
    CBmpButton m_btnManualZW;
    CBmpButton m_btnUsageLog;
    CMyRadio m_radioAlways;
    CMyRadio m_radioPrinting;
    CMyCheck m_chkAll;
    CMyCheck m_chkTrafficSign;
    CBmpStatic m_pictureDaily;
    CBmpStatic m_picturePreheat;  // shown while the heaters stay on (the "always" radio)
    CColorStatic m_labelsZW[5];

    CInfoCurrentZW m_currentZW;
    CInfoHeaterZW m_heaterBaseZW;
    CInfoHeaterZW m_heaterScratchZW;
    CInfoSpecialPrintZW m_specialPrintZW;
    CInfoOfflinePrintZW m_offlinePrintZW;
    CInfoAdjustZW m_adjustZW;
    CInfoClickChargeJobLogZW m_jobLog;
    CInfoClickChargeTotalLogZW m_totalLog;
    int m_bCleaningRecommended = 0;
};

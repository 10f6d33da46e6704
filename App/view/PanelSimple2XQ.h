// The simple panel of the XQ printers of the second record revision (XQ, XQ2 and XQ3 model groups):
// job-start and job-end maintenance, the diagnosis score, head cleaning with head choice, nozzle
// print, manuals, the heater set-points with the preheat mode, and the feed and bidirectional
// adjustment group of the model group (view/AdjustGroup, view/AutoAdjustGroup). The ZW simple
// panel derives from it.
#pragma once

#include <memory>
#include <string>

#include "controls/BlinkStatic.h"
#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/ColorStatic.h"
#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/IntegerSpinAllowInvalidVal.h"
#include "controls/MyButton.h"
#include "controls/MyCheck.h"
#include "controls/MyCombo.h"
#include "dialogs/DlgAdjValXQ.h"
#include "dialogs/DlgJobEndMainte.h"
#include "dialogs/DlgJobStartMainte.h"
#include "records/InfoCurrentXQ.h"
#include "records/InfoHeater.h"
#include "records/InfoPrintArea.h"
#include "res/named_ids.h"
#include "view/AdjustGroup.h"
#include "view/AutoAdjustGroup.h"
#include "view/HeaterRows.h"
#include "view/PanelSimple.h"
#include "view/PreheatSwitch.h"

class CPanelSimple2XQ : public CPanelSimple {
public:
    explicit CPanelSimple2XQ(UINT nIDTemplate);

    BOOL CreateContents() override;
    void OnChangeStateToUpdate(int bReady) override;
    void EnablePage(int bEnable) override;
    bool RefreshTabAttention() override;
    bool IsModified() override;
    void UpdateSetButton() override;
    void FocusDefaultButton() override;
    void OnOnlineStateChanged(int bOnline) override;
    void OnStatusChangeA() override;
    void OnStatusChangeB() override;
    void OnStatusChangeC() override;
    int OutputHeaterData() override;
    int SaveLogs(CLogStringPlotter* pPlotter) override;
    void MakeLogPlotter(CLogStringPlotter*& pPlotter) override;
    virtual void BuildHeaterRecord(CInfoHeaterXQ& image);

    // The manual adjustment group (XQ, XQ2).
    bool IsAdjustModified() { return m_pAdjust && m_pAdjust->IsAdjustModified(); }
    int GetMediaAdjustValue() { return m_pAdjust ? m_pAdjust->GetMediaAdjustValue() : -1; }

    void OnBnClickedBtnJobStart();
    void OnBnClickedBtnJobEnd();
    void OnBnClickedBtnPrtHedCln();
    void OnBnClickedBtnExcNozPrt();
    void OnBnClickedBtnUsrGud();
    void OnBnClickedBtnUsrGud2();
    void OnBnClickedBtnSet();
    void OnHeaterCheck(int nHeater);
    void OnPreheatCheck();

    const CInfoHeaterXQ& GetBaseline() const { return m_heaterBase; }
    // 0 automatic, 1..4 the patterns; none without the manual group
    CDlgAdjValXQ* GetPatternDialog(int nIndex) {
        return m_pAdjust ? static_cast<CDlgAdjValXQ*>(m_pAdjust->GetPatternDialog(nIndex)) : nullptr;
    }

protected:
    // bZWPanel: the ZW panel, with the ZW group whatever the model group.
    CPanelSimple2XQ(UINT nIDTemplate, bool bZWPanel);
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void ShowNotice(CColorStatic& notice, bool bDue);
    bool SendSpecialPrint(uint16_t wKind, uint8_t nParameter, const char* pszTrace);

    bool m_bXQ = false;
    bool m_bXQ2 = false;
    bool m_bXQ3 = false;

    CBmpButton m_btnJobStart;
    CBmpButton m_btnJobEnd;
    CColorStatic m_staticJobStart;
    CColorStatic m_staticJobEnd;
    CBmpStatic m_pictureJobStart;
    CBmpStatic m_pictureJobEnd;
    CBmpStatic m_pictureFace;
    CColorStatic m_staticLabels[9];
    CBlinkStatic m_staticCleaning;
    CBmpButton m_btnClean;
    CBmpButton m_btnNozzle;
    CBmpStatic m_pictureIcon;
    CBmpButton m_btnLog;
    CBmpButton m_btnBasic;
    CBmpButton m_btnAdvanced;
    CBmpButton m_btnQuick;
    CBmpButton m_btnUsageBmp;
    CMyButton m_btnUsage;
    CBmpStatic m_pictureUsage;
    CBmpStatic m_pictureHeater;
    simple::PreheatSwitch m_preheat;
    CMyCheck m_chkHeater[3];
    CIntegerEditAllowInvalidVal m_editHeater[3];
    CIntegerSpinAllowInvalidVal m_spinHeater[3];
    CMyStatic m_staticUnit[3];
    simple::HeaterRows m_heaterRows{m_chkHeater, m_editHeater, m_spinHeater, m_staticUnit};
    CBmpButton m_btnSet;

    // The adjustment group of the model group: manual (XQ, XQ2) or automatic (XQ3, ZW).
    std::unique_ptr<simple::AdjustGroup> m_pAdjust;
    std::unique_ptr<simple::AutoAdjustGroup> m_pAutoAdjust;

    CInfoCurrentXQ m_current;
    CInfoHeaterXQ m_heaterBase;
    CInfoHeaterXQ m_heaterScratch;
    CInfoSpecialPrintXQ m_specialPrint;
    CDlgJobStartMainte m_dlgJobStart;
    CDlgJobEndMainte m_dlgJobEnd;
    int m_bAllHeads = 0;
    bool m_bHeaterRead = false;
    bool m_bAdjustRead = false;
    int m_nSetFace = IDB_BTN_SET;
};

// The simple panel of the XQ printers of the second record revision (XQ, XQ2 and XQ3 model groups):
// job-start and job-end maintenance, the diagnosis score, head cleaning with head choice, nozzle
// print, manuals, the heater set-points with the preheat mode, and the feed and bidirectional
// adjustment group (PanelSimple2XQ_Adjust.cpp). The ZW simple panel derives from it.
#pragma once

#include <string>

#include "controls/BlinkStatic.h"
#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/ColorStatic.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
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
#include "records/InfoMediaAdjXQ.h"
#include "records/InfoOfflinePrintXQ.h"
#include "records/InfoPrintArea.h"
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
    void MakeLogPlotter(CLogStringPlotter*& pPlotter) override { pPlotter = nullptr; }
    virtual void ReadAdjustControls(CInfoMediaAdjXQ& image);
    virtual int GetMediaAdjustValue();
    virtual void BuildHeaterRecord(CInfoHeaterXQ& image);

    // The adjustment group.
    bool IsAdjustModified();
    void LoadAdjustment();
    bool SaveAdjustment();
    void OnBnClickedBtnPrtSndSimple();
    void OnBnClickedBtnPrtSndSingle();
    void OnBnClickedBtnAutoFeedAdj();
    void OnBnClickedBtnRndAdj();
    void OnBnClickedBtnAutoBiDirAdj();
    void OnBnClickedBtnAdjVal();
    void OnSelChangePattern();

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
    const CInfoMediaAdjXQ& GetRecordA() const { return m_adjA; }
    CDlgAdjValXQ* GetPatternDialog(int nIndex);  // 0 automatic, 1..4 the patterns

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    void ShowNotice(CColorStatic& notice, bool bDue);
    std::wstring PatternText() const;
    void LoadDialogsFromRecordA();
    bool SendOfflinePrint(uint16_t wKind, const std::wstring& strMode, int nLevel, const char* pszTrace);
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

    // The adjustment group.
    CMyCombo m_comboPrintMode;   // 10501
    CMyCombo m_comboQuality;     // 10509 (XQ)
    CMyCombo m_comboSmartPass;   // 10502 (XQ2)
    CBmpButton m_btnFeedSimple;  // 10508 (XQ)
    CBmpButton m_btnFeedSingle;  // 10500 (XQ2)
    CDecimalEdit m_editFeed;
    CDecimalSpin m_spinFeed;
    CMyCombo m_comboPattern;  // 10505
    CBmpButton m_btnPatternPrint;
    CMyButton m_btnValueEntry;
    CMyCombo m_comboAutoFeed;   // 10522 (XQ3)
    CBmpButton m_btnAutoFeed;   // 10520 (XQ3)
    CMyCombo m_comboAutoBiDir;  // 10523 (XQ3)
    CBmpButton m_btnAutoBiDir;  // 10521 (XQ3)

    CDlgAdjValAutoXQ m_dlgAuto;
    CDlgAdjVal1XQ m_dlg1;
    CDlgAdjVal2XQ m_dlg2;
    CDlgAdjVal3XQ m_dlg3;
    CDlgAdjVal4XQ m_dlg4;
    std::string m_strBlank;
    std::string m_strAuto;
    int m_nPatternIndex = 0;

    CInfoCurrentXQ m_current;
    CInfoHeaterXQ m_heaterBase;
    CInfoHeaterXQ m_heaterScratch;
    CInfoSpecialPrintXQ m_specialPrint;
    CInfoOfflinePrintXQ m_offlinePrint;
    CInfoMediaAdjXQ m_adjA;
    CInfoMediaAdjXQ m_adjB;
    CDlgJobStartMainte m_dlgJobStart;
    CDlgJobEndMainte m_dlgJobEnd;
    int m_bAllHeads = 0;
    int m_nEnabled = 1;
    bool m_bHeaterRead = false;
    bool m_bAdjustRead = false;
    int m_nSetFace = 17033;
};

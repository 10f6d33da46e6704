// The XQ media adjustment page for the model groups XQ (simple, rough and detail feed patterns),
// XQ2 (single and multi, automatic bidirectional) and XQ3 (automatic feed and bidirectional
// adjustments with indicators of what the printer asks for); all with the print-back correction.
#pragma once

#include <functional>

#include "controls/BmpButton.h"
#include "controls/ColorStatic.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/IntegerEdit.h"
#include "controls/IntegerSpin.h"
#include "controls/MyButton.h"
#include "controls/MyCheck.h"
#include "controls/MyCombo.h"
#include "controls/MyStatic.h"
#include "core/PrinterKind.h"
#include "dialogs/DlgAdjValXQ.h"
#include "pages/PageMediaAdjust.h"
#include "records/InfoMediaAdjXQ.h"
#include "records/InfoOfflinePrintXQ.h"
#include "records/InfoPrintArea.h"

class CPageMediaAdjustXQ : public CPageMediaAdjust {
public:
    CPageMediaAdjustXQ() { UseSetRecords(m_MediaAdjOrg, m_scratch); }
    bool IsModified() override;
    void EnableControls(BOOL bEnable) override;
    void RefreshPage() override;
    virtual void GetAdjustValueFromCtrl(CInfoMediaAdjXQ& record);
    virtual int GetMediaAdjustValue();
    void OnBnClickedBtnSet();
    void OnBnClickedChkAutRndAdj();
    void OnBnClickedChkAutoFeedAdjust();
    void OnBnClickedBtnAutRndAdjVal();
    void OnBnClickedBtnRndAdjVal1();
    void OnBnClickedBtnRndAdjVal2();
    void OnBnClickedBtnRndAdjVal3();
    void OnBnClickedBtnRndAdjVal4();
    void OnBnClickedBtnGuidFeed();
    void OnBnClickedBtnGuidBack();
    void OnBnClickedBtnGuidRndAdj();
    // The dialog of adjustment n (0 automatic, 1 .. 4), loaded from and written back to the record.
    void EnterValues(int nAdjust, const std::function<bool(CDlgAdjValXQ&)>& run);
    CInfoMediaAdjXQ& GetWorking() { return m_MediaAdj; }

    static constexpr uint16_t kFlagManual = 189, kFlagAutomatic = 131;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    int ReadPageData() override;
    void ShowPageData() override;
    void FillReference(CInfoData& record) override;
    // The working record before the first read: flag word 189, feed 100.00 %, print back 0.
    void InitMediaAdjustValue();
    void ShowAutoRndAdjCtrls(bool bAuto);
    void ShowAutoFeedCtrls(bool bAuto);
    void PrintPattern(uint16_t wPattern, const std::wstring& strMode, int nLevel, const char* pszTrace,
                      bool bRefreshAfter = false);
    void PrintBiDir(uint16_t wCode, uint8_t nParameter, const char* pszTrace, bool bRefreshAfter = false);
    void Guidance(int nButton);
    int LevelOf(CMyCombo& combo);
    static PrinterModel Group();

    CMyCombo m_comboPrintMode;    // 12231
    CMyCombo m_comboQuality;      // 12301 (XQ)
    CMyCombo m_comboSmartPass;    // 12232 (XQ2)
    CMyCombo m_comboBackMode;     // 12361 (XQ3)
    CMyCombo m_comboAutoRndMode;  // 12357 (XQ3)
    CDecimalEdit m_editFeed;
    CDecimalSpin m_spinFeed;
    CIntegerEdit m_editBack;
    CIntegerSpin m_spinBack;
    CMyCheck m_chkAutoRnd;
    CMyCheck m_chkAutoFeed;
    CColorStatic m_indicator[3];  // 12354, 12360, 12359
    CMyStatic m_label[9];
    CBmpButton m_btnCommand[12];
    CBmpButton m_btnGuide[3];
    CMyButton m_btnValues[5];
    CBmpButton m_btnSet;
    CInfoMediaAdjXQ m_MediaAdj;
    CInfoMediaAdjXQ m_MediaAdjOrg;
    CInfoMediaAdjXQ m_scratch;
    CInfoOfflinePrintXQ m_offlinePrint;
    CInfoSpecialPrintXQ m_specialPrint;
    bool m_bNeedRefresh = false;
    bool m_bFeedAdjustDue = true;
    bool m_bRndAdjustDue = true;
};

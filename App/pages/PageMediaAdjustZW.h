// The ZW media adjustment page: feed patterns or the automatic feed adjustment, four bidirectional
// rows or the automatic bidirectional adjustment, blinking indicators and a highlighted tab while
// the printer asks for an adjustment, and the name of the current media.
#pragma once

#include "controls/BlinkStatic.h"
#include "controls/BmpButton.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/FontStatic.h"
#include "controls/MyButton.h"
#include "controls/MyCheck.h"
#include "controls/MyCombo.h"
#include "controls/MyStatic.h"
#include "dialogs/DlgAdjustValue.h"
#include "pages/PageMediaAdjust.h"
#include "records/InfoMediaAdjZW.h"
#include "records/InfoOfflinePrintZW.h"
#include "records/InfoPrintArea.h"

class CPageMediaAdjustZW : public CPageMediaAdjust {
public:
    CPageMediaAdjustZW() { UseSetRecords(m_MediaAdjOrg, m_scratch); }
    bool IsModified() override;
    void EnableControls(BOOL bEnable) override;
    void RefreshPage() override;
    bool RefreshState() override;
    bool NeedsAttention() override { return m_bFeedAdjustDue || m_bRndAdjustDue; }
    int GetMediaAdjustValue();
    void OnBnClickedBtnSet();
    // Adjustment n (0 .. 3) through its dialog; run answers whether it was confirmed.
    void ShowRndAdjVaDlg(int nIndex, const std::function<bool(CDlgAdjustValue&)>& run);
    void OnBnClickedBtnRndAdjVal1();
    void OnBnClickedBtnRndAdjVal2();
    void OnBnClickedBtnRndAdjVal3();
    void OnBnClickedBtnRndAdjVal4();
    CInfoMediaAdjZW& GetWorking() { return m_MediaAdj; }

    static constexpr uint16_t kFlagValue = 61;

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    int ReadPageData() override;
    void ShowPageData() override;
    void FillReference(CInfoData& record) override;
    void GetAdjustValueFromCtrl(CInfoMediaAdjZW& record);
    // The working record before the first read: flag word 61, feed 100.00 %.
    void InitMediaAdjustValue();
    void ShowAutoFeedCtrls(bool bAuto);
    void ShowAutoRndAdjCtrls(bool bAuto);
    void PrintFeed(uint16_t wPattern, CMyCombo& combo, const char* pszTrace, bool bRefreshAfter);
    void PrintBiDir(uint16_t wCode, const char* pszTrace, bool bRefreshAfter);

    CFontStatic m_staticMedia;
    CMyCombo m_comboPrintMode;
    CMyCombo m_comboAutoFeedMode;
    CMyCombo m_comboAutoRndMode;
    CDecimalEdit m_editFeed;
    CDecimalSpin m_spinFeed;
    CMyCheck m_chkAutoFeed;
    CMyCheck m_chkAutoRnd;
    CBlinkStatic m_indicator[3];  // 12321, 12323, 12324
    CMyStatic m_label[10];
    CBmpButton m_btnCommand[8];
    CMyButton m_btnValues[4];
    CBmpButton m_btnSet;
    CInfoMediaAdjZW m_MediaAdj;
    CInfoMediaAdjZW m_MediaAdjOrg;
    CInfoMediaAdjZW m_scratch;
    CInfoOfflinePrintZW m_offlinePrint;
    CInfoSpecialPrintZW m_specialPrint;
    bool m_bNeedRefresh = false;
    bool m_bFeedAdjustDue = true;
    bool m_bRndAdjustDue = true;
};

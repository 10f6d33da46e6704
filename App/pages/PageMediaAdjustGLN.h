// The GLN media adjustment page: feed patterns and the feed correction, three bidirectional
// patterns with their values, or the automatic bidirectional correction.
#pragma once

#include "controls/BmpButton.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/MyButton.h"
#include "controls/MyCheck.h"
#include "controls/MyCombo.h"
#include "controls/MyStatic.h"
#include "dialogs/DlgAdjValGLN.h"
#include "pages/PageMediaAdjust.h"
#include "records/InfoMediaAdjGLN.h"
#include "records/InfoOfflinePrintGLN.h"
#include "records/InfoPrintArea.h"

class CPageMediaAdjustGLN : public CPageMediaAdjust {
public:
    CPageMediaAdjustGLN() { UseSetRecords(m_MediaAdjOrg, m_scratch); }
    bool IsModified() override;
    void EnableControls(BOOL bEnable) override;
    int GetMediaAdjustValue();
    void GetAdjustValueFromCtrl(CInfoMediaAdjGLN& record);
    void OnBnClickedBtnSet();
    void OnBnClickedChkAutRndAdj();
    void OnBnClickedBtnAutRndAdjVal();
    void OnBnClickedBtnRndAdjVal1();
    void OnBnClickedBtnRndAdjVal2();
    void OnBnClickedBtnRndAdjVal3();
    void OnBnClickedBtnGuidFeed();
    void OnBnClickedBtnGuidRndAdj();
    // The dialog of adjustment n (0 automatic, 1 .. 3), loaded from and written back to the record.
    void EnterValues(int nAdjust, const std::function<bool(CDlgAdjValGLN&)>& run);
    CInfoMediaAdjGLN& GetWorking() { return m_MediaAdj; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    int ReadPageData() override;
    void ShowPageData() override;
    void FillReference(CInfoData& record) override;
    // The working record before the first read: flag word 31, feed 100.00 %.
    void InitMediaAdjustValue();
    void PrintFeed(uint16_t wPattern, const char* pszTrace);
    void PrintBiDir(uint8_t nParameter, const char* pszTrace);

    CMyCombo m_comboPrintMode;
    CMyCombo m_comboSmartPass;
    CDecimalEdit m_editFeed;
    CDecimalSpin m_spinFeed;
    CMyCheck m_chkAuto;
    CMyStatic m_label[7];
    CBmpButton m_btnPrint[6];  // feed single, feed multi, bidir 1-3, automatic
    CBmpButton m_btnGuide[2];
    CMyButton m_btnValues[4];  // 1-3, automatic
    CBmpButton m_btnSet;
    CInfoMediaAdjGLN m_MediaAdj;
    CInfoMediaAdjGLN m_MediaAdjOrg;
    CInfoMediaAdjGLN m_scratch;
    CInfoOfflinePrintGLN m_offlinePrint;
    CInfoSpecialPrintGLN m_specialPrint;
};

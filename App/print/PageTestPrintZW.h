// The ZW test-print page: eight patterns, the ZW check prints with the head-replacement check,
// the twelve ZW print modes and seven ink colours. Its print-mode and direction combos serve the
// pattern prints and the image job alike and stay visible in both faces.
#pragma once

#include "print/PageTestPrintXQ.h"
#include "records/InfoOfflinePrintZW.h"

class CPageTestPrintZW : public CPageTestPrintXQ {
public:
    CPageTestPrintZW();

    void EnableCommands(BOOL bEnable) override;
    void FillOfflinePrint() override;
    int execOfflinePrint(int nPattern) override;
    int GetImageColorCount() override;
    int GetImageColorMask() override;
    void SetPrintParameter(CDlgPrintImage& dlg) override;
    virtual void SetupImageControlsZW();

    static const PrintModeBlock kPrintModes[12];

protected:
    BOOL OnInitDialog() override;
    const char* PageClassName() const override { return "CPageTestPrintZW"; }
    int ImageRowCount() const override { return 7; }
    int ActiveImageRowCount() const override;
    std::vector<UINT> PatternFaceIds() override;
    std::vector<UINT> ImageFaceIds() override { return {}; }
    std::unique_ptr<CDlgPrintImage> MakePrintDialog() override;
    CInfoPrintArea& PrintAreaRecord() override { return m_PrintAreaZW; }
    bool ReportsFineDraft() const override { return false; }
    std::wstring SettingsSection() override { return L"PRINTMODE_T44"; }
    void SaveFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) override;
    void LoadFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) override;
    std::vector<int> FileKeyOrder() const override { return {4, 5, 1, 3, 0, 2, 6}; }
    void AfterColorTypeLoaded() override {}

    void OnBnClickedChkColor();
    void OnBnClickedBtnChkHedChg();

    CInfoSpecialPrintZW m_SpecialPrintZW;
    CInfoPrintAreaZW m_PrintAreaZW;
};

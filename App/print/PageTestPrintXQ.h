// The test-print page of the XQ family. One class serves the three model groups (XQ, XQ2, XQ3),
// which differ in their combos, codes and print-mode tables; the ZW page derives from it.
#pragma once

#include <memory>

#include "controls/BmpButton.h"
#include "print/PageTestPrint.h"
#include "records/InfoOfflinePrintXQ.h"
#include "records/InfoPrintArea.h"

class CPageTestPrintXQ : public CPageTestPrint {
public:
    CPageTestPrintXQ();

    void EnableControls(BOOL bEnable) override;
    virtual void EnableCommands(BOOL bEnable);
    virtual void SetPatternNumber(int nPattern);
    void FillOfflinePrint() override;
    int execOfflinePrint(int nPattern) override;
    int GetImageColorCount() override;
    int GetImageColorMask() override;
    void FillTiffJob(CDlgPrintImage& dlg, CTiffReader& reader) override;
    void FillBinJob(CDlgPrintImage& dlg, CBinReader& reader) override;
    virtual void SetPrintParameter(CDlgPrintImage& dlg);

    enum class Group { XQ, XQ2, XQ3, Other };
    static Group CurrentGroup();
    static const PrintModeBlock kPrintModesXQ[6];
    static const PrintModeBlock kPrintModesXQ2[5];
    static const PrintModeBlock kPrintModesXQ3[6];

protected:
    // For the ZW page: its own template.
    explicit CPageTestPrintXQ(UINT nTemplate);
    BOOL OnInitDialog() override;
    const char* PageClassName() const override { return "CPageTestPrintXQ"; }
    int ImageRowCount() const override { return 8; }
    std::vector<UINT> PatternFaceIds() override;
    std::vector<UINT> ImageFaceIds() override;
    std::unique_ptr<CDlgPrintImage> MakePrintDialog() override;
    CInfoPrintArea& PrintAreaRecord() override { return m_PrintArea; }
    std::wstring SettingsSection() override;
    void SaveFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) override;
    void LoadFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) override;
    void AfterColorTypeLoaded() override;
    void OnCbnSelchangeMode() { EnableCommands(m_bCommandsAllowed); }
    // The check prints with a fixed code and parameter of this model group.
    void OnCheckPrint(UINT nId);

    std::unique_ptr<CInfoOfflinePrint> m_pOfflinePrint;
    CInfoSpecialPrintXQ m_SpecialPrint;
    CInfoPrintAreaXQ m_PrintArea;
    BOOL m_bCommandsAllowed = TRUE;
    Group m_group = Group::XQ2;
    CMyCombo m_comboMode, m_comboDirection, m_comboQuality, m_comboDensity, m_comboSmartPass, m_comboRnd;
    CMyCombo m_comboImageMode, m_comboImageDirection, m_comboImageDensity, m_comboImageSmartPass;
    CIntegerEdit m_editLength, m_editCopies;
    CIntegerSpin m_spinLength, m_spinCopies;
    CBmpButton m_btnPattern[19];
    CColorStatic m_labelPattern[8];
};

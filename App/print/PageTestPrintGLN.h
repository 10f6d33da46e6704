// The GLN test-print page: patterns 0 to 12, 20 and 21, six check prints, four print modes and
// six ink colours.
#pragma once

#include "controls/BmpButton.h"
#include "print/PageTestPrint.h"
#include "records/InfoOfflinePrintGLN.h"
#include "records/InfoPrintArea.h"

// Puts the GLN tables and combos behind the calls of the shared test-print page. The base asks for
// control lists, the settings section and a print dialog, then has the page fill the job through
// FillTiffJob or FillBinJob. Pattern prints reuse one record member, which is cleared before each
// fill.
class CPageTestPrintGLN : public CPageTestPrint {
public:
    CPageTestPrintGLN();

    void EnableControls(BOOL bEnable) override;
    void FillOfflinePrint() override;
    int execOfflinePrint(int nPattern) override;
    int GetImageColorCount() override;
    int GetImageColorMask() override;
    void FillTiffJob(CDlgPrintImage& dlg, CTiffReader& reader) override;
    void FillBinJob(CDlgPrintImage& dlg, CBinReader& reader) override;
    // Expects a dialog whose mode block may be overwritten; both job fills call it before they
    // touch the reader.
    void SetPrintParameter(CDlgPrintImage& dlg);

    // The GLN print-mode table, rows "高速" to "最高画質".
    static const PrintModeBlock kPrintModes[4];

protected:
    BOOL OnInitDialog() override;
    const char* PageClassName() const override { return "CPageTestPrintGLN"; }
    // Must agree with the bound of 6 in the loops over the image rows.
    int ImageRowCount() const override { return 6; }
    int ColorVariant() const override;
    std::vector<UINT> PatternFaceIds() override;
    std::vector<UINT> ImageFaceIds() override;
    std::unique_ptr<CDlgPrintImage> MakePrintDialog() override;
    CInfoPrintArea& PrintAreaRecord() override { return m_PrintArea; }
    std::wstring SettingsSection() override { return L"PRINTMODE_GL"; }
    void SaveFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) override;
    void LoadFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) override;

    void OnCbnSelchangeSmartPass();

    // Also used for its text lookups when an image job is set up.
    CInfoOfflinePrintGLN m_OfflinePrint;
    CInfoSpecialPrintGLN m_SpecialPrint;
    CInfoPrintAreaGLN m_PrintArea;
    CMyCombo m_comboMode, m_comboDirection, m_comboDensity, m_comboSmartPass;
    CMyCombo m_comboImageMode, m_comboImageDirection, m_comboImageDensity, m_comboImageSmartPass;
    CIntegerEdit m_editLength, m_editCopies;
    CIntegerSpin m_spinLength, m_spinCopies;
    // One for each row of the pattern table: 13 common and 2 own.
    CBmpButton m_btnPattern[15];
    CColorStatic m_labelPattern[6];
};

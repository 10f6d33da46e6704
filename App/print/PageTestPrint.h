// Base of the test-print pages of the three families. It owns what they share: the image group
// (the external-data face) with its files, settings and log, the start of an image print from TIFF
// files or a .bin file with its size check, the pattern and check prints, the print-area and USB
// descriptor reports and the settings file. A family page gives its tables: the controls of its
// pattern face, its colour rows, its combos and the keys of its settings section.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "controls/BmpButton.h"
#include "controls/ColorStatic.h"
#include "controls/DecimalEdit.h"
#include "controls/DecimalSpin.h"
#include "controls/IntegerEdit.h"
#include "controls/IntegerSpin.h"
#include "controls/MyCombo.h"
#include "pages/Page.h"
#include "print/PrintModeBlock.h"
#include "res/named_ids.h"
#include "res/print_ids.h"

class CDlgPrintImage;
class CTiffReader;
class CBinReader;
class CImageReader;
class CInfoOfflinePrint;
class CInfoSpecialPrint;
class CInfoPrintArea;

// One image-colour row: its box, two colour labels, file edit, browse button, mask bit, ink
// string and settings key.
struct ImageColorRow {
    UINT nBox, nLabel, nLabel2, nEdit, nBrowse;
    uint8_t nBit;
    UINT nInkString;
    const wchar_t* pszKey;
};
// K, C, M, Y, Lc, Lm, Gy, Lg: the order of the file slots and mask bits.
extern const ImageColorRow kImageColorRows[8];

// A button of a pattern face: its print pattern and picture (0: a plain button).
struct PatternButton {
    UINT nId;
    int nPattern;
    int nBitmap;
};
// Patterns 0 to 12, the start of the GLN and XQ pattern faces.
inline constexpr PatternButton kCommonPatterns[13] = {
    {IDC_TP_PAT_0, 0, IDB_PATTERN_VZEBRA},     {IDC_TP_PAT_1, 1, IDB_PATTERN_HZEBRA},
    {IDC_TP_PAT_2, 2, IDB_PATTERN_CHECKER},    {IDC_TP_PAT_3, 3, IDB_PATTERN_GRID1},
    {IDC_TP_PAT_4, 4, IDB_PATTERN_GRID2},      {IDC_TP_PAT_5, 5, IDB_PATTERN_SOLID},
    {IDC_TP_PAT_6, 6, IDB_PATTERN_CHEQUER1},   {IDC_TP_PAT_7, 7, IDB_PATTERN_CHEQUER2},
    {IDC_TP_PAT_8, 8, IDB_PATTERN_CHEQUER4},   {IDC_TP_PAT_9, 9, IDB_PATTERN_GRADATION},
    {IDC_TP_PAT_10, 10, IDB_PATTERN_DIAGONAL}, {IDC_TP_PAT_11, 11, 0},
    {IDC_TP_PAT_12, 12, IDB_PATTERN_GRID4}};
// The common patterns followed by a family's own.
template <size_t N>
constexpr std::array<PatternButton, 13 + N> WithCommonPatterns(const PatternButton (&own)[N]) {
    std::array<PatternButton, 13 + N> all{};
    for (size_t i = 0; i < 13; ++i) all[i] = kCommonPatterns[i];
    for (size_t i = 0; i < N; ++i) all[13 + i] = own[i];
    return all;
}
// A check print: its button, trace handler, special-print code and parameter.
struct CheckPrint {
    UINT nId;
    const char* pszHandler;
    uint16_t wCode;
    uint8_t nParam;
};
// A colour box of a pattern face with its label and mask bit.
struct PatternColor {
    UINT nBox, nLabel;
    uint8_t nBit;
};

// The colours of an ink label (COLORREF 0x00BBGGRR) and its frame (width 0: none).
struct InkLabelColors {
    UINT nString;
    COLORREF clrText, clrBack, clrFrame;
    int nFrame;
};
InkLabelColors InkLabel(uint8_t nBit, int nColorVariant);

class CPageTestPrint : public CPage {
public:
    explicit CPageTestPrint(UINT nTemplate);
    ~CPageTestPrint() override;

    // Mask of the ticked pattern-face colour boxes.
    virtual uint8_t GetColorMask();
    virtual void FillOfflinePrint() = 0;
    virtual int execOfflinePrint(int /*nPattern*/) { return 1; }
    virtual int GetImageColorCount() { return 0; }
    virtual int GetImageColorMask() { return 0; }
    virtual void FillTiffJob(CDlgPrintImage& /*dlg*/, CTiffReader& /*reader*/) {}
    virtual void FillBinJob(CDlgPrintImage& /*dlg*/, CBinReader& /*reader*/) {}
    bool NeedsAttention() override { return false; }

    void AddLog(bool bPlain, const std::string& strText);
    void SetJobParameter(CDlgPrintImage& dlg);
    void StartTiffPrint(CDlgPrintImage& dlg);
    void StartBinPrint(CDlgPrintImage& dlg);
    // True to print: equal sizes, or Yes to the question (a question that cannot be shown is No).
    bool ConfirmDataSize(uint64_t nFileSize, uint64_t nExpected);
    static std::wstring ReadIniString(const std::wstring& strSection, const std::wstring& strKey,
                                      const std::wstring& strFile);
    const std::string& GetLog() const { return m_strLog; }

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus) override;

    // ---- family tables ----
    virtual const char* PageClassName() const = 0;
    // Rows of the image group the family has (GLN 6, ZW 7, XQ 8) and of those the ones in use.
    virtual int ImageRowCount() const = 0;
    virtual int ActiveImageRowCount() const { return ImageRowCount(); }
    // Every control of the pattern face (hidden in the image face) and the family's own controls of
    // the image face (its combos and their labels).
    virtual std::vector<UINT> PatternFaceIds() = 0;
    virtual std::vector<UINT> ImageFaceIds() = 0;
    virtual std::unique_ptr<CDlgPrintImage> MakePrintDialog() = 0;
    virtual CInfoPrintArea& PrintAreaRecord() = 0;
    virtual bool ReportsFineDraft() const { return true; }
    // The colour variant of the ink labels (GLN printers with Ny and Np inks: 2).
    virtual int ColorVariant() const { return 0; }
    // The settings section (empty: none) and the family's own keys before and after the common ones.
    virtual std::wstring SettingsSection() = 0;
    virtual void SaveFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) = 0;
    virtual void LoadFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) = 0;
    // The DATAFILE_ keys in the family's write order (row indexes).
    virtual std::vector<int> FileKeyOrder() const;
    // After COLOR_TYPE was loaded (XQ clears the light colours of four-colour printers).
    virtual void AfterColorTypeLoaded() {}

    // ---- shared operations ----
    void SetupImageControls(float fFeedMax);
    void OnBnClickedChkExtData();
    void OnBnClickedChkImageColor();
    void OnBnClickedBtnPrnArea();
    void OnBnClickedBtnPrintStart();
    void OnBnClickedBtnSaveSetting();
    void OnBnClickedBtnLoadSetting();
    void OnBnClickedBtnTifFile(int nIndex);
    // Reads the TIFF named in the colour's path edit (typed or browsed) for the print width and
    // length, unless that path was read last; a refused file clears both and logs why.
    void ReadTiffSize(int nIndex);
    void OnBnClickedBtnBinFile();
    void OnBnClickedChkSameJob();
    // Each box enables its edit and spin while ticked.
    void OnBnClickedChkFeedAdjust();
    void OnBnClickedChkAfterHeater();
    void OnBnClickedChkPrintHeater();
    void OnBnClickedChkPreHeater();
    // A line the image-print worker sends (lParam); wParam 1 adds a separator.
    LRESULT OnPrintLogLine(WPARAM wParam, LPARAM lParam);
    void OnBnClickedBtnUsbConnect();
    void EnableByBox(UINT nBox, UINT nEdit, UINT nSpin);
    // The common fill of a TIFF or .bin job after the family's SetPrintParameter.
    void FillImageFiles(CTiffReader& reader);
    void FillImageSize(CImageReader& reader);
    // Copies row nRow of a print-mode table, or logs "Illegal print mode" when it is out of range.
    bool CopyPrintMode(CDlgPrintImage& dlg, const PrintModeBlock* pTable, int nRows, int nRow);
    // A pattern print of the record (ZW: the ZW request) and a check print; both report the result.
    int SendOfflinePrint(CInfoOfflinePrint& record, bool bZW, int nPattern);
    void SendSpecialPrint(CInfoSpecialPrint& record, uint16_t wCode, uint8_t nParam, const char* pszHandler);
    void MapPatternButton(UINT nId, int nPattern);
    // The pattern buttons of the template (a button it lacks is passed over), each with its
    // picture or plain.
    void AttachPatternButtons(std::span<const PatternButton> patterns, CBmpButton* pButtons);
    // The colour labels of the pattern face; only K's box ticked.
    void AttachPatternColors(std::span<const PatternColor> colors, CColorStatic* pLabels);
    bool IsChecked(UINT nId) const { return IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED; }
    void SetChecked(UINT nId, bool bCheck) {
        CheckDlgButton(static_cast<int>(nId), bCheck ? BST_CHECKED : BST_UNCHECKED);
    }
    bool Celsius() const;
    void AttachInkLabel(CColorStatic& label, UINT nId, uint8_t nBit);
    void WriteInt(const std::wstring& strFile, const std::wstring& strSection, const wchar_t* pszKey,
                  int nValue);
    int ReadInt(const std::wstring& strFile, const std::wstring& strSection, const wchar_t* pszKey);
    static int ComboIndex(CMyCombo& combo);
    static std::wstring ComboText(CMyCombo& combo);

    CIntegerEdit m_editWidth, m_editHeight, m_editLeft, m_editTop, m_editNumber, m_editInterval;
    CIntegerSpin m_spinWidth, m_spinHeight, m_spinLeft, m_spinTop, m_spinNumber, m_spinInterval;
    CDecimalEdit m_editFeed;
    CDecimalSpin m_spinFeed;
    CIntegerEdit m_editHeater[3];
    CIntegerSpin m_spinHeater[3];
    CMyStatic m_staticHeaterUnit[3];
    CColorStatic m_labelImage[8][2];
    CMyEdit m_editLog;
    std::string m_strLog;
    std::string m_strLastPath;
    std::string m_strSizedPath[8];  // by colour row: the path whose width and length were read
    bool m_bIllegalMode = false;    // the last job fill found no print mode of the table

private:
    void SetImageSize(int nWidth, int nHeight);
    // The file-open dialog of the start path's folder; empty on Cancel.
    std::string BrowseTiffFile(const std::string& strStart);
    std::string BrowseBinFile(const std::string& strStart);
    std::string BrowseFile(const char* pszExt, const char* pszFilter, const std::string& strStart);
};

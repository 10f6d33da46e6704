// The shared part of the test-print pages. The page talks to the printer only through CUsbIf
// values of its own and to its panel only through CPage.
#include "print/PageTestPrint.h"

#include <algorithm>
#include <filesystem>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/res/Resources.h"
#include "platform/ui/ChosenFile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "print/BinReader.h"
#include "print/DlgPrintImage.h"
#include "print/LoadTifBin.h"
#include "print/TestPrintText.h"
#include "print/TiffReader.h"
#include "print/UsbVendorTable.h"
#include "records/InfoOfflinePrint.h"
#include "records/InfoPrintArea.h"
#include "res/named_ids.h"
#include "res/print_ids.h"

// Turns the state of the page's controls into print jobs and single printer requests, and saves
// and restores that state through a settings file. A start obtains a dialog from MakePrintDialog,
// lets FillTiffJob or FillBinJob set it up with a reader, compares the file size with the entered
// dimensions and runs the dialog modally. An unusable print mode travels back through
// m_bIllegalMode, cleared before the fill and tested after it. Row i of this table also numbers
// m_strSizedPath, the reader's files and the COLOR_TYPE bits, so the rows must keep their order.
const ImageColorRow kImageColorRows[8] = {
    {IDC_TI_BOX_K, IDC_TI_LBL_K, IDC_TI_LBL2_K, IDC_TI_FILE_K, IDC_TI_BROWSE_K, 0x01, IDS_K, L"DATAFILE_K"},
    {IDC_TI_BOX_C, IDC_TI_LBL_C, IDC_TI_LBL2_C, IDC_TI_FILE_C, IDC_TI_BROWSE_C, 0x02, IDS_C_2, L"DATAFILE_C"},
    {IDC_TI_BOX_M, IDC_TI_LBL_M, IDC_TI_LBL2_M, IDC_TI_FILE_M, IDC_TI_BROWSE_M, 0x04, IDS_M_2, L"DATAFILE_M"},
    {IDC_TI_BOX_Y, IDC_TI_LBL_Y, IDC_TI_LBL2_Y, IDC_TI_FILE_Y, IDC_TI_BROWSE_Y, 0x08, IDS_Y, L"DATAFILE_Y"},
    {IDC_TI_BOX_LC, IDC_TI_LBL_LC, IDC_TI_LBL2_LC, IDC_TI_FILE_LC, IDC_TI_BROWSE_LC, 0x10, IDS_LC,
     L"DATAFILE_LC"},
    {IDC_TI_BOX_LM, IDC_TI_LBL_LM, IDC_TI_LBL2_LM, IDC_TI_FILE_LM, IDC_TI_BROWSE_LM, 0x20, IDS_LM,
     L"DATAFILE_LM"},
    {IDC_TI_BOX_GY, IDC_TI_LBL_GY, IDC_TI_LBL2_GY, IDC_TI_FILE_GY, IDC_TI_BROWSE_GY, 0x40, IDS_GY,
     L"DATAFILE_G"},
    {IDC_TI_BOX_LG, IDC_TI_LBL_LG, IDC_TI_LBL2_LG, IDC_TI_FILE_LG, IDC_TI_BROWSE_LG, 0x80, IDS_LG,
     L"DATAFILE_LG"},
};

// The variant is tested before the switch, so variant 2 replaces the labels of bits 0x10 and 0x20
// and shares the other six. The default branch serves 0x80 and would also take a value that is no
// single ink bit, so callers pass exactly one bit.
InkLabelColors InkLabel(uint8_t nBit, int nColorVariant) {
    if (nColorVariant == 2 && nBit == 0x10) return {IDS_NY, 0x000000, 0x00FFFF, 0xFFFFFF, 1};
    if (nColorVariant == 2 && nBit == 0x20) return {IDS_NP, 0xFFFFFF, 0xFF32FF, 0xFFFFFF, 1};
    switch (nBit) {
        case 0x01:
            return {IDS_K, 0xFFFFFF, 0x000000, 0, 0};
        case 0x02:
            return {IDS_C_2, 0xFFFFFF, 0xFF0000, 0, 0};
        case 0x04:
            return {IDS_M_2, 0x000000, 0x0000FF, 0, 0};
        case 0x08:
            return {IDS_Y, 0x000000, 0x00FFFF, 0, 0};
        case 0x10:
            return {IDS_LC, 0x000000, 0xFFFF00, 0, 0};
        case 0x20:
            return {IDS_LM, 0x000000, 0xFF00FF, 0, 0};
        case 0x40:
            return {IDS_GY, 0x000000, 0x5F5F5F, 0, 0};
        default:
            return {IDS_LG, 0x000000, 0xB4B4B4, 0x000000, 1};
    }
}

namespace {

// One heater's controls, the bit its box sets in the job flags, and the two settings keys that
// hold its box state and temperature.
struct HeaterRow {
    UINT nBox, nEdit, nSpin, nUnit;
    uint16_t wFlag;
    const wchar_t *pszEnable, *pszValue;
};
// The order after, print, pre is relied on elsewhere: the three box handlers use fixed indices,
// m_editHeater and m_spinHeater run parallel to it, and SetJobParameter lists its temperature
// targets in the same order. The flags start at 0x02 because feed adjustment uses 0x01.
constexpr HeaterRow kHeaters[3] = {
    {IDC_TI_AFTER, IDC_TI_AFTER_EDIT, IDC_TI_AFTER_SPIN, IDC_TI_AFTER_UNIT, 0x02, L"ENABLE_AFTER_HEATER",
     L"AFTER_HEATER_VALUE"},
    {IDC_TI_PRINTH, IDC_TI_PRINTH_EDIT, IDC_TI_PRINTH_SPIN, IDC_TI_PRINTH_UNIT, 0x04, L"ENABLE_PRINT_HEATER",
     L"PRINT_HEATER_VALUE"},
    {IDC_TI_PRE, IDC_TI_PRE_EDIT, IDC_TI_PRE_SPIN, IDC_TI_PRE_UNIT, 0x08, L"ENABLE_PRE_HEATER",
     L"PRE_HEATER_VALUE"},
};

// The image-face controls every family has (the colour rows come from the family's row count).
constexpr UINT kImageFaceIds[] = {IDC_TI_GROUP,         IDC_TI_LBL_WIDTH_SCAN,
                                  IDC_TI_WIDTH_SCAN,    IDC_TI_FEED,
                                  IDC_TI_LBL_FEED,      IDC_TI_FEED_EDIT,
                                  IDC_TI_FEED_SPIN,     IDC_TI_LBL_PERCENT,
                                  IDC_TI_AFTER,         IDC_TI_LBL_AFTER,
                                  IDC_TI_AFTER_EDIT,    IDC_TI_AFTER_SPIN,
                                  IDC_TI_AFTER_UNIT,    IDC_TI_PRINTH,
                                  IDC_TI_LBL_PRINTH,    IDC_TI_PRINTH_EDIT,
                                  IDC_TI_PRINTH_SPIN,   IDC_TI_PRINTH_UNIT,
                                  IDC_TI_PRE,           IDC_TI_LBL_PRE,
                                  IDC_TI_PRE_EDIT,      IDC_TI_PRE_SPIN,
                                  IDC_TI_PRE_UNIT,      IDC_TI_LBL_WIDTH,
                                  IDC_TI_WIDTH,         IDC_TI_WIDTH_SPIN,
                                  IDC_TI_LBL_HEIGHT,    IDC_TI_HEIGHT,
                                  IDC_TI_HEIGHT_SPIN,   IDC_TI_LBL_LEFT,
                                  IDC_TI_LEFT,          IDC_TI_LEFT_SPIN,
                                  IDC_TI_LBL_TOP,       IDC_TI_TOP,
                                  IDC_TI_TOP_SPIN,      IDC_TI_SAME_JOB,
                                  IDC_TI_LBL_SAME_JOB,  IDC_TI_LBL_NUMBER,
                                  IDC_TI_NUMBER,        IDC_TI_NUMBER_SPIN,
                                  IDC_TI_LBL_INTERVAL,  IDC_TI_INTERVAL,
                                  IDC_TI_INTERVAL_SPIN, IDC_TI_BIN_MODE,
                                  IDC_TI_LBL_BIN,       IDC_TI_LOG,
                                  IDC_TI_USB,           IDC_TI_AREA,
                                  IDC_TI_START,         IDC_TI_SAVE,
                                  IDC_TI_LOAD};

// Control texts and dialog paths are narrow UTF-8 strings here, while readers and settings calls
// take wide ones; text passes through this on its way there.
std::wstring W(const std::string& s) { return orvn::FromUtf8(s); }

}  // namespace

// Registers the handlers once per page object. All eight colour rows are mapped whatever
// ImageRowCount says, so a family with fewer rows needs no mapping of its own.
CPageTestPrint::CPageTestPrint(UINT nTemplate) {
    m_nIDTemplate = nTemplate;
    MapMessage(WM_PRINT_LOG_LINE,
               [this](WPARAM wParam, LPARAM lParam) { return OnPrintLogLine(wParam, lParam); });
    MapCommand(IDC_TI_SAME_JOB, BN_CLICKED, [this] { OnBnClickedChkSameJob(); });
    MapCommand(IDC_TI_FEED, BN_CLICKED, [this] { OnBnClickedChkFeedAdjust(); });
    MapCommand(IDC_TI_AFTER, BN_CLICKED, [this] { OnBnClickedChkAfterHeater(); });
    MapCommand(IDC_TI_PRINTH, BN_CLICKED, [this] { OnBnClickedChkPrintHeater(); });
    MapCommand(IDC_TI_PRE, BN_CLICKED, [this] { OnBnClickedChkPreHeater(); });
    MapCommand(IDC_TI_USB, BN_CLICKED, [this] { OnBnClickedBtnUsbConnect(); });
    MapCommand(IDC_TI_BIN_BROWSE, BN_CLICKED, [this] { OnBnClickedBtnBinFile(); });
    // The row index is captured by value: each handler keeps its own number after the loop
    // variable is gone.
    for (int i = 0; i < 8; ++i)
        MapCommand(static_cast<int>(kImageColorRows[i].nBrowse), BN_CLICKED,
                   [this, i] { OnBnClickedBtnTifFile(i); });
    // Leaving a path field reads the file's size, so a typed path fills width and length as a
    // browsed one does.
    for (int i = 0; i < 8; ++i)
        MapCommand(static_cast<int>(kImageColorRows[i].nEdit), EN_KILLFOCUS, [this, i] { ReadTiffSize(i); });
    // Both boxes share one handler because it works out the visibility of every control afresh
    // from the two boxes together.
    MapCommand(IDC_TP_EXT_DATA, BN_CLICKED, [this] { OnBnClickedChkExtData(); });
    MapCommand(IDC_TI_BIN_MODE, BN_CLICKED, [this] { OnBnClickedChkExtData(); });
    for (const ImageColorRow& row : kImageColorRows)
        MapCommand(static_cast<int>(row.nBox), BN_CLICKED, [this] { OnBnClickedChkImageColor(); });
    MapCommand(IDC_TI_AREA, BN_CLICKED, [this] { OnBnClickedBtnPrnArea(); });
    MapCommand(IDC_TI_START, BN_CLICKED, [this] { OnBnClickedBtnPrintStart(); });
    MapCommand(IDC_TI_SAVE, BN_CLICKED, [this] { OnBnClickedBtnSaveSetting(); });
    MapCommand(IDC_TI_LOAD, BN_CLICKED, [this] { OnBnClickedBtnLoadSetting(); });
}

CPageTestPrint::~CPageTestPrint() = default;

// Zero means Fahrenheit, any other value Celsius. The setting is application-wide and is asked
// again at each use, so a caller that handles several temperatures reads it once and keeps the
// result.
bool CPageTestPrint::Celsius() const { return theApp.m_nTempUnit != 0; }

// The operation lock is looked up at each showing, so a change made while the page was hidden
// takes effect when it comes back. Hiding the page needs no work.
void CPageTestPrint::OnShowWindow(BOOL bShow, UINT nStatus) {
    CPage::OnShowWindow(bShow, nStatus);
    if (bShow) EnableControls(theApp.m_bOperationLock ? TRUE : FALSE);
}

// pButtons must have room for one entry per pattern, since both are walked with the same index. A
// pattern whose control is not in the template leaves its entry unattached instead of shifting the
// later ones.
void CPageTestPrint::AttachPatternButtons(std::span<const PatternButton> patterns, CBmpButton* pButtons) {
    for (size_t i = 0; i < patterns.size(); ++i) {
        const PatternButton& p = patterns[i];
        if (!GetDlgItem(static_cast<int>(p.nId))) continue;
        if (p.nBitmap)
            pButtons[i].Attach(this, p.nId, p.nBitmap, 0, 0);
        else
            pButtons[i].CMyButton::Attach(this, p.nId);
    }
}

// Labels and colours run in parallel, so pLabels needs at least colors.size() entries. Only the
// box of bit 0x01 starts checked, which gives the pattern face an initial mask of one ink.
void CPageTestPrint::AttachPatternColors(std::span<const PatternColor> colors, CColorStatic* pLabels) {
    for (size_t i = 0; i < colors.size(); ++i) {
        AttachInkLabel(pLabels[i], colors[i].nLabel, colors[i].nBit);
        SetChecked(colors[i].nBox, colors[i].nBit == 0x01);
    }
}

// The pattern number is bound by value when the button is mapped, so every pattern button runs
// execOfflinePrint with its own number. The result of that call is dropped here.
void CPageTestPrint::MapPatternButton(UINT nId, int nPattern) {
    MapCommand(static_cast<int>(nId), BN_CLICKED, [this, nPattern] { execOfflinePrint(nPattern); });
}

// Collects the inks of the pattern face; the image face has its own mask. With K and Y checked the
// result is 0x01 | 0x08 = 0x09, and with no box checked it is 0.
uint8_t CPageTestPrint::GetColorMask() {
    static constexpr std::pair<UINT, uint8_t> kBoxes[] = {
        {IDC_TP_BOX_K, 0x01},  {IDC_TP_BOX_C, 0x02},  {IDC_TP_BOX_M, 0x04},  {IDC_TP_BOX_Y, 0x08},
        {IDC_TP_BOX_LC, 0x10}, {IDC_TP_BOX_LM, 0x20}, {IDC_TP_BOX_GY, 0x40}, {IDC_TP_BOX_LG, 0x80}};
    uint8_t nMask = 0;
    // The existence test comes first, so an ink whose box the template lacks counts as unchecked.
    for (auto [nId, nBit] : kBoxes)
        if (GetDlgItem(static_cast<int>(nId)) && IsChecked(nId)) nMask |= nBit;
    return nMask;
}

// Text and colours come from InkLabel for the page's colour variant, so the same bit can be named
// differently on another family. A frame width of 0 means that no frame is set at all.
void CPageTestPrint::AttachInkLabel(CColorStatic& label, UINT nId, uint8_t nBit) {
    const InkLabelColors c = InkLabel(nBit, ColorVariant());
    label.Attach(this, nId, c.clrText, c.clrBack);
    label.SetText(res::Resources::LoadString(static_cast<int>(c.nString)));
    if (c.nFrame) label.SetFrame(c.clrFrame, c.nFrame);
}

// Attaches the image-face controls and gives them their starting values; fFeedMax is the family's
// upper feed limit in percent, while the lower limit is 97 for all. It must run before anything
// reads the spins, because jobs and the settings file take their numbers from them.
void CPageTestPrint::SetupImageControls(float fFeedMax) {
    SetChecked(IDC_TI_WIDTH_SCAN, false);
    SetChecked(IDC_TI_FEED, false);
    m_editFeed.Attach(this, IDC_TI_FEED_EDIT, 2, 100.0f, FALSE);
    // With two decimals the spin's integer position counts hundredths of a percent: 100.00 is
    // position 10000 and the lower limit 97.00 is 9700. SetJobParameter and the settings file use
    // that integer.
    m_spinFeed.Attach(this, IDC_TI_FEED_SPIN, 2, 97.0f, fFeedMax, 100.0f, FALSE);
    const bool bCelsius = Celsius();
    // Both unit choices describe the same range: 15 °C x 9 / 5 + 32 = 59 °F and 55 °C gives 131
    // °F. The upper Fahrenheit value is why that edit takes three digits.
    for (int i = 0; i < 3; ++i) {
        SetChecked(kHeaters[i].nBox, false);
        m_editHeater[i].Attach(this, kHeaters[i].nEdit, bCelsius ? 2 : 3, FALSE);
        m_spinHeater[i].Attach(this, kHeaters[i].nSpin, bCelsius ? 15 : 59, bCelsius ? 55 : 131,
                               bCelsius ? 15 : 59, FALSE);
        m_staticHeaterUnit[i].Attach(this, kHeaters[i].nUnit);
    }
    // This list and the id list below are matched by index; a new pair has to be added at the same
    // place in both, and the loop bound raised.
    const std::pair<CIntegerEdit*, CIntegerSpin*> pairs[] = {{&m_editWidth, &m_spinWidth},
                                                             {&m_editHeight, &m_spinHeight},
                                                             {&m_editLeft, &m_spinLeft},
                                                             {&m_editTop, &m_spinTop}};
    const UINT ids[][2] = {{IDC_TI_WIDTH, IDC_TI_WIDTH_SPIN},
                           {IDC_TI_HEIGHT, IDC_TI_HEIGHT_SPIN},
                           {IDC_TI_LEFT, IDC_TI_LEFT_SPIN},
                           {IDC_TI_TOP, IDC_TI_TOP_SPIN}};
    // Zero as the lower bound keeps the later casts to unsigned from wrapping, and the upper bound
    // is the largest position a signed 32-bit spin can hold.
    for (int i = 0; i < 4; ++i) {
        pairs[i].first->Attach(this, ids[i][0]);
        pairs[i].second->Attach(this, ids[i][1], 0, 0x7FFFFFFF, 0, TRUE);
    }
    SetChecked(IDC_TI_SAME_JOB, false);
    m_editNumber.Attach(this, IDC_TI_NUMBER);
    // At least one print is always asked for, so the count needs no zero check when the job is set
    // up.
    m_spinNumber.Attach(this, IDC_TI_NUMBER_SPIN, 1, 999, 1, TRUE);
    m_editInterval.Attach(this, IDC_TI_INTERVAL);
    m_spinInterval.Attach(this, IDC_TI_INTERVAL_SPIN, 0, 600, 0, TRUE);
    SetChecked(IDC_TI_BIN_MODE, false);
    SetDlgItemText(IDC_TI_BIN_FILE, "");
    m_editLog.Attach(this, IDC_TI_LOG);
    m_editLog.SetWindowText("");
    // Only the family's own rows are attached, each with two labels for the same ink.
    for (int i = 0; i < ImageRowCount(); ++i) {
        AttachInkLabel(m_labelImage[i][0], kImageColorRows[i].nLabel, kImageColorRows[i].nBit);
        AttachInkLabel(m_labelImage[i][1], kImageColorRows[i].nLabel2, kImageColorRows[i].nBit);
    }
}

// A wParam of 1 closes the line with a separator, any other value leaves it plain. lParam must
// point to a terminated string that stays valid until this returns; AddLog copies the text, so the
// sender may release it afterwards.
LRESULT CPageTestPrint::OnPrintLogLine(WPARAM wParam, LPARAM lParam) {
    AddLog(wParam != 1, reinterpret_cast<const char*>(lParam));
    return 0;
}

void CPageTestPrint::OnBnClickedChkFeedAdjust() {
    EnableByBox(IDC_TI_FEED, IDC_TI_FEED_EDIT, IDC_TI_FEED_SPIN);
}
void CPageTestPrint::OnBnClickedChkAfterHeater() {
    EnableByBox(kHeaters[0].nBox, kHeaters[0].nEdit, kHeaters[0].nSpin);
}
void CPageTestPrint::OnBnClickedChkPrintHeater() {
    EnableByBox(kHeaters[1].nBox, kHeaters[1].nEdit, kHeaters[1].nSpin);
}
void CPageTestPrint::OnBnClickedChkPreHeater() {
    EnableByBox(kHeaters[2].nBox, kHeaters[2].nEdit, kHeaters[2].nSpin);
}

// The controls follow the box, and one that the template lacks is skipped. Only the enabled state
// changes: the number stays in the spin, but SetJobParameter ignores it while the box is clear.
void CPageTestPrint::EnableByBox(UINT nBox, UINT nEdit, UINT nSpin) {
    const BOOL bOn = IsChecked(nBox) ? TRUE : FALSE;
    if (CWnd* p = GetDlgItem(static_cast<int>(nEdit))) p->EnableWindow(bOn);
    if (CWnd* p = GetDlgItem(static_cast<int>(nSpin))) p->EnableWindow(bOn);
}

// The sense is inverted: prints repeated inside one job leave no gap between jobs, so checking the
// box disables the interval.
void CPageTestPrint::OnBnClickedChkSameJob() {
    const BOOL bOn = IsChecked(IDC_TI_SAME_JOB) ? FALSE : TRUE;
    if (CWnd* p = GetDlgItem(IDC_TI_INTERVAL)) p->EnableWindow(bOn);
    if (CWnd* p = GetDlgItem(IDC_TI_INTERVAL_SPIN)) p->EnableWindow(bOn);
}

// Walks all rows of the family, including those currently hidden, so a row that becomes visible
// later already has the right enabled state.
void CPageTestPrint::OnBnClickedChkImageColor() {
    for (int i = 0; i < ImageRowCount(); ++i) {
        const BOOL bOn = IsChecked(kImageColorRows[i].nBox) ? TRUE : FALSE;
        if (CWnd* p = GetDlgItem(static_cast<int>(kImageColorRows[i].nEdit))) p->EnableWindow(bOn);
        if (CWnd* p = GetDlgItem(static_cast<int>(kImageColorRows[i].nBrowse))) p->EnableWindow(bOn);
    }
}

// Rebuilds the whole page from the external-data and bin-mode boxes, so it can be called after any
// change to them, as loading settings does. The fixed control lists go first; the controls that
// also depend on bin mode or on the active rows are decided after them.
void CPageTestPrint::OnBnClickedChkExtData() {
    const bool bCelsius = Celsius();
    // The unit texts and digit limits are refreshed here too, since the temperature unit is an
    // application setting that this page does not own.
    for (int i = 0; i < 3; ++i) {
        m_staticHeaterUnit[i].SetText(res::Resources::LoadString(bCelsius ? IDS_C : IDS_F));
        m_editHeater[i].SetLimitText(bCelsius ? 2 : 3);
    }
    const bool bExt = IsChecked(IDC_TP_EXT_DATA);
    for (UINT nId : PatternFaceIds()) ShowDlgItem(nId, !bExt);
    for (UINT nId : kImageFaceIds) ShowDlgItem(nId, bExt);
    for (UINT nId : ImageFaceIds()) ShowDlgItem(nId, bExt);
    const bool bBin = IsChecked(IDC_TI_BIN_MODE);
    ShowDlgItem(IDC_TI_BIN_FILE, bExt && bBin);
    ShowDlgItem(IDC_TI_BIN_BROWSE, bExt && bBin);
    for (int i = 0; i < ImageRowCount(); ++i) {
        const ImageColorRow& row = kImageColorRows[i];
        // A family may use fewer rows at the moment than it has; the surplus rows are hidden.
        const bool bRow = i < ActiveImageRowCount();
        // The colour box stays visible in bin mode while its path field goes: a .bin job still
        // takes its colours from the boxes, but all planes come from one file.
        ShowDlgItem(row.nBox, bExt && bRow);
        for (UINT nId : {row.nLabel, row.nLabel2, row.nEdit, row.nBrowse})
            ShowDlgItem(nId, bExt && bRow && !bBin);
    }
    // Visibility is settled above; these two calls bring the enabled state in line with the boxes.
    OnBnClickedChkImageColor();
    OnBnClickedChkSameJob();
}

// The full text is kept in m_strLog and written to the control as a whole, so lines added before
// the edit exists appear with the first line added after it. bPlain false puts a separator after
// the text.
void CPageTestPrint::AddLog(bool bPlain, const std::string& strText) {
    m_strLog += strText;
    m_strLog += bPlain ? "\r\n" : "\r\n ----- \r\n";
    if (m_editLog.GetSafeHwnd()) {
        m_editLog.SetWindowText(m_strLog);
        m_editLog.ScrollToEnd();
    }
}

// An unattached combo yields -1, which CopyPrintMode rejects as a row instead of reading outside
// its table.
int CPageTestPrint::ComboIndex(CMyCombo& combo) { return combo.GetSafeHwnd() ? combo.GetCurSel() : -1; }

std::wstring CPageTestPrint::ComboText(CMyCombo& combo) {
    if (!combo.GetSafeHwnd()) return {};
    return W(combo.GetWindowText());
}

// Copies the whole table row over the dialog's block, so it has to run before SetJobParameter,
// whose changes it would otherwise erase. Valid rows are 0 to nRows - 1. On a bad row the block
// stays as it was and m_bIllegalMode tells the start method not to print.
bool CPageTestPrint::CopyPrintMode(CDlgPrintImage& dlg, const PrintModeBlock* pTable, int nRows, int nRow) {
    if (nRow < 0 || nRow >= nRows) {
        AddLog(true, "Illegal print mode");
        m_bIllegalMode = true;
        return false;
    }
    dlg.m_PrintMode = pTable[nRow];
    return true;
}

// Lays the page's choices over the print mode already in the dialog. Flag bits are added with OR,
// so those from the table survive: feed and print heater checked on flags of 0 give 0x01 | 0x04 =
// 0x05. Feed and temperatures of unchecked boxes keep the table's values, while width scan and
// offsets are always replaced.
void CPageTestPrint::SetJobParameter(CDlgPrintImage& dlg) {
    PrintModeBlock& m = dlg.m_PrintMode;
    m.imageWidthScan = IsChecked(IDC_TI_WIDTH_SCAN) ? 1 : 0;
    if (IsChecked(IDC_TI_FEED)) {
        m.jobFlags |= 0x01;
        m.feedAdjust = static_cast<uint32_t>(m_spinFeed.GetPos32());
    }
    // Pointers in the order of kHeaters let one loop fill three separate fields.
    int32_t* temps[3] = {&m.afterHeaterTemp, &m.printHeaterTemp, &m.preHeaterTemp};
    for (int i = 0; i < 3; ++i) {
        if (!IsChecked(kHeaters[i].nBox)) continue;
        m.jobFlags |= kHeaters[i].wFlag;
        *temps[i] = testprint::HeaterToStored(m_spinHeater[i].GetPos32(), Celsius());
    }
    // Exactly one of the two counts is used. A number of 5 gives m_nCopies 0 and m_nRepeat 5 with
    // the box checked, and m_nCopies 5 and m_nRepeat 0 without it.
    if (IsChecked(IDC_TI_SAME_JOB)) {
        dlg.m_nCopies = 0;
        dlg.m_nRepeat = m_spinNumber.GetPos32();
    } else {
        dlg.m_nCopies = m_spinNumber.GetPos32();
        dlg.m_nRepeat = 0;
    }
    dlg.m_nInterval = m_spinInterval.GetPos32();
    m.leftOffset = static_cast<uint32_t>(m_spinLeft.GetPos32());
    m.topOffset = static_cast<uint32_t>(m_spinTop.GetPos32());
}

// File slot i belongs to colour row i. An unchecked row passes an empty name even if its field
// still shows a path, so a colour that is switched off does not bring its file into the job.
void CPageTestPrint::FillImageFiles(CTiffReader& reader) {
    for (int i = 0; i < ImageRowCount(); ++i) {
        const ImageColorRow& row = kImageColorRows[i];
        reader.m_strFile[i] =
            IsChecked(row.nBox) ? W(GetDlgItemText(static_cast<int>(row.nEdit))) : std::wstring();
    }
}

// Mask and count must describe the same colours, as the reader divides a line's bytes by the
// count. Bits per pixel are not set here; until they are, GetLinePixel returns 0.
void CPageTestPrint::FillImageSize(CImageReader& reader) {
    reader.m_nColorMask = static_cast<uint8_t>(GetImageColorMask());
    reader.m_nColorCount = static_cast<uint32_t>(GetImageColorCount());
    reader.m_nWidth = static_cast<uint32_t>(m_spinWidth.GetPos32());
    reader.m_nHeight = static_cast<uint32_t>(m_spinHeight.GetPos32());
}

// Decides whether a job may start. A size of 0 is refused without a new message, an exact match
// goes ahead, and any other difference is put to the user. An expected size of 0 is refused
// outright, since there is nothing sensible to compare with.
bool CPageTestPrint::ConfirmDataSize(uint64_t nFileSize, uint64_t nExpected) {
    if (nFileSize == 0) return false;
    if (nFileSize == nExpected) {
        // Rounds up to whole kilobytes: 1025 bytes give (1025 + 1023) >> 10 = 2.
        AddLog(true, "(" + std::to_string((nFileSize + 1023) >> 10) + "KB)");
        return true;
    }
    if (nExpected == 0) {
        AddLog(false, "Illegal parameter(ColorType)");
        return false;
    }
    // A question that cannot be shown (another box is open) is not taken as a Yes.
    return PageMessageBox(testprint::DataSizeQuestion(nFileSize, nExpected), MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

// Runs one TIFF job in a fixed order: sizes, job fill, checks, then the modal dialog. The reader
// lives on this stack frame while the dialog belongs to the caller, so the pointer is set only
// around DoModal and cleared before the reader goes.
void CPageTestPrint::StartTiffPrint(CDlgPrintImage& dlg) {
    // A path typed and not yet left sizes the job as a browsed one would.
    for (int i = 0; i < ImageRowCount(); ++i)
        if (IsChecked(kImageColorRows[i].nBox)) ReadTiffSize(i);
    CTiffReader reader;
    // CopyPrintMode only ever sets this flag, so a refusal from an earlier start would block this
    // one without the reset.
    m_bIllegalMode = false;
    FillTiffJob(dlg, reader);
    // A job without a print mode of the table is not printed with whatever the block held.
    if (m_bIllegalMode) return;
    // A file that could not be read has set both sizes to 0 in ReadTiffSize, so such a job ends
    // here as well.
    if (reader.m_nWidth == 0 || reader.m_nHeight == 0) {
        AddLog(false, "Illegal parameter(Width,Height)");
        return;
    }
    // TIFF rows are counted to whole bytes, not to 128 pixels. At 2 bits and 1001 pixels a row has
    // (2002 + 7) >> 3 = 251 bytes; 4 colours and 1000 lines make 1,004,000. The 64-bit type keeps
    // large products from overflowing.
    const uint64_t nBits = dlg.m_PrintMode.bitsPerPixel;
    const uint64_t nExpected = uint64_t{reader.m_nHeight} * (static_cast<uint64_t>(GetImageColorCount()) *
                                                             ((nBits * reader.m_nWidth + 7) >> 3));
    const uint64_t nFile = reader.CheckFiles();
    // The reader's message is logged whether or not the check succeeded; failure shows only in a
    // size of 0.
    if (!reader.GetMessageText().empty()) AddLog(true, orvn::ToUtf8(reader.GetMessageText()));
    dlg.m_pReader = &reader;
    if (ConfirmDataSize(nFile, nExpected)) dlg.DoModal();
    dlg.m_pReader = nullptr;
}

// Follows the same course as StartTiffPrint, but takes width and length from the page as they
// stand and expects padded lines. For 1000 pixels at 2 bits a plane has ((1000 + 127) >> 7) x 2 x
// 16 = 256 bytes, where the unpadded row would have 250.
void CPageTestPrint::StartBinPrint(CDlgPrintImage& dlg) {
    CBinReader reader;
    m_bIllegalMode = false;
    FillBinJob(dlg, reader);
    if (m_bIllegalMode) return;
    const uint64_t nFile = reader.CheckFiles();
    if (!reader.GetMessageText().empty()) AddLog(true, orvn::ToUtf8(reader.GetMessageText()));
    if (nFile == 0) return;
    if (reader.m_nWidth == 0 || reader.m_nHeight == 0) {
        AddLog(false, "Illegal parameter(Width,Height)");
        return;
    }
    // A .bin file holds its lines padded to 128 pixels: the expected size counts them so.
    const uint64_t nExpected = CImageReader::PlaneBytes(reader.m_nWidth, dlg.m_PrintMode.bitsPerPixel) *
                               static_cast<uint64_t>(GetImageColorCount()) * reader.m_nHeight;
    dlg.m_pReader = &reader;
    if (ConfirmDataSize(nFile, nExpected)) dlg.DoModal();
    dlg.m_pReader = nullptr;
}

// A null dialog ends the start without a message. Otherwise the dialog is owned here and outlives
// the reader that the chosen start method creates.
void CPageTestPrint::OnBnClickedBtnPrintStart() {
    std::unique_ptr<CDlgPrintImage> dlg = MakePrintDialog();
    if (!dlg) return;
    if (IsChecked(IDC_TI_BIN_MODE))
        StartBinPrint(*dlg);
    else
        StartTiffPrint(*dlg);
}

// The caller fills the record completely beforehand; bZW only selects which request carries it.
// The outcome is reported with the pattern number and returned as 1 or 0.
int CPageTestPrint::SendOfflinePrint(CInfoOfflinePrint& record, bool bZW, int nPattern) {
    CUsbIf usb(theApp.m_nCurDevice);
    const bool bOk = bZW ? usb.ExecOfflinePrintZW(record) : usb.ExecOfflinePrint(record);
    const std::string trace = std::string(PageClassName()) + "::execOfflinePrint";
    ReportRequest(bOk, trace.c_str(), Request::Print, static_cast<unsigned>(nPattern));
    return bOk ? 1 : 0;
}

// The record is cleared before its two fields are set, so nothing from an earlier request goes out
// with this one. The code doubles as the detail value in the report.
void CPageTestPrint::SendSpecialPrint(CInfoSpecialPrint& record, uint16_t wCode, uint8_t nParam,
                                      const char* pszHandler) {
    record.Clear();
    record.SetUInt16(CInfoSpecialPrint::printCode, wCode);
    record.SetUInt8(CInfoSpecialPrint::printParam, nParam);
    CUsbIf usb(theApp.m_nCurDevice);
    const bool bOk = usb.ExecSpecialPrint(record);
    const std::string trace = std::string(PageClassName()) + "::" + pszHandler;
    ReportRequest(bOk, trace.c_str(), Request::SpecialPrint, wCode);
}

// Reads the print area and logs it line by line. Clearing the record first keeps the values of an
// earlier read out of the report when this read fails.
void CPageTestPrint::OnBnClickedBtnPrnArea() {
    AddLog(false, "Print area information");
    CUsbIf usb(theApp.m_nCurDevice);
    CInfoPrintArea& record = PrintAreaRecord();
    record.Clear();
    // Only a return of exactly 1 counts as success. A failed read is traced but still reaches
    // PrintAreaReport, which receives the result and the status held by this same usb object, so
    // the object must outlive the loop.
    const bool bRead = usb.GetPrintArea(record) == 1;
    if (!bRead) {
        const std::string trace = std::string(PageClassName()) + "::OnBnClickedBtnPrnArea";
        theApp.m_TraceLog.Add(trace.c_str(), -1, 0);
    }
    for (const auto& [text, bPlain] :
         testprint::PrintAreaReport(bRead, record.GetData(), ReportsFineDraft(), usb.m_Status))
        AddLog(bPlain, text);
}

// Only queries the connection and logs the answer; no print data is sent.
void CPageTestPrint::OnBnClickedBtnUsbConnect() {
    CUsbIf usb(theApp.m_nCurDevice);
    UsbInfoRecord info;
    if (!usb.GetUsbInfo(info)) {
        AddLog(false, "Can't Connect");
        return;
    }
    AddLog(false, testprint::UsbInfoReport(info, CUsbVendorTable::System()));
}

std::string CPageTestPrint::BrowseTiffFile(const std::string& strStart) {
    return BrowseFile("tif", "TIFF Files(*.tif)|*.tif|ALL(*.*)|*.*||", strStart);
}

std::string CPageTestPrint::BrowseBinFile(const std::string& strStart) {
    return BrowseFile("bin", "bin Files(*.bin)|*.bin|ALL(*.*)|*.*||", strStart);
}

// Returns an empty string when the user cancels, which callers treat as no change. The dialog
// opens in the folder of strStart, so a bare file name gives no starting folder.
std::string CPageTestPrint::BrowseFile(const char* pszExt, const char* pszFilter,
                                       const std::string& strStart) {
    CFileDialog dlg(TRUE, pszExt, "", OFN_HIDEREADONLY, pszFilter, this);
    std::string folder = std::filesystem::path(strStart).parent_path().string();
    // 259 characters plus the terminator is the classic Windows path limit of 260.
    if (folder.size() > 259) folder.resize(259);
    dlg.m_strInitialDir = folder;
    if (dlg.DoModal() != IDOK) return {};
    return dlg.GetPathName();
}

// The last browsed path, shared with the .bin button, takes precedence over the row's own path as
// the starting folder. The field must be set before ReadTiffSize, which takes the path from the
// control.
void CPageTestPrint::OnBnClickedBtnTifFile(int nIndex) {
    const ImageColorRow& row = kImageColorRows[nIndex];
    const std::string start =
        !m_strLastPath.empty() ? m_strLastPath : GetDlgItemText(static_cast<int>(row.nEdit));
    const std::string path = BrowseTiffFile(start);
    if (path.empty()) return;
    SetDlgItemText(static_cast<int>(row.nEdit), path);
    // Forgetting the remembered path forces a new read even when the same file is chosen again,
    // for example after it was replaced on disk.
    m_strSizedPath[nIndex].clear();
    ReadTiffSize(nIndex);
    m_strLastPath = path;
}

// The spin holds the number that jobs and settings read, the edit the one the user sees, so both
// are set together.
void CPageTestPrint::SetImageSize(int nWidth, int nHeight) {
    m_spinWidth.SetPos32(nWidth);
    m_spinHeight.SetPos32(nHeight);
    m_editWidth.SetInt(nWidth);
    m_editHeight.SetInt(nHeight);
}

// Takes width and length from the file named in the row, but only when the path differs from the
// one last handled. All rows share one pair of sizes, so the file read last decides them.
void CPageTestPrint::ReadTiffSize(int nIndex) {
    if (nIndex < 0 || nIndex >= 8) return;
    const std::string path = GetDlgItemText(static_cast<int>(kImageColorRows[nIndex].nEdit));
    if (path == m_strSizedPath[nIndex]) return;
    // Remembered before loading, so a file that cannot be opened is reported once and not at every
    // loss of focus. Remembering an empty path means that retyping the former one reads it again.
    m_strSizedPath[nIndex] = path;
    if (path.empty()) return;
    CLoadTifBin load;
    if (!load.Load(W(path))) {
        // The sizes of a file read before must not go out with this one.
        SetImageSize(0, 0);
        std::string why = "Can't open file(" + path + ")!";
        if (!load.m_strError.empty()) why += " " + orvn::ToUtf8(load.m_strError);
        AddLog(false, why);
        return;
    }
    // The file's sizes are unsigned; capping them at 0x7FFFFFFF keeps the conversion to int from
    // turning negative.
    SetImageSize(static_cast<int>(std::min<uint32_t>(load.m_pTiff->m_nWidth, 0x7FFFFFFF)),
                 static_cast<int>(std::min<uint32_t>(load.m_pTiff->m_nHeight, 0x7FFFFFFF)));
}

// Width and length come from the file name, as the page does not look inside the file here. Each
// is taken only if positive, so a name that gives just one of them leaves the other as entered.
void CPageTestPrint::OnBnClickedBtnBinFile() {
    const std::string start = !m_strLastPath.empty() ? m_strLastPath : GetDlgItemText(IDC_TI_BIN_FILE);
    const std::string path = BrowseBinFile(start);
    if (path.empty()) return;
    int nWidth = 0, nHeight = 0;
    testprint::ParseBinFileName(path, nWidth, nHeight);
    if (nWidth > 0) {
        m_spinWidth.SetPos32(nWidth);
        m_editWidth.SetInt(nWidth);
    }
    if (nHeight > 0) {
        m_spinHeight.SetPos32(nHeight);
        m_editHeight.SetInt(nHeight);
    }
    SetDlgItemText(IDC_TI_BIN_FILE, path);
    m_strLastPath = path;
}

// ---- settings file ----

std::wstring CPageTestPrint::ReadIniString(const std::wstring& strSection, const std::wstring& strKey,
                                           const std::wstring& strFile) {
    std::wstring value;
    // The empty default means a missing key reads as an empty string, the same as a key saved
    // without a value.
    GetPrivateProfileString(strSection, strKey, L"", value, 512,
                            std::filesystem::path(orvn::ToUtf8(strFile)));
    return value;
}

void CPageTestPrint::WriteInt(const std::wstring& strFile, const std::wstring& strSection,
                              const wchar_t* pszKey, int nValue) {
    WritePrivateProfileString(strSection, pszKey, std::to_wstring(nValue),
                              std::filesystem::path(orvn::ToUtf8(strFile)));
}

// A missing key reads as 0: a box becomes unchecked, and a number is then raised to its spin's
// lower limit by the clamping in the load handler.
int CPageTestPrint::ReadInt(const std::wstring& strFile, const std::wstring& strSection,
                            const wchar_t* pszKey) {
    return GetPrivateProfileInt(strSection, pszKey, 0, std::filesystem::path(orvn::ToUtf8(strFile)));
}

// The order in which the path keys are written to the settings file. Each entry indexes
// kImageColorRows. Loading looks the paths up by key, so the order has no effect there.
std::vector<int> CPageTestPrint::FileKeyOrder() const {
    std::vector<int> order;
    for (int i = 0; i < ImageRowCount(); ++i) order.push_back(i);
    return order;
}

// Numbers are taken from the spins and saved even when their box is clear, so a switched-off
// choice keeps its value. The file check runs only after the user has confirmed the dialog.
void CPageTestPrint::OnBnClickedBtnSaveSetting() {
    CFileDialog dlg(FALSE, "ini", "", 0x406, "INI Files(*.ini)|*.ini|ALL(*.*)|*.*||", this);
    if (dlg.DoModal() != IDOK || !UiCheckChosenFileForWrite(dlg.GetPathName())) return;
    const std::wstring file = W(dlg.GetPathName());
    const std::wstring section = SettingsSection();
    SaveFamilyKeys(file, section);
    const bool bCelsius = Celsius();
    WriteInt(file, section, L"ENABLE_IMAGE_WIDTH_SCAN", IsChecked(IDC_TI_WIDTH_SCAN));
    WriteInt(file, section, L"ENABLE_FEED_ADJUST", IsChecked(IDC_TI_FEED));
    WriteInt(file, section, L"FEED_ADJUST_VALUE", m_spinFeed.GetPos32());
    // Temperatures go out in the stored form, not as shown, and loading converts them to the unit
    // set at that time.
    for (int i = 0; i < 3; ++i) {
        WriteInt(file, section, kHeaters[i].pszEnable, IsChecked(kHeaters[i].nBox));
        WriteInt(file, section, kHeaters[i].pszValue,
                 testprint::HeaterToStored(m_spinHeater[i].GetPos32(), bCelsius));
    }
    WriteInt(file, section, L"PRINT_WIDTH", m_spinWidth.GetPos32());
    WriteInt(file, section, L"PRINT_LENGTH", m_spinHeight.GetPos32());
    WriteInt(file, section, L"OFFSET_WIDTH", m_spinLeft.GetPos32());
    WriteInt(file, section, L"OFFSET_LENGTH", m_spinTop.GetPos32());
    WriteInt(file, section, L"SP_TRANS_MODE", IsChecked(IDC_TI_SAME_JOB));
    WriteInt(file, section, L"PRINT_NUMBER", m_spinNumber.GetPos32());
    WriteInt(file, section, L"PRINT_WAIT", m_spinInterval.GetPos32());
    // Bit i stands for row i: with rows 0 and 2 checked the value is 1 | 4 = 5. Loading tests the
    // same bits.
    int nColorType = 0;
    for (int i = 0; i < ImageRowCount(); ++i)
        if (IsChecked(kImageColorRows[i].nBox)) nColorType |= 1 << i;
    WriteInt(file, section, L"COLOR_TYPE", nColorType);
    WriteInt(file, section, L"PRINT_BIN_MODE", IsChecked(IDC_TI_BIN_MODE));
    const auto path = std::filesystem::path(orvn::ToUtf8(file));
    WritePrivateProfileString(section, L"DATAFILE_BIN", W(GetDlgItemText(IDC_TI_BIN_FILE)), path);
    // Paths are written for unchecked rows too, so switching a colour on after loading brings its
    // file back.
    for (int i : FileKeyOrder())
        WritePrivateProfileString(section, kImageColorRows[i].pszKey,
                                  W(GetDlgItemText(static_cast<int>(kImageColorRows[i].nEdit))), path);
}

// Restores the controls in stages: family keys, numbers, colour boxes, paths, and last the enabled
// and visible state that depends on them. Cancelling the dialog leaves the page untouched.
void CPageTestPrint::OnBnClickedBtnLoadSetting() {
    CFileDialog dlg(TRUE, "ini", "", 0x406, "INI Files(*.ini)|*.ini|ALL(*.*)|*.*||", this);
    if (dlg.DoModal() != IDOK || !UiCheckChosenFileForWrite(dlg.GetPathName())) return;
    const std::wstring file = W(dlg.GetPathName());
    const std::wstring section = SettingsSection();
    LoadFamilyKeys(file, section);
    const bool bCelsius = Celsius();
    // Each number is kept inside its spin's range, so the job never takes a value the page could
    // not have been set to.
    auto setSpin = [](CIntegerSpin& spin, CIntegerEdit& edit, int nValue) {
        int nLower = 0, nUpper = 0;
        spin.GetRange32(nLower, nUpper);
        // For the print number, with limits 1 and 999, a missing key read as 0 becomes 1, and 1200
        // becomes 999.
        nValue = std::clamp(nValue, nLower, nUpper);
        spin.SetPos32(nValue);
        edit.SetInt(nValue);
    };
    SetChecked(IDC_TI_WIDTH_SCAN, ReadInt(file, section, L"ENABLE_IMAGE_WIDTH_SCAN") != 0);
    SetChecked(IDC_TI_FEED, ReadInt(file, section, L"ENABLE_FEED_ADJUST") != 0);
    {
        // The feed spin is set through a percentage, so it does not go through setSpin. Clamping
        // is done on the integer in hundredths and the division follows: 9950 becomes 99.5.
        int nLower = 0, nUpper = 0;
        m_spinFeed.GetRange32(nLower, nUpper);
        const int nFeed = std::clamp(ReadInt(file, section, L"FEED_ADJUST_VALUE"), nLower, nUpper);
        m_spinFeed.SetValue(static_cast<float>(nFeed / 100.0), 2, true);
    }
    for (int i = 0; i < 3; ++i) {
        // The stored temperature is converted to the current unit before clamping, because the
        // spin's limits are in the unit shown.
        SetChecked(kHeaters[i].nBox, ReadInt(file, section, kHeaters[i].pszEnable) != 0);
        setSpin(m_spinHeater[i], m_editHeater[i],
                testprint::HeaterFromStored(ReadInt(file, section, kHeaters[i].pszValue), bCelsius));
    }
    setSpin(m_spinWidth, m_editWidth, ReadInt(file, section, L"PRINT_WIDTH"));
    setSpin(m_spinHeight, m_editHeight, ReadInt(file, section, L"PRINT_LENGTH"));
    setSpin(m_spinLeft, m_editLeft, ReadInt(file, section, L"OFFSET_WIDTH"));
    setSpin(m_spinTop, m_editTop, ReadInt(file, section, L"OFFSET_LENGTH"));
    SetChecked(IDC_TI_SAME_JOB, ReadInt(file, section, L"SP_TRANS_MODE") != 0);
    setSpin(m_spinNumber, m_editNumber, ReadInt(file, section, L"PRINT_NUMBER"));
    setSpin(m_spinInterval, m_editInterval, ReadInt(file, section, L"PRINT_WAIT"));
    const int nColorType = ReadInt(file, section, L"COLOR_TYPE");
    for (int i = 0; i < ImageRowCount(); ++i)
        SetChecked(kImageColorRows[i].nBox, (nColorType & (1 << i)) != 0);
    // Runs once the colour boxes are set and before the final refresh reads them, so changes a
    // family makes here are still picked up.
    AfterColorTypeLoaded();
    SetChecked(IDC_TI_BIN_MODE, ReadInt(file, section, L"PRINT_BIN_MODE") != 0);
    SetDlgItemText(IDC_TI_BIN_FILE, orvn::ToUtf8(ReadIniString(section, L"DATAFILE_BIN", file)));
    for (int i = 0; i < ImageRowCount(); ++i) {
        // Putting the same text into m_strSizedPath and the field makes ReadTiffSize see no
        // change, so neither leaving the field nor starting a job replaces the loaded sizes.
        // Editing the path or browsing reads the file again.
        m_strSizedPath[i] = orvn::ToUtf8(ReadIniString(section, kImageColorRows[i].pszKey, file));
        // The saved width and length stand for these paths.
        SetDlgItemText(static_cast<int>(kImageColorRows[i].nEdit), m_strSizedPath[i]);
    }
    // The boxes were set by code, so the dependent controls are brought into line explicitly here.
    EnableByBox(IDC_TI_FEED, IDC_TI_FEED_EDIT, IDC_TI_FEED_SPIN);
    for (const HeaterRow& h : kHeaters) EnableByBox(h.nBox, h.nEdit, h.nSpin);
    // Comes last because it derives visibility from the bin-mode and colour boxes set above, and
    // also refreshes the colour rows and the interval.
    OnBnClickedChkExtData();
}

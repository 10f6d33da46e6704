// The ZW test-print page.
#include "print/PageTestPrintZW.h"

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "dialogs/DlgColorSelectBaseZW.h"
#include "print/BinReader.h"
#include "print/DlgPrintImageZK.h"
#include "print/TiffReader.h"
#include "records/InfoPrinterZW.h"
#include "records/RecordText.h"
#include "res/named_ids.h"
#include "res/print_ids.h"

namespace {

// The pattern numbers have gaps (4, 6 to 8 and 10 are absent), so a button's place in this table
// is not its pattern number. The same rows bind the clicks in the constructor, attach the buttons,
// list them for the pattern face and enable them.
constexpr PatternButton kPatterns[8] = {
    {IDC_TP_PAT_0, 0, IDB_PATTERN_VZEBRA},  {IDC_TP_PAT_1, 1, IDB_PATTERN_HZEBRA},
    {IDC_TP_PAT_2, 2, IDB_PATTERN_CHECKER}, {IDC_TP_PAT_3, 3, IDB_PATTERN_GRID1},
    {IDC_TP_PAT_5, 5, IDB_PATTERN_SOLID},   {IDC_TP_PAT_9, 9, IDB_PATTERN_GRADATION},
    {IDC_TP_PAT_11, 11, IDB_PATTERN_FEED},  {IDC_TP_PAT_12, 12, IDB_PATTERN_GRID4}};

// Pattern colour boxes in head order (Lc, Lm, C, Y, K, M, Gy).
constexpr PatternColor kColors[7] = {
    {IDC_TP_BOX_LC, IDC_TP_LBL_LC, 0x10}, {IDC_TP_BOX_LM, IDC_TP_LBL_LM, 0x20},
    {IDC_TP_BOX_C, IDC_TP_LBL_C, 0x02},   {IDC_TP_BOX_Y, IDC_TP_LBL_Y, 0x08},
    {IDC_TP_BOX_K, IDC_TP_LBL_K, 0x01},   {IDC_TP_BOX_M, IDC_TP_LBL_M, 0x04},
    {IDC_TP_BOX_GY, IDC_TP_LBL_GY, 0x40}};

// Fields without a parameter here keep the defaults of PrintModeBlock, so each row starts with
// direction 0 and smart pass 0 until the page's settings are written over the copy.
PrintModeBlock Row(uint32_t nX, uint32_t nY, uint8_t nBits, uint16_t wMode, uint16_t wDensity,
                   uint16_t wFlags) {
    PrintModeBlock m;
    m.xDpi = nX;
    m.yDpi = nY;
    m.bitsPerPixel = nBits;
    m.modeCode = wMode;
    m.density = wDensity;
    m.jobFlags = wFlags;
    return m;
}

// Any ink count other than 6 is treated as 7, so the result can bound a loop over kColors without
// running past its end. Gy must stay the last row there, since a count of 6 drops exactly that
// one.
int InkColors() { return theApp.m_nInkColors == 6 ? 6 : 7; }

}  // namespace

// The row order is fixed by the mode combo: row i goes with the text IDS_FASTEST_2 + i and is
// stored as the item's data. Rows 3, 5, 7, 9 and 11 repeat the row before them with density 1 and
// job flag 0x10.
const PrintModeBlock CPageTestPrintZW::kPrintModes[12] = {
    Row(360, 180, 2, 3, 0, 0),     Row(360, 360, 2, 4, 0, 0),    Row(360, 360, 2, 6, 0, 0),
    Row(360, 360, 2, 6, 1, 0x10),  Row(540, 360, 2, 6, 0, 0),    Row(540, 360, 2, 6, 1, 0x10),
    Row(540, 540, 2, 9, 0, 0),     Row(540, 540, 2, 9, 1, 0x10), Row(720, 720, 1, 12, 0, 0),
    Row(720, 720, 1, 12, 1, 0x10), Row(900, 900, 1, 15, 0, 0),   Row(900, 900, 1, 15, 1, 0x10)};

CPageTestPrintZW::CPageTestPrintZW() : CPageTestPrintXQ(IDD_TESTPRINT_ZW) {
    for (const PatternButton& p : kPatterns) MapPatternButton(p.nId, p.nPattern);
    struct Check {
        UINT nId;
        const char* pszHandler;
        uint16_t wCode;
    };
    static constexpr Check kChecks[] = {{IDC_TP_CHK_NOZ, "OnBnClickedBtnChkNoz", 100},
                                        {IDC_TP_CHK_ADJ, "OnBnClickedBtnChkAdj", 106},
                                        {IDC_TP_CHK_RNDALL, "OnBnClickedBtnChkRndAll", 105},
                                        {IDC_TP_CHK_SLP, "OnBnClickedBtnChkSlp", 107}};
    // The lambda copies c, so each button keeps its own code and handler name after the loop has
    // moved on.
    for (const Check& c : kChecks)
        MapCommand(static_cast<int>(c.nId), BN_CLICKED,
                   [this, c] { SendSpecialPrint(m_SpecialPrintZW, c.wCode, 0, c.pszHandler); });
    // The code is looked up at the click, not when the handler is bound, so it follows the current
    // combo choice: the text of IDS_3 sends 103.
    MapCommand(IDC_TP_CHK_RND, BN_CLICKED, [this] {
        static constexpr TextCode kCodes[] = {{IDS_1, 101}, {IDS_2, 102}, {IDS_3, 103}, {IDS_4, 104}};
        SendSpecialPrint(m_SpecialPrintZW, static_cast<uint16_t>(CodeFromText(ComboText(m_comboRnd), kCodes)),
                         0, "OnBnClickedBtnChkRnd");
    });
    MapCommand(IDC_TP_CHK_HEDCHG, BN_CLICKED, [this] { OnBnClickedBtnChkHedChg(); });
    for (const PatternColor& c : kColors)
        MapCommand(static_cast<int>(c.nBox), BN_CLICKED, [this] { OnBnClickedChkColor(); });
}

int CPageTestPrintZW::ActiveImageRowCount() const { return InkColors(); }

// All seven boxes are checked, even with six inks. The seventh then has no effect, because
// GetImageColorMask and GetImageColorCount both leave it out for a count of 6.
void CPageTestPrintZW::SetupImageControlsZW() {
    SetupImageControls(106.0f);
    for (int i = 0; i < 7; ++i) SetChecked(kImageColorRows[i].nBox, true);
}

// This calls CPageTestPrint directly and so bypasses the initialisation of CPageTestPrintXQ. The
// inherited combos, edits, spins and m_pOfflinePrint must therefore all be set up here before a
// handler uses them.
BOOL CPageTestPrintZW::OnInitDialog() {
    CPageTestPrint::OnInitDialog();
    m_group = Group::Other;
    SetupImageControlsZW();
    m_pOfflinePrint = std::make_unique<CInfoOfflinePrintZW>();

    // The print-mode list depends on the capability bit and on byte 57 of the printer information.
    CInfoPrinterZW info;
    info.Clear();
    uint8_t nByte57 = 0;
    if (theApp.Kind().HasModelVariant()) {
        CUsbIf usb(theApp.m_nCurDevice);
        // If the read fails, nByte57 stays 0 and the printer gets the short list of eight modes
        // below.
        if (usb.GetPrinterInfo(info) >= 0) nByte57 = info.GetUInt8(57);
    }
    m_comboMode.Attach(this, IDC_TP_PRINT_MODE);
    // Each item carries its kPrintModes row as data beside its list position. In this full list
    // the two are equal, so position 4 is row 4, 540 x 360 with density 0.
    if (!theApp.Kind().HasModelVariant()) {
        for (int i = 0; i < 12; ++i) m_comboMode.SetItemWithParam(IDS_FASTEST_2 + i, i, i, -1);
        m_comboMode.SetCurSel(4);
    } else if (nByte57 & 0x20) {
        // Row 0 is left out, so each position is one less than its row. Position 3 is again row 4,
        // the same default as in the full list.
        for (int i = 1; i < 12; ++i) m_comboMode.SetItemWithParam(IDS_FASTEST_2 + i, i, i - 1, -1);
        m_comboMode.SetCurSel(3);
    } else {
        int nIndex = 0;
        // Rows 0, 3, 5 and 7 are left out, and nIndex keeps the positions free of gaps. Position 2
        // holds row 4, so the default mode is the same in all three lists.
        for (int row : {1, 2, 4, 6, 8, 9, 10, 11})
            m_comboMode.SetItemWithParam(IDS_FASTEST_2 + row, row, nIndex++, -1);
        m_comboMode.SetCurSel(2);
    }
    m_comboDirection.Attach(this, IDC_TP_DIRECTION, IDS_BIDIRECTIONAL_2, 2, 0);
    m_comboSmartPass.Attach(this, IDC_TP_SMART_PASS, IDS_OFF_4, 2, 1);
    m_comboRnd.Attach(this, IDC_TP_RND_PARAM, IDS_1, 4, 0);
    m_editLength.Attach(this, IDC_TP_LENGTH, 5);
    m_spinLength.Attach(this, IDC_TP_LENGTH_SPIN, 1, 99999, 400, TRUE);
    m_editCopies.Attach(this, IDC_TP_COPIES, 2);
    m_spinCopies.Attach(this, IDC_TP_COPIES_SPIN, 1, 99, 1, TRUE);
    AttachPatternButtons(kPatterns, m_btnPattern);
    AttachPatternColors(kColors, m_labelPattern);
    // Six-colour printers have no Gy head.
    if (InkColors() == 6) {
        ShowDlgItem(IDC_TP_BOX_GY, false);
        ShowDlgItem(IDC_TP_LBL_GY, false);
    }
    LoadCaption(IDS_TESTPRINT_CAPTION);
    m_bCommandsAllowed = TRUE;
    OnBnClickedChkExtData();
    // This ends in OnBnClickedChkColor, so the pattern buttons start in the state that the colour
    // boxes call for.
    EnableCommands(m_bCommandsAllowed);
    return TRUE;
}

std::vector<UINT> CPageTestPrintZW::PatternFaceIds() {
    std::vector<UINT> ids = {
        IDC_TP_GRP_SETTINGS_ZW, IDC_TP_LBL_SMART,     IDC_TP_SMART_PASS, IDC_TP_LBL_LENGTH,  IDC_TP_LENGTH,
        IDC_TP_LENGTH_SPIN,     IDC_TP_LBL_COPIES_ZW, IDC_TP_COPIES,     IDC_TP_COPIES_SPIN, IDC_TP_GRP_COLOR,
        IDC_TP_GRP_PATTERN,     IDC_TP_GRP_CHECK,     IDC_TP_RND_PARAM,  IDC_TP_CHK_NOZ,     IDC_TP_CHK_ADJ,
        IDC_TP_CHK_RND,         IDC_TP_CHK_RNDALL,    IDC_TP_CHK_SLP,    IDC_TP_CHK_HEDCHG};
    // With six inks the Gy box and label stay out of the list, in step with OnInitDialog, which
    // hides them.
    for (int i = 0; i < InkColors(); ++i) ids.insert(ids.end(), {kColors[i].nBox, kColors[i].nLabel});
    for (const PatternButton& p : kPatterns) ids.push_back(p.nId);
    return ids;
}

// The pattern buttons are not in this list because they also depend on the colour boxes;
// OnBnClickedChkColor decides about them.
void CPageTestPrintZW::EnableCommands(BOOL bEnable) {
    for (UINT nId : {IDC_TP_CHK_NOZ, IDC_TP_CHK_ADJ, IDC_TP_CHK_RND, IDC_TP_CHK_RNDALL, IDC_TP_CHK_SLP,
                     IDC_TP_CHK_HEDCHG, IDC_TI_USB, IDC_TI_AREA, IDC_TI_START})
        if (CWnd* p = GetDlgItem(static_cast<int>(nId))) p->EnableWindow(bEnable);
    // The flag must be stored before the next call, which reads it to set the pattern buttons.
    m_bCommandsAllowed = bEnable;
    OnBnClickedChkColor();
}

void CPageTestPrintZW::OnBnClickedChkColor() {
    bool bAny = false;
    for (int i = 0; i < InkColors(); ++i) bAny = bAny || IsChecked(kColors[i].nBox);
    // A pattern needs at least one colour: with commands allowed, checking only Y enables the
    // buttons, and clearing it disables them again.
    const BOOL bOn = m_bCommandsAllowed && bAny ? TRUE : FALSE;
    for (const PatternButton& p : kPatterns)
        if (CWnd* w = GetDlgItem(static_cast<int>(p.nId))) w->EnableWindow(bOn);
}

void CPageTestPrintZW::FillOfflinePrint() {
    CInfoOfflinePrint& r = *m_pOfflinePrint;
    // One combo text yields both the print mode and the density, so it is parsed twice below. The
    // pattern number is not written here; execOfflinePrint sets it before this call.
    const std::wstring mode = ComboText(m_comboMode);
    r.SetUInt32(CInfoOfflinePrint::printMode, static_cast<uint32_t>(r.PrintModeFromText(mode)));
    r.SetUInt8(CInfoOfflinePrint::colorMask, GetColorMask());
    r.SetUInt8(CInfoOfflinePrint::direction, r.DirectionFromText(ComboText(m_comboDirection)) ? 1 : 0);
    r.SetUInt8(CInfoOfflinePrint::density, r.DensityFromText(mode) ? 1 : 0);
    r.SetUInt8(CInfoOfflinePrint::smartPass,
               static_cast<uint8_t>(r.LevelFromText(ComboText(m_comboSmartPass))));
    r.SetUInt32(CInfoOfflinePrint::printLength, static_cast<uint32_t>(m_spinLength.GetPos32()));
    r.SetUInt16(CInfoOfflinePrint::copies, static_cast<uint16_t>(m_spinCopies.GetPos32()));
}

int CPageTestPrintZW::execOfflinePrint(int nPattern) {
    // The record is shared with the head-change check, so it is cleared first to keep that check's
    // fixed values out of a pattern print. Clearing any later would undo the steps below.
    m_pOfflinePrint->Clear();
    SetPatternNumber(nPattern);
    FillOfflinePrint();
    return SendOfflinePrint(*m_pOfflinePrint, true, nPattern);
}

void CPageTestPrintZW::OnBnClickedBtnChkHedChg() {
    CInfoOfflinePrint& r = *m_pOfflinePrint;
    r.Clear();
    CDlgColorSelectHeadChangeZW dlg;
    dlg.m_nColorCount = theApp.m_nInkColors;
    dlg.m_nCaptionId = IDS_HEAD_SELECTION;
    dlg.m_nMessageId = IDS_SELECT_THE_HEADS_TO_RUN;
    // Cancelling sends nothing. The record stays cleared, which does no harm because
    // execOfflinePrint fills it anew for each print.
    if (dlg.DoModal() != IDOK) return;
    // Apart from the colour mask chosen in the dialog, this request uses fixed values and ignores
    // the page's combos and spins. The 100 is repeated in the report call below, so change both
    // together.
    r.SetUInt16(CInfoOfflinePrint::patternNo, 100);
    r.SetUInt32(CInfoOfflinePrint::printMode, 3);
    r.SetUInt8(CInfoOfflinePrint::colorMask, static_cast<uint8_t>(dlg.m_nSelectMask));
    r.SetUInt8(CInfoOfflinePrint::direction, 1);
    r.SetUInt8(CInfoOfflinePrint::density, 0);
    r.SetUInt8(CInfoOfflinePrint::smartPass, 1);
    r.SetUInt32(CInfoOfflinePrint::printLength, 400);
    r.SetUInt16(CInfoOfflinePrint::copies, 1);
    CUsbIf usb(theApp.m_nCurDevice);
    ReportRequest(usb.ExecOfflinePrintZW(r), "CPageTestPrintZW::OnBnClickedBtnChkHedChg", Request::Print,
                  100);
}

int CPageTestPrintZW::GetImageColorMask() {
    int nMask = 0;
    for (int i = 0; i < 6; ++i)
        if (IsChecked(kImageColorRows[i].nBox)) nMask |= kImageColorRows[i].nBit;
    // The seventh bit is added only for exactly seven inks, since its box may be checked on a
    // six-colour printer too.
    if (theApp.m_nInkColors == 7 && IsChecked(kImageColorRows[6].nBox)) nMask |= 0x40;
    return nMask;
}

int CPageTestPrintZW::GetImageColorCount() {
    int n = 0;
    // The limit of 7 keeps the index within the rows this page uses.
    for (int i = 0; i < std::min(theApp.m_nInkColors, 7); ++i)
        n += IsChecked(kImageColorRows[i].nBox) ? 1 : 0;
    return n;
}

void CPageTestPrintZW::SetPrintParameter(CDlgPrintImage& dlg) {
    const int nSel = ComboIndex(m_comboMode);
    // The row comes from the item data, not from the position, because two of the three lists skip
    // rows: in the short list position 2 means row 4. Without a selection the row is -1.
    const int nRow = nSel < 0 ? -1 : static_cast<int>(m_comboMode.GetItemData(nSel));
    CopyPrintMode(dlg, kPrintModes, 12, nRow);
    // This must follow CopyPrintMode, which would otherwise overwrite it with the table's 0. The
    // first combo entry gives 1, anything else 0.
    dlg.m_PrintMode.direction = ComboIndex(m_comboDirection) == 0 ? 1 : 0;
    SetJobParameter(dlg);
}

std::unique_ptr<CDlgPrintImage> CPageTestPrintZW::MakePrintDialog() {
    return std::make_unique<CDlgPrintImageZK>(this);
}

void CPageTestPrintZW::SaveFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) {
    // The value saved is the list position, not the table row; LoadFamilyKeys passes it back to
    // SetCurSel under the same key.
    WriteInt(strFile, strSection, L"PRINT_MODE", ComboIndex(m_comboMode));
    WriteInt(strFile, strSection, L"DIRECTION", ComboIndex(m_comboDirection));
    WriteInt(strFile, strSection, L"SMARTPASS", ComboIndex(m_comboSmartPass));
}

void CPageTestPrintZW::LoadFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) {
    // The combos must already be filled by OnInitDialog, or there is no entry to select.
    m_comboMode.SetCurSel(ReadInt(strFile, strSection, L"PRINT_MODE"));
    m_comboDirection.SetCurSel(ReadInt(strFile, strSection, L"DIRECTION"));
    m_comboSmartPass.SetCurSel(ReadInt(strFile, strSection, L"SMARTPASS"));
}

// The GLN test-print page.
#include "print/PageTestPrintGLN.h"

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "print/BinReader.h"
#include "print/DlgPrintImage.h"
#include "print/DlgPrintImageGLN.h"
#include "print/TiffReader.h"
#include "records/RecordText.h"
#include "res/named_ids.h"
#include "res/print_ids.h"

namespace {

// Drives a print page with two faces: one sends built-in patterns and check prints, the other sets
// up image jobs from TIFF or .bin files. The tables below feed the constructor, which maps the
// buttons, and the lists of controls to show or hide. A pattern click goes through
// execOfflinePrint, which refills the shared m_OfflinePrint record and sends it. For an image job,
// FillTiffJob or FillBinJob writes the mode block of a print dialog and gives it a reader. Both
// paths read the combos, so OnInitDialog must have attached them first.
constexpr PatternButton kOwnPatterns[] = {{IDC_TP_PAT_20, 20, 0}, {IDC_TP_PAT_21, 21, 0}};
constexpr auto kPatterns = WithCommonPatterns(kOwnPatterns);

// The three random checks share code 5 and differ only in the parameter: RND1 sends 4, RND2 sends
// 5 and RND3 sends 6. A new row here is mapped, added to the command ids and shown or hidden with
// the face, without further code.
constexpr CheckPrint kChecks[6] = {
    {IDC_TP_CHK_NOZ, "OnBnClickedBtnChkNoz", 0, 1},   {IDC_TP_CHK_ADJ, "OnBnClickedBtnChkAdj", 6, 4},
    {IDC_TP_CHK_SLP, "OnBnClickedBtnChkSlp", 1, 4},   {IDC_TP_CHK_RND1, "OnBnClickedBtnChkRnd1", 5, 4},
    {IDC_TP_CHK_RND2, "OnBnClickedBtnChkRnd2", 5, 5}, {IDC_TP_CHK_RND3, "OnBnClickedBtnChkRnd3", 5, 6}};

// Pattern-face colour boxes with their labels and bits, in the order of the template.
constexpr PatternColor kColors[6] = {
    {IDC_TP_BOX_Y, IDC_TP_LBL_Y, 0x08},   {IDC_TP_BOX_M, IDC_TP_LBL_M, 0x04},
    {IDC_TP_BOX_C, IDC_TP_LBL_C, 0x02},   {IDC_TP_BOX_K, IDC_TP_LBL_K, 0x01},
    {IDC_TP_BOX_LM, IDC_TP_LBL_LM, 0x20}, {IDC_TP_BOX_LC, IDC_TP_LBL_LC, 0x10}};

// Builds one row of the mode table. Direction and density are not set here, and the smart pass of
// 1 is only a start value: SetPrintParameter writes the three from the combos after the row has
// been copied.
PrintModeBlock Row(uint32_t nX, uint32_t nY, uint8_t nBits, uint8_t nDot, uint16_t wMode) {
    PrintModeBlock m;
    m.xDpi = nX;
    m.yDpi = nY;
    m.bitsPerPixel = nBits;
    m.dotLevel = nDot;
    m.modeCode = wMode;
    m.smartPass = 1;
    m.imageWidthScan = 1;
    m.jobFlags = 0x30;
    return m;
}

}  // namespace

// The row number is the index of the image-mode combo, and the same index is saved under
// PRINT_MODE. Moving a row would therefore change both what the combo prints and what a stored
// file means. Index 1, the start entry, is 540 x 540 with mode code 3.
const PrintModeBlock CPageTestPrintGLN::kPrintModes[4] = {Row(540, 360, 2, 2, 2), Row(540, 540, 2, 2, 3),
                                                          Row(720, 720, 1, 1, 4), Row(900, 900, 1, 1, 5)};

// Handlers are mapped from the tables before the window exists, so they must read the controls
// only when they run.
CPageTestPrintGLN::CPageTestPrintGLN() : CPageTestPrint(IDD_TESTPRINT_GLN) {
    for (const PatternButton& p : kPatterns) MapPatternButton(p.nId, p.nPattern);
    // The lambda copies the row, so it does not depend on the loop variable. The six checks share
    // the one m_SpecialPrint record, reached through this.
    for (const CheckPrint& c : kChecks)
        MapCommand(static_cast<int>(c.nId), BN_CLICKED,
                   [this, c] { SendSpecialPrint(m_SpecialPrint, c.wCode, c.nParam, c.pszHandler); });
    MapCommand(IDC_TP_SMART_PASS, CBN_SELCHANGE, [this] { OnCbnSelchangeSmartPass(); });
    // Collects the buttons that start a print or a report: 15 patterns, 6 checks and 3 of the
    // image face, 24 ids in all.
    for (const PatternButton& p : kPatterns) m_vCommandIds.push_back(p.nId);
    for (const CheckPrint& c : kChecks) m_vCommandIds.push_back(c.nId);
    for (UINT nId : {IDC_TI_USB, IDC_TI_AREA, IDC_TI_START}) m_vCommandIds.push_back(nId);
}

int CPageTestPrintGLN::ColorVariant() const { return theApp.m_nColorVariant; }

// The base call comes first, then the controls are attached, and the two handlers at the end run
// last because they read what was attached.
BOOL CPageTestPrintGLN::OnInitDialog() {
    CPageTestPrint::OnInitDialog();
    SetupImageControls(103.0f);
    m_comboImageMode.Attach(this, IDC_TI_PRINT_MODE, IDS_FAST, 4, 1);
    m_comboImageDirection.Attach(this, IDC_TI_DIRECTION, IDS_BIDIRECTIONAL_2, 2, 0);
    m_comboImageDensity.Attach(this, IDC_TI_DENSITY, IDS_NORMAL, 2, 0);
    // The image face has the three-entry list whatever the feature level, unlike the pattern face
    // below.
    m_comboImageSmartPass.Attach(this, IDC_TI_SMART_PASS, IDS_LOW, 3, 0);
    // The six ink rows of this family start ticked, so GetImageColorCount gives 6 until a box is
    // cleared.
    for (int i = 0; i < 6; ++i) SetChecked(kImageColorRows[i].nBox, true);

    AttachPatternColors(kColors, m_labelPattern);
    m_comboMode.Attach(this, IDC_TP_PRINT_MODE, IDS_FAST, 4, 1);
    m_comboDirection.Attach(this, IDC_TP_DIRECTION, IDS_BIDIRECTIONAL_2, 2, 0);
    m_comboDensity.Attach(this, IDC_TP_DENSITY, IDS_NORMAL, 2, 0);
    // With a feature level the list has four entries and starts at index 1, so patterns 20 and 21
    // pass the smart-pass test at once. Without one it has three and starts at index 0, which
    // leaves both disabled until another entry is chosen.
    if (theApp.Kind().FeatureLevel())
        m_comboSmartPass.Attach(this, IDC_TP_SMART_PASS, IDS_OFF_2, 4, 1);
    else
        m_comboSmartPass.Attach(this, IDC_TP_SMART_PASS, IDS_LOW, 3, 0);
    m_editLength.Attach(this, IDC_TP_LENGTH);
    m_spinLength.Attach(this, IDC_TP_LENGTH_SPIN, 1, 99999, 400, TRUE);
    m_editCopies.Attach(this, IDC_TP_COPIES);
    m_spinCopies.Attach(this, IDC_TP_COPIES_SPIN, 1, 99, 1, TRUE);
    AttachPatternButtons(kPatterns, m_btnPattern);
    LoadCaption(IDS_TESTPRINT_CAPTION);
    // Applies the rule for patterns 20 and 21 to the start selection; it needs the smart-pass
    // combo attached above.
    OnCbnSelchangeSmartPass();
    OnBnClickedChkExtData();
    return TRUE;
}

// Gathers 18 fixed ids, 12 for the colour boxes and labels, 15 patterns and 6 checks, 51 in all. A
// control added to this face but to neither the list nor a table would stay visible in the image
// face.
std::vector<UINT> CPageTestPrintGLN::PatternFaceIds() {
    std::vector<UINT> ids = {IDC_TP_GRP_SETTINGS, IDC_TP_LBL_MODE,    IDC_TP_PRINT_MODE,  IDC_TP_LBL_DIR,
                             IDC_TP_DIRECTION,    IDC_TP_LBL_DENSITY, IDC_TP_DENSITY,     IDC_TP_LBL_SMART,
                             IDC_TP_SMART_PASS,   IDC_TP_LBL_LENGTH,  IDC_TP_LENGTH,      IDC_TP_LENGTH_SPIN,
                             IDC_TP_LBL_COPIES,   IDC_TP_COPIES,      IDC_TP_COPIES_SPIN, IDC_TP_GRP_COLOR,
                             IDC_TP_GRP_PATTERN,  IDC_TP_GRP_CHECK};
    for (const PatternColor& c : kColors) ids.insert(ids.end(), {c.nBox, c.nLabel});
    for (const PatternButton& p : kPatterns) ids.push_back(p.nId);
    for (const CheckPrint& c : kChecks) ids.push_back(c.nId);
    return ids;
}

std::vector<UINT> CPageTestPrintGLN::ImageFaceIds() {
    return {IDC_TI_LBL_MODE,    IDC_TI_PRINT_MODE, IDC_TI_LBL_DIR,   IDC_TI_DIRECTION,
            IDC_TI_LBL_DENSITY, IDC_TI_DENSITY,    IDC_TI_LBL_SMART, IDC_TI_SMART_PASS};
}

// The base call comes first so that the smart-pass rule has the last word on patterns 20 and 21.
// Nothing needs correcting when the page is disabled.
void CPageTestPrintGLN::EnableControls(BOOL bEnable) {
    CPageTestPrint::EnableControls(bEnable);
    if (bEnable) OnCbnSelchangeSmartPass();
}

void CPageTestPrintGLN::OnCbnSelchangeSmartPass() {
    // Patterns 20 and 21 need a smart pass: not "オフ" of the four-entry list, nor "弱" of the three.
    const BOOL bOn = ComboIndex(m_comboSmartPass) != 0 ? TRUE : FALSE;
    // Both conditions must hold: m_bOperationLock set and an index other than 0. While the flag is
    // false the two stay grey whatever the combo shows. A button that the template lacks is passed
    // over.
    for (UINT nId : {IDC_TP_PAT_20, IDC_TP_PAT_21})
        if (CWnd* p = GetDlgItem(static_cast<int>(nId))) p->EnableWindow(bOn && theApp.m_bOperationLock);
}

// Turns the shown combo texts, not their indexes, into codes through the record's own lookups, so
// the two smart-pass lists need no separate handling. The pattern number is left alone because
// execOfflinePrint has already set it.
void CPageTestPrintGLN::FillOfflinePrint() {
    CInfoOfflinePrintGLN& r = m_OfflinePrint;
    r.SetUInt32(CInfoOfflinePrint::printMode,
                static_cast<uint32_t>(r.PrintModeFromText(ComboText(m_comboMode))));
    r.SetUInt8(CInfoOfflinePrint::colorMask, GetColorMask());
    r.SetUInt8(CInfoOfflinePrint::direction, r.DirectionFromText(ComboText(m_comboDirection)) ? 1 : 0);
    r.SetUInt8(CInfoOfflinePrint::density, r.DensityFromText(ComboText(m_comboDensity)) ? 1 : 0);
    r.SetUInt8(CInfoOfflinePrint::smartPass,
               static_cast<uint8_t>(r.LevelFromText(ComboText(m_comboSmartPass))));
    // The length can reach 99999, more than 16 bits hold, so it goes into a 32-bit field. Copies
    // stop at 99 and fit the 16-bit one.
    r.SetUInt32(CInfoOfflinePrint::printLength, static_cast<uint32_t>(m_spinLength.GetPos32()));
    r.SetUInt16(CInfoOfflinePrint::copies, static_cast<uint16_t>(m_spinCopies.GetPos32()));
}

// Clear must come first, or it would wipe the pattern number and the fields filled after it. The
// false selects the ordinary request instead of the ZW one.
int CPageTestPrintGLN::execOfflinePrint(int nPattern) {
    m_OfflinePrint.Clear();
    m_OfflinePrint.SetUInt16(CInfoOfflinePrint::patternNo, static_cast<uint16_t>(nPattern));
    FillOfflinePrint();
    return SendOfflinePrint(m_OfflinePrint, false, nPattern);
}

// Combines the bits of the ticked rows 0 to 5. It must walk the same rows as GetImageColorCount,
// or mask and count would disagree.
int CPageTestPrintGLN::GetImageColorMask() {
    int nMask = 0;
    for (int i = 0; i < 6; ++i)
        if (IsChecked(kImageColorRows[i].nBox)) nMask |= kImageColorRows[i].nBit;
    return nMask;
}

int CPageTestPrintGLN::GetImageColorCount() {
    int n = 0;
    for (int i = 0; i < 6; ++i) n += IsChecked(kImageColorRows[i].nBox) ? 1 : 0;
    return n;
}

// The row is copied first because it would overwrite the fields set from the combos. Index 2, for
// example, brings 720 x 720 and mode code 4, then the chosen smart pass replaces the row's 1.
// m_OfflinePrint serves only for its text lookups here.
void CPageTestPrintGLN::SetPrintParameter(CDlgPrintImage& dlg) {
    CopyPrintMode(dlg, kPrintModes, 4, ComboIndex(m_comboImageMode));
    PrintModeBlock& m = dlg.m_PrintMode;
    m.direction = m_OfflinePrint.DirectionFromText(ComboText(m_comboImageDirection)) ? 1 : 0;
    m.density = m_OfflinePrint.DensityFromText(ComboText(m_comboImageDensity)) ? 1 : 0;
    m.smartPass = static_cast<uint16_t>(m_OfflinePrint.LevelFromText(ComboText(m_comboImageSmartPass)));
    SetJobParameter(dlg);
}

// The dialog keeps a pointer to the reader, so the caller must keep the reader alive for as long
// as the dialog uses it.
void CPageTestPrintGLN::FillTiffJob(CDlgPrintImage& dlg, CTiffReader& reader) {
    SetPrintParameter(dlg);
    FillImageFiles(reader);
    FillImageSize(reader);
    dlg.m_pReader = &reader;
}

void CPageTestPrintGLN::FillBinJob(CDlgPrintImage& dlg, CBinReader& reader) {
    SetPrintParameter(dlg);
    // The edit text is UTF-8 and is converted for the reader before FillImageSize receives it.
    reader.m_strFile = orvn::FromUtf8(GetDlgItemText(IDC_TI_BIN_FILE));
    FillImageSize(reader);
    dlg.m_pReader = &reader;
}

std::unique_ptr<CDlgPrintImage> CPageTestPrintGLN::MakePrintDialog() {
    return std::make_unique<CDlgPrintImageGLN>(this);
}

// Stores list positions, not texts, so a change in the order of a combo's entries changes the
// meaning of files already written.
void CPageTestPrintGLN::SaveFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) {
    WriteInt(strFile, strSection, L"PRINT_MODE", ComboIndex(m_comboImageMode));
    WriteInt(strFile, strSection, L"DIRECTION", ComboIndex(m_comboImageDirection));
    WriteInt(strFile, strSection, L"DENSITY", ComboIndex(m_comboImageDensity));
    WriteInt(strFile, strSection, L"SMARTPASS", ComboIndex(m_comboImageSmartPass));
}

// The key names must match those of SaveFamilyKeys exactly, since they are the only link between
// the two.
void CPageTestPrintGLN::LoadFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) {
    m_comboImageMode.SetCurSel(ReadInt(strFile, strSection, L"PRINT_MODE"));
    m_comboImageDirection.SetCurSel(ReadInt(strFile, strSection, L"DIRECTION"));
    m_comboImageDensity.SetCurSel(ReadInt(strFile, strSection, L"DENSITY"));
    m_comboImageSmartPass.SetCurSel(ReadInt(strFile, strSection, L"SMARTPASS"));
}

// The XQ-family test-print page.
#include "print/PageTestPrintXQ.h"

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "print/BinReader.h"
#include "print/DlgPrintImageXQ.h"
#include "print/DlgPrintImageXQ2.h"
#include "print/TiffReader.h"
#include "records/RecordText.h"
#include "res/named_ids.h"
#include "res/print_ids.h"

namespace {

// Patterns 0 to 12 and 22 on every model; 25 to 27 on XQ; 20 and 21 on XQ2 and XQ3.
constexpr PatternButton kOwnPatterns[] = {{IDC_TP_PAT_22, 22, 0}, {IDC_TP_PAT_25, 25, 0},
                                          {IDC_TP_PAT_26, 26, 0}, {IDC_TP_PAT_27, 27, 0},
                                          {IDC_TP_PAT_20, 20, 0}, {IDC_TP_PAT_21, 21, 0}};
// The 13 common patterns take indexes 0 to 12 and the six own ones follow from 13. EnableCommands
// relies on this: it enables the first 13 by index and the others by the rules of the model group.
constexpr auto kPatterns = WithCommonPatterns(kOwnPatterns);

// Only checks with a fixed code and parameter stand here. The two random checks are mapped
// separately in the constructor because their parameter depends on the model group, and for one of
// them on a combo.
constexpr CheckPrint kChecks[5] = {{IDC_TP_CHK_HEADPOS, "OnBnClickedBtnChkHeadPos", 8, 3},
                                   {IDC_TP_CHK_NOZ, "OnBnClickedBtnChkNoz", 0, 4},
                                   {IDC_TP_CHK_ADJ, "OnBnClickedBtnChkAdj", 6, 3},
                                   {IDC_TP_CHK_SLP, "OnBnClickedBtnChkMecha", 1, 4},
                                   {IDC_TP_CHK_MECHA_S, "OnBnClickedBtnChkMecha_S", 2, 4}};

// The bits from 0x10 up belong to the four light colours. OnInitDialog tests for that limit to
// grey their boxes on four-colour printers, so a new bit must keep to the same split.
constexpr PatternColor kColors[8] = {
    {IDC_TP_BOX_Y, IDC_TP_LBL_Y, 0x08},   {IDC_TP_BOX_M, IDC_TP_LBL_M, 0x04},
    {IDC_TP_BOX_C, IDC_TP_LBL_C, 0x02},   {IDC_TP_BOX_K, IDC_TP_LBL_K, 0x01},
    {IDC_TP_BOX_LM, IDC_TP_LBL_LM, 0x20}, {IDC_TP_BOX_LC, IDC_TP_LBL_LC, 0x10},
    {IDC_TP_BOX_GY, IDC_TP_LBL_GY, 0x40}, {IDC_TP_BOX_LG, IDC_TP_LBL_LG, 0x80}};

// Builds one table row with mode group 1. Direction has no argument because SetPrintParameter
// takes it from the combo for each group that has a table.
PrintModeBlock Row(uint32_t nX, uint32_t nY, uint8_t nBits, uint8_t nDot, uint16_t wMode, uint16_t wDensity,
                   uint16_t wSmart, uint16_t wScan, uint16_t wFlags) {
    PrintModeBlock m;
    m.xDpi = nX;
    m.yDpi = nY;
    m.bitsPerPixel = nBits;
    m.dotLevel = nDot;
    m.modeGroup = 1;
    m.modeCode = wMode;
    m.density = wDensity;
    m.smartPass = wSmart;
    m.imageWidthScan = wScan;
    m.jobFlags = wFlags;
    return m;
}

// Reads the ink count on each call, so a caller sees its present value and not the one at
// start-up.
bool FourColours() { return theApp.m_nInkColors == 4; }

}  // namespace

// XQ takes density and smart pass straight from this table, as SetPrintParameter replaces them
// only for the other two tables. The last two rows share 720 x 720 and mode code 16, and only the
// density, 1 or 2, tells them apart.
const PrintModeBlock CPageTestPrintXQ::kPrintModesXQ[6] = {
    Row(720, 360, 1, 2, 4, 1, 0, 0, 0),  Row(540, 540, 1, 2, 6, 1, 0, 0, 0),
    Row(720, 720, 1, 1, 8, 1, 0, 0, 0),  Row(720, 900, 1, 1, 10, 1, 0, 0, 0),
    Row(720, 720, 1, 1, 16, 1, 0, 0, 0), Row(720, 720, 1, 1, 16, 2, 0, 0, 0)};
// The density of 0 and smart pass of 1 are start values that the XQ2 combos replace. The row
// number is the index of the image-mode combo, which starts at 2: 540 x 540 with mode code 3.
const PrintModeBlock CPageTestPrintXQ::kPrintModesXQ2[5] = {
    Row(360, 360, 2, 4, 2, 0, 1, 1, 0x30), Row(360, 540, 2, 3, 3, 0, 1, 1, 0x30),
    Row(540, 540, 2, 2, 3, 0, 1, 1, 0x30), Row(720, 720, 1, 1, 4, 0, 1, 1, 0x30),
    Row(900, 900, 1, 1, 5, 0, 1, 1, 0x30)};
// The first two rows are equal on purpose of the list: it has two fastest entries, which
// SetPrintParameter separates by smart pass, 1 for the first and 2 for the second. The rows after
// them are those of XQ2 moved down by one, so index 3 here is index 2 there.
const PrintModeBlock CPageTestPrintXQ::kPrintModesXQ3[6] = {
    Row(360, 360, 2, 4, 2, 0, 1, 1, 0x30), Row(360, 360, 2, 4, 2, 0, 1, 1, 0x30),
    Row(360, 540, 2, 3, 3, 0, 1, 1, 0x30), Row(540, 540, 2, 2, 3, 0, 1, 1, 0x30),
    Row(720, 720, 1, 1, 4, 0, 1, 1, 0x30), Row(900, 900, 1, 1, 5, 0, 1, 1, 0x30)};

// The first matching test wins. Other has no mode table and no settings section, so code that
// switches on the group must allow for it.
CPageTestPrintXQ::Group CPageTestPrintXQ::CurrentGroup() {
    if (theApp.IsModelXQ()) return Group::XQ;
    if (theApp.IsModelXQ2()) return Group::XQ2;
    if (theApp.IsModelXQ3()) return Group::XQ3;
    return Group::Other;
}

// Delegates to the constructor that takes a template and then maps the handlers. An object built
// directly through that other constructor gets none of these mappings. The command ids are not
// collected here, since EnableCommands names its buttons itself.
CPageTestPrintXQ::CPageTestPrintXQ() : CPageTestPrintXQ(IDD_TESTPRINT_XQ2) {
    for (const PatternButton& p : kPatterns) MapPatternButton(p.nId, p.nPattern);
    for (const CheckPrint& c : kChecks)
        MapCommand(static_cast<int>(c.nId), BN_CLICKED, [this, id = c.nId] { OnCheckPrint(id); });
    // The group is read at the click because OnInitDialog sets it only after construction. The
    // shown text chooses the parameter, and the two tables do not run in parallel: the entry IDS_3
    // gives 13 on XQ but 4, not 3, on the others.
    MapCommand(IDC_TP_CHK_RND, BN_CLICKED, [this] {
        static constexpr TextCode kXQ[] = {{IDS_1, 11}, {IDS_2, 12}, {IDS_3, 13}, {IDS_4, 14}};
        static constexpr TextCode kOthers[] = {{IDS_1, 1}, {IDS_2, 2}, {IDS_3, 4}, {IDS_4, 5}};
        const std::wstring text = ComboText(m_comboRnd);
        const int nParam = m_group == Group::XQ ? CodeFromText(text, kXQ) : CodeFromText(text, kOthers);
        SendSpecialPrint(m_SpecialPrint, 5, static_cast<uint8_t>(nParam), "OnBnClickedBtnChkRnd");
    });
    // The parameter is the code of the first list entry of the group, 11 or 1, and the combo is
    // not read.
    MapCommand(IDC_TP_CHK_RNDALL, BN_CLICKED, [this] {
        SendSpecialPrint(m_SpecialPrint, 9, m_group == Group::XQ ? 11 : 1, "OnBnClickedBtnChkRndAll");
    });
    // These are the three combos whose selection EnableCommands consults for the patterns that are
    // not always available.
    for (UINT nId : {IDC_TP_SMART_PASS, IDC_TP_QUALITY, IDC_TP_PRINT_MODE})
        MapCommand(static_cast<int>(nId), CBN_SELCHANGE, [this] { OnCbnSelchangeMode(); });
}

CPageTestPrintXQ::CPageTestPrintXQ(UINT nTemplate) : CPageTestPrint(nTemplate) {}

// Looks the button up in the table at the click. The ids there are distinct, so at most one check
// is sent, and an unknown id sends nothing.
void CPageTestPrintXQ::OnCheckPrint(UINT nId) {
    for (const CheckPrint& c : kChecks)
        if (c.nId == nId) SendSpecialPrint(m_SpecialPrint, c.wCode, c.nParam, c.pszHandler);
}

BOOL CPageTestPrintXQ::OnInitDialog() {
    CPageTestPrint::OnInitDialog();
    // Set before anything else that depends on the model: the choice of lists below, the enabling
    // rules and the job fills all read it.
    m_group = CurrentGroup();
    SetupImageControls(103.0f);
    switch (m_group) {
        case Group::XQ:
            m_comboImageMode.Attach(this, IDC_TI_PRINT_MODE, IDS_DRAFT_1, 6, 0);
            break;
        case Group::XQ3:
            m_comboImageMode.Attach(this, IDC_TI_PRINT_MODE);
            // The six entries come from two runs of string ids, so one start id and a count cannot
            // describe them. Indexes 0 and 1 give IDS_FASTEST_L and the id after it; indexes 2 to
            // 5 give IDS_FAST to IDS_FAST + 3.
            for (int i = 0; i < 6; ++i)
                m_comboImageMode.SetItem(i < 2 ? IDS_FASTEST_L + i : IDS_FAST + i - 2, i, -1);
            // Selects IDS_FAST + 1, which is row 3 of the XQ3 table: 540 x 540.
            m_comboImageMode.SetCurSel(3);
            break;
        default:
            m_comboImageMode.Attach(this, IDC_TI_PRINT_MODE, IDS_FASTEST, 5, 2);
            break;
    }
    m_comboImageDirection.Attach(this, IDC_TI_DIRECTION, IDS_BIDIRECTIONAL_2, 2, 0);
    // XQ has no density choice on this face. The job fill and the save and load of the key repeat
    // this test, and they must keep doing so, or they would use a combo that was never attached.
    if (m_group == Group::XQ2 || m_group == Group::XQ3)
        m_comboImageDensity.Attach(this, IDC_TI_DENSITY, IDS_NORMAL, 2, 0);
    // Index 0 means medium in the two-entry list but low in the three-entry one. SetPrintParameter
    // therefore goes by the text and not by the index.
    if (m_group == Group::XQ2) {
        if (theApp.Kind().HasModelVariant())
            m_comboImageSmartPass.Attach(this, IDC_TI_SMART_PASS, IDS_MEDIUM, 2, 0);
        else
            m_comboImageSmartPass.Attach(this, IDC_TI_SMART_PASS, IDS_LOW, 3, 0);
    }
    // Rows 0 to 3 start ticked. On a four-colour printer rows 4 to 7 start clear and greyed, which
    // keeps them out of the mask and the count.
    for (int i = 0; i < 8; ++i) {
        const bool bLight = i >= 4;
        SetChecked(kImageColorRows[i].nBox, !(bLight && FourColours()));
        if (bLight && FourColours())
            if (CWnd* p = GetDlgItem(static_cast<int>(kImageColorRows[i].nBox))) p->EnableWindow(FALSE);
    }

    // Created here and not in the constructor, so pattern prints and image jobs, which use the
    // pointer without a test, need the dialog to be initialised first.
    m_pOfflinePrint = std::make_unique<CInfoOfflinePrintXQ>();
    m_comboDirection.Attach(this, IDC_TP_DIRECTION, IDS_BIDIRECTIONAL_2, 2, 0);
    if (m_group != Group::XQ) m_comboDensity.Attach(this, IDC_TP_DENSITY, IDS_NORMAL, 2, 0);
    switch (m_group) {
        case Group::XQ:
            m_comboMode.Attach(this, IDC_TP_PRINT_MODE, IDS_DRAFT_1, 6, 0);
            m_comboQuality.Attach(this, IDC_TP_QUALITY, IDS_OFF_3, 5, 0);
            break;
        // The same six entries and start index as the image face of this group. It has no
        // smart-pass combo, because the mode text carries that choice.
        case Group::XQ3:
            m_comboMode.Attach(this, IDC_TP_PRINT_MODE);
            for (int i = 0; i < 6; ++i)
                m_comboMode.SetItem(i < 2 ? IDS_FASTEST_L + i : IDS_FAST + i - 2, i, -1);
            m_comboMode.SetCurSel(3);
            break;
        // Serves XQ2 and Other, the only groups whose pattern face gets a smart-pass combo.
        default:
            m_comboMode.Attach(this, IDC_TP_PRINT_MODE, IDS_FASTEST, 5, 2);
            if (theApp.Kind().FeatureLevel())
                m_comboSmartPass.Attach(this, IDC_TP_SMART_PASS, IDS_OFF_2, 4, 1);
            else
                m_comboSmartPass.Attach(this, IDC_TP_SMART_PASS, IDS_LOW, 3, 0);
            break;
    }
    m_comboRnd.Attach(this, IDC_TP_RND_PARAM, IDS_1, 4, 0);
    m_editLength.Attach(this, IDC_TP_LENGTH, 5);
    m_spinLength.Attach(this, IDC_TP_LENGTH_SPIN, 1, 99999, 400, TRUE);
    m_editCopies.Attach(this, IDC_TP_COPIES, 2);
    m_spinCopies.Attach(this, IDC_TP_COPIES_SPIN, 1, 99, 1, TRUE);
    AttachPatternButtons(kPatterns, m_btnPattern);
    AttachPatternColors(kColors, m_labelPattern);
    // Greys the four light colours by their bits. AttachPatternColors ticked only K, so the greyed
    // boxes are clear and add nothing to the colour mask.
    for (const PatternColor& c : kColors)
        if (FourColours() && c.nBit >= 0x10)
            if (CWnd* p = GetDlgItem(static_cast<int>(c.nBox))) p->EnableWindow(FALSE);
    if (theApp.Kind().FeatureLevel() == 0) ShowDlgItem(IDC_TP_CHK_MECHA_S, false);
    LoadCaption(IDS_TESTPRINT_CAPTION);
    OnBnClickedChkExtData();
    // Applies the state last given to EnableControls again, now that the group is known and the
    // combos can be read. It comes last because the rules depend on their selections.
    EnableCommands(m_bCommandsAllowed);
    return TRUE;
}

// Lists the controls of the different model groups together; the result depends only on the
// feature level, not on the group.
std::vector<UINT> CPageTestPrintXQ::PatternFaceIds() {
    std::vector<UINT> ids = {IDC_TP_GRP_SETTINGS, IDC_TP_LBL_MODE,    IDC_TP_PRINT_MODE,  IDC_TP_LBL_DIR,
                             IDC_TP_DIRECTION,    IDC_TP_LBL_LENGTH,  IDC_TP_LENGTH,      IDC_TP_LENGTH_SPIN,
                             IDC_TP_LBL_COPIES,   IDC_TP_COPIES,      IDC_TP_COPIES_SPIN, IDC_TP_GRP_COLOR,
                             IDC_TP_GRP_PATTERN,  IDC_TP_GRP_CHECK,   IDC_TP_RND_PARAM,   IDC_TP_CHK_HEADPOS,
                             IDC_TP_CHK_NOZ,      IDC_TP_CHK_ADJ,     IDC_TP_CHK_SLP,     IDC_TP_CHK_RND,
                             IDC_TP_CHK_RNDALL,   IDC_TP_LBL_QUALITY, IDC_TP_QUALITY,     IDC_TP_LBL_DENSITY,
                             IDC_TP_DENSITY,      IDC_TP_LBL_SMART,   IDC_TP_SMART_PASS};
    for (const PatternColor& c : kColors) ids.insert(ids.end(), {c.nBox, c.nLabel});
    for (const PatternButton& p : kPatterns) ids.push_back(p.nId);
    // The mechanical check (S) needs the capability word; it stays hidden without one.
    if (theApp.Kind().FeatureLevel()) ids.push_back(IDC_TP_CHK_MECHA_S);
    return ids;
}

std::vector<UINT> CPageTestPrintXQ::ImageFaceIds() {
    return {IDC_TI_LBL_MODE,    IDC_TI_PRINT_MODE, IDC_TI_LBL_DIR,   IDC_TI_DIRECTION,
            IDC_TI_LBL_DENSITY, IDC_TI_DENSITY,    IDC_TI_LBL_SMART, IDC_TI_SMART_PASS};
}

// Does not call the base version, because the rules of the group decide here. The state is kept so
// that OnInitDialog can apply it again.
void CPageTestPrintXQ::EnableControls(BOOL bEnable) {
    EnableCommands(bEnable);
    m_bCommandsAllowed = bEnable;
}

// Works out the state of each command button from the allowed flag and the current selections.
// With bEnable false each of them ends up grey, since every rule below includes the flag.
void CPageTestPrintXQ::EnableCommands(BOOL bEnable) {
    // A control that the template lacks is passed over.
    auto enable = [this](UINT nId, bool bOn) {
        if (CWnd* p = GetDlgItem(static_cast<int>(nId))) p->EnableWindow(bOn ? TRUE : FALSE);
    };
    const bool bOn = bEnable != FALSE;
    for (UINT nId : {IDC_TP_CHK_HEADPOS, IDC_TP_CHK_NOZ, IDC_TP_CHK_ADJ, IDC_TP_CHK_SLP, IDC_TP_CHK_RND,
                     IDC_TP_CHK_RNDALL, IDC_TP_CHK_MECHA_S})
        enable(nId, bOn);
    for (int i = 0; i < 13; ++i) enable(kPatterns[i].nId, bOn);
    switch (m_group) {
        // Pattern 25 needs a mode other than index 5; patterns 26, 27 and 22 also need quality
        // index 0. With mode 0 and quality 2 only pattern 25 stays enabled, and with mode 5 none
        // of the four does.
        case Group::XQ: {
            const bool b25 = bOn && ComboIndex(m_comboMode) != 5;
            const bool bRest = b25 && ComboIndex(m_comboQuality) == 0;
            enable(IDC_TP_PAT_25, b25);
            for (UINT nId : {IDC_TP_PAT_26, IDC_TP_PAT_27, IDC_TP_PAT_22}) enable(nId, bRest);
            break;
        }
        // Index 0 is off or low, depending on which list was attached, and blocks the three
        // patterns in both cases.
        case Group::XQ2:
            for (UINT nId : {IDC_TP_PAT_20, IDC_TP_PAT_21, IDC_TP_PAT_22})
                enable(nId, bOn && ComboIndex(m_comboSmartPass) != 0);
            break;
        // XQ3 and Other make these patterns depend on the flag alone. XQ3 has no smart-pass combo
        // that could be asked.
        default:
            for (UINT nId : {IDC_TP_PAT_20, IDC_TP_PAT_21, IDC_TP_PAT_22}) enable(nId, bOn);
            break;
    }
    for (UINT nId : {IDC_TI_START, IDC_TI_AREA, IDC_TI_USB}) enable(nId, bOn);
}

void CPageTestPrintXQ::SetPatternNumber(int nPattern) {
    m_pOfflinePrint->SetUInt16(CInfoOfflinePrint::patternNo, static_cast<uint16_t>(nPattern));
}

// Fills everything but the pattern number, which must be set before the record is sent. Codes come
// from the shown texts, so lists of different length or start need no index arithmetic.
void CPageTestPrintXQ::FillOfflinePrint() {
    CInfoOfflinePrint& r = *m_pOfflinePrint;
    r.SetUInt32(CInfoOfflinePrint::printMode,
                static_cast<uint32_t>(r.PrintModeFromText(ComboText(m_comboMode))));
    r.SetUInt8(CInfoOfflinePrint::colorMask, GetColorMask());
    r.SetUInt8(CInfoOfflinePrint::direction, r.DirectionFromText(ComboText(m_comboDirection)) ? 1 : 0);
    uint8_t nDensity = 0, nSmart = 0;
    // One smart-pass field carries a different choice for each group: the quality on XQ, the
    // smart-pass combo on XQ2 and the mode text on XQ3. A value that a group does not set goes out
    // as 0.
    switch (m_group) {
        case Group::XQ: {
            // Quality has codes of its own from 10 to 14; the text IDS_MODE_2, for example, gives
            // 12.
            static constexpr TextCode kQuality[] = {
                {IDS_OFF_3, 10}, {IDS_MODE_1_2, 11}, {IDS_MODE_2, 12}, {IDS_MODE_3, 13}, {IDS_MODE_4, 14}};
            nSmart = static_cast<uint8_t>(CodeFromText(ComboText(m_comboQuality), kQuality));
            break;
        }
        case Group::XQ2:
            nDensity = r.DensityFromText(ComboText(m_comboDensity)) ? 1 : 0;
            nSmart = static_cast<uint8_t>(r.LevelFromText(ComboText(m_comboSmartPass)));
            break;
        // Only the smart pass is derived here, so the density stays 0 whatever the density combo
        // shows.
        case Group::XQ3:
            nSmart = static_cast<uint8_t>(r.LevelFromText(ComboText(m_comboMode)));
            break;
        case Group::Other:
            break;
    }
    r.SetUInt8(CInfoOfflinePrint::density, nDensity);
    r.SetUInt8(CInfoOfflinePrint::smartPass, nSmart);
    r.SetUInt32(CInfoOfflinePrint::printLength, static_cast<uint32_t>(m_spinLength.GetPos32()));
    r.SetUInt16(CInfoOfflinePrint::copies, static_cast<uint16_t>(m_spinCopies.GetPos32()));
}

// Clear comes first because it would wipe the number and the settings written after it.
int CPageTestPrintXQ::execOfflinePrint(int nPattern) {
    m_pOfflinePrint->Clear();
    SetPatternNumber(nPattern);
    FillOfflinePrint();
    return SendOfflinePrint(*m_pOfflinePrint, false, nPattern);
}

// Walks eight rows, two more than the six-colour page. GetImageColorCount must cover the same ones
// so that mask and count agree.
int CPageTestPrintXQ::GetImageColorMask() {
    int nMask = 0;
    for (int i = 0; i < 8; ++i)
        if (IsChecked(kImageColorRows[i].nBox)) nMask |= kImageColorRows[i].nBit;
    return nMask;
}

int CPageTestPrintXQ::GetImageColorCount() {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += IsChecked(kImageColorRows[i].nBox) ? 1 : 0;
    return n;
}

// Fills the dialog's mode block in two steps: the table row first, then the fields that the user
// sets separately. The reverse order would lose the user's choices.
void CPageTestPrintXQ::SetPrintParameter(CDlgPrintImage& dlg) {
    const int nIndex = ComboIndex(m_comboImageMode);
    const PrintModeBlock* pTable = nullptr;
    int nRows = 0;
    switch (m_group) {
        case Group::XQ:
            pTable = kPrintModesXQ, nRows = 6;
            break;
        case Group::XQ2:
            pTable = kPrintModesXQ2, nRows = 5;
            break;
        case Group::XQ3:
            pTable = kPrintModesXQ3, nRows = 6;
            break;
        case Group::Other:
            break;
    }
    // Leaves a trace both for a group without a table and for an index outside it. CopyPrintMode
    // makes its own range check as well, so an index of 6 with six rows is not copied.
    if (!pTable || nIndex < 0 || nIndex >= nRows)
        theApp.m_TraceLog.Add(u"CPageTestPrintXQ::SetPrintParameter", -1, 0);
    if (pTable) CopyPrintMode(dlg, pTable, nRows, nIndex);
    PrintModeBlock& m = dlg.m_PrintMode;
    // For XQ this is the only field changed after the copy: index 5 keeps its density of 2 and
    // smart pass of 0 from the table.
    if (pTable) m.direction = m_pOfflinePrint->DirectionFromText(ComboText(m_comboImageDirection)) ? 1 : 0;
    if (m_group == Group::XQ2 || m_group == Group::XQ3)
        m.density = m_pOfflinePrint->DensityFromText(ComboText(m_comboImageDensity)) ? 1 : 0;
    if (m_group == Group::XQ2) {
        // Going by text keeps the codes right for both lists: medium gives 2 whether it stands at
        // index 0 of the short list or index 1 of the long one.
        static constexpr TextCode kLevels[] = {{IDS_LOW, 1}, {IDS_MEDIUM, 2}, {IDS_HIGH, 3}};
        m.smartPass = static_cast<uint16_t>(CodeFromText(ComboText(m_comboImageSmartPass), kLevels));
    }
    // This is what separates the two equal rows at the top of the XQ3 table. The first entry gets
    // 1, and the others, the slower modes included, get 2.
    if (m_group == Group::XQ3) m.smartPass = IsRecordText(ComboText(m_comboImageMode), IDS_FASTEST_L) ? 1 : 2;
    SetJobParameter(dlg);
}

void CPageTestPrintXQ::FillTiffJob(CDlgPrintImage& dlg, CTiffReader& reader) {
    SetPrintParameter(dlg);
    FillImageFiles(reader);
    FillImageSize(reader);
    // Stores only the address, so the reader must outlive the dialog's use of it.
    dlg.m_pReader = &reader;
}

void CPageTestPrintXQ::FillBinJob(CDlgPrintImage& dlg, CBinReader& reader) {
    SetPrintParameter(dlg);
    // The path is taken from the edit at this moment and converted from UTF-8, before the reader
    // is passed on for the size.
    reader.m_strFile = orvn::FromUtf8(GetDlgItemText(IDC_TI_BIN_FILE));
    FillImageSize(reader);
    dlg.m_pReader = &reader;
}

// Each call makes a new dialog that the caller owns. XQ2, XQ3 and Other share one type.
std::unique_ptr<CDlgPrintImage> CPageTestPrintXQ::MakePrintDialog() {
    if (m_group == Group::XQ) return std::make_unique<CDlgPrintImageXQ>(this);
    return std::make_unique<CDlgPrintImageXQ2>(this);
}

// The names are keys into files that users already have, so they must stay as they are even where
// they differ from the group names. An empty result means that there is no section.
std::wstring CPageTestPrintXQ::SettingsSection() {
    switch (m_group) {
        case Group::XQ:
            return L"PRINTMODE_XR1";
        case Group::XQ2:
            return L"PRINTMODE_XR2";
        case Group::XQ3:
            return L"PRINTMODE_XQ3";
        case Group::Other:
            break;
    }
    return {};
}

// Smart pass and density are written only for groups that have those combos on the image face. The
// values are list positions, so reordering a list changes what a stored file selects.
void CPageTestPrintXQ::SaveFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) {
    if (m_group == Group::Other) theApp.m_TraceLog.Add(u"CPageTestPrintXQ::OnBnClickedBtnSaveSetting", -1, 0);
    WriteInt(strFile, strSection, L"PRINT_MODE", ComboIndex(m_comboImageMode));
    WriteInt(strFile, strSection, L"DIRECTION", ComboIndex(m_comboImageDirection));
    if (m_group == Group::XQ2) WriteInt(strFile, strSection, L"SMARTPASS", ComboIndex(m_comboImageSmartPass));
    if (m_group == Group::XQ2 || m_group == Group::XQ3)
        WriteInt(strFile, strSection, L"DENSITY", ComboIndex(m_comboImageDensity));
}

// Uses the same keys and group tests as SaveFamilyKeys; a key added to one must be added to the
// other.
void CPageTestPrintXQ::LoadFamilyKeys(const std::wstring& strFile, const std::wstring& strSection) {
    if (m_group == Group::Other) theApp.m_TraceLog.Add(u"CPageTestPrintXQ::OnBnClickedBtnLoadSetting", -1, 0);
    m_comboImageMode.SetCurSel(ReadInt(strFile, strSection, L"PRINT_MODE"));
    m_comboImageDirection.SetCurSel(ReadInt(strFile, strSection, L"DIRECTION"));
    if (m_group == Group::XQ2) m_comboImageSmartPass.SetCurSel(ReadInt(strFile, strSection, L"SMARTPASS"));
    if (m_group == Group::XQ2 || m_group == Group::XQ3)
        m_comboImageDensity.SetCurSel(ReadInt(strFile, strSection, L"DENSITY"));
}

// A loaded colour setting can tick rows 4 to 7 even though their boxes are greyed on four-colour
// printers. The user could not clear them by hand, so they are cleared here.
void CPageTestPrintXQ::AfterColorTypeLoaded() {
    if (!FourColours()) return;
    for (int i = 4; i < 8; ++i) SetChecked(kImageColorRows[i].nBox, false);
}

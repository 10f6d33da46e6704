// The shared flow of the feed and bidirectional adjustment group and the tables of its families.
#include "view/AdjustGroup.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "records/InfoMediaAdj.h"
#include "records/InfoOfflinePrint.h"
#include "records/InfoPrintArea.h"
#include "records/PrintPatternCodes.h"
#include "res/named_ids.h"
#include "view/PanelSimple.h"
#include "view/PanelSimpleXQ.h"

namespace simple {

namespace {

// Runs the feed and bidirectional adjustment of a simple panel against two copies of the
// media-adjustment record. GetMediaAdjustValue reads record A from the printer and spreads it over
// the feed spin and the value-entry dialogs; Save gathers the controls back into A and sends it.
// Record B is scratch, filled from the controls and compared with A to find unsaved edits. The two
// test prints build their own records and leave A and B alone. Attach must run before Load and
// before a mapped command fires, since it sets the panel pointer and creates the controls they
// use.
constexpr int kModeOffset = 4, kFeedOffset = 6;
constexpr uint16_t kModeBlank = 1, kModeAutomatic = 3;
constexpr uint16_t kPatternPrint = 13, kAutomaticPatternPrint = 4;

// Rows of the media-adjustment images: automatic, then the patterns (left, right).
constexpr int kRowsGLN[4][2] = {{8, 20}, {32, 44}, {56, 68}, {80, 92}};
// Left and right offsets lie 16 bytes apart, room for eight 16-bit rows a side; the GLN table's 12
// bytes hold six. A dialog with more rows would write over its neighbour.
constexpr int kRowsXQ[5][2] = {{8, 24}, {40, 56}, {72, 88}, {104, 120}, {136, 152}};

constexpr ListFill kSmartPass{IDS_LOW, 3, 1};
constexpr ListFill kSmartPassVariant{IDS_MEDIUM, 2, 0};

}  // namespace

// Five entries are the blank one, three patterns and the automatic one. nLevelLabel may be 0
// because Attach looks it up only when bShowFeedControls is set.
const AdjustTable kAdjustGLN{.pszPanel = "CPanelSimpleGLN",
                             .nFeedButton = IDC_BTN_PRT_SND_SINGLE,
                             .pszFeedTrace = "CPanelSimpleGLN::OnBnClickedBtnPrtSndSingle",
                             .bShowFeedControls = false,
                             .printModes = {IDS_FAST, 4, 1},
                             .nLevelList = IDC_COMBO_SMART_PASS,
                             .nLevelLabel = 0,
                             .levels = kSmartPass,
                             .levelsVariant = kSmartPassVariant,
                             .bQualityLevel = false,
                             .wFeedKind = 20,
                             .wFeedNozzles = 0x013F,
                             .dFeedMax = 103.0,
                             .nBlankId = IDS_BLANK_2,
                             .nAutoId = IDS_AUTOMATIC_BIDIRECTIONAL_ADJUSTMENT_2,
                             .nEntries = 5,
                             .nPatterns = 3,
                             .pRowOffsets = kRowsGLN,
                             .wPatternMode = 29,
                             .patternCode = PatternFromBiDirTextGLN,
                             .bAutomaticPrintKind4 = false,
                             .bDisabledAtStart = true,
                             .bPatternQuestionSkipsFeed = true};
// The XQ model group: the image-quality list for the level; the XQ2 group the smart pass and the
// automatic entry.
const AdjustTable kAdjustXQ{.pszPanel = "CPanelSimple2XQ",
                            .nFeedButton = IDC_BTN_FEED_SIMPLE,
                            .pszFeedTrace = "CPanelSimple2XQ::OnBnClickedBtnPrtSndSimple",
                            .bShowFeedControls = true,
                            .printModes = {IDS_DRAFT_1, 5, 0},
                            .nLevelList = IDC_COMBO_QUALITY,
                            .nLevelLabel = IDC_SIMPLE_QUALITY_MODE,
                            .levels = {IDS_OFF_3, 5, 0},
                            .levelsVariant = {IDS_OFF_3, 5, 0},
                            .bQualityLevel = true,
                            .wFeedKind = 25,
                            .wFeedNozzles = 0x01FF,
                            .dFeedMax = 106.0,
                            .nBlankId = IDS_BLANK,
                            .nAutoId = IDS_AUTOMATIC_BIDIRECTIONAL_ADJUSTMENT,
                            .nEntries = 5,
                            .nPatterns = 4,
                            .pRowOffsets = kRowsXQ,
                            .wPatternMode = 61,
                            .patternCode = BiDirCodeFromTextXQ,
                            .bAutomaticPrintKind4 = true,
                            .bDisabledAtStart = false,
                            .bPatternQuestionSkipsFeed = false};
// Must stay below kAdjustXQ, as objects of one file are initialized in order of definition and
// this one copies it. Fields not set here, such as the row offsets and wPatternMode, follow
// kAdjustXQ when that changes. Six entries make room for the automatic one: blank, four patterns,
// automatic. The XQ list with five ends at the fourth pattern.
const AdjustTable kAdjustXQ2 = [] {
    AdjustTable t = kAdjustXQ;
    t.nFeedButton = IDC_BTN_PRT_SND_SINGLE;
    t.pszFeedTrace = "CPanelSimple2XQ::OnBnClickedBtnPrtSndSingle";
    t.printModes = {IDS_FASTEST, 5, 2};
    t.nLevelList = IDC_COMBO_SMART_PASS;
    t.nLevelLabel = IDC_SIMPLE_SMART_PASS;
    t.levels = kSmartPass;
    t.levelsVariant = kSmartPassVariant;
    t.bQualityLevel = false;
    t.wFeedKind = 20;
    t.nEntries = 6;
    t.bDisabledAtStart = true;
    return t;
}();

// Without pIds the strings must have consecutive ids, because only the first id and the count are
// handed on. nSel is a position in the list, not a string id.
BOOL FillList(CMyCombo& combo, CWnd& panel, UINT nId, const ListFill& fill) {
    if (!fill.pIds) return combo.Attach(&panel, nId, static_cast<UINT>(fill.nFirst), fill.nCount, fill.nSel);
    if (!combo.Attach(&panel, nId)) return FALSE;
    for (int i = 0; i < fill.nCount; ++i) combo.AddString(res::Resources::LoadString(fill.pIds[i]));
    combo.SetCurSel(fill.nSel);
    return TRUE;
}

// The two texts are kept because the chosen entry is recognized by its text, not its position: the
// automatic entry's place differs between families, and the XQ list has none. The table is held by
// reference and must outlive the group.
AdjustGroup::AdjustGroup(const AdjustTable& table) : m_t(table) {
    m_strBlank = res::Resources::LoadString(table.nBlankId);
    m_strAuto = res::Resources::LoadString(table.nAutoId);
}

// Only addresses are stored. AdjustGroupOf calls this from its constructor body, when its record
// members exist; the base constructor would be too early.
void AdjustGroup::Bind(CInfoMediaAdj& a, CInfoMediaAdj& b, CInfoOfflinePrint& offline,
                       CInfoSpecialPrint& special) {
    m_pA = &a;
    m_pB = &b;
    m_pOffline = &offline;
    m_pSpecial = &special;
}

// The handlers capture this, so the group must stay at its address as long as the panel can call
// them.
void AdjustGroup::MapCommands(CPanelSimple& panel) {
    panel.MapCommand(static_cast<int>(m_t.nFeedButton), BN_CLICKED, [this] { OnFeedPrint(); });
    panel.MapCommand(IDC_BTN_PATTERN_PRINT, BN_CLICKED, [this] { OnPatternPrint(); });
    panel.MapCommand(IDC_BTN_ADJ_VAL, BN_CLICKED, [this] { OnValueEntry(); });
    panel.MapCommand(IDC_COMBO_PATTERN, CBN_SELCHANGE, [this] { OnSelChangePattern(); });
}

void AdjustGroup::Attach(CPanelSimple& panel) {
    m_pPanel = &panel;
    FillList(m_comboPrintMode, panel, IDC_COMBO_PRINT_MODE, m_t.printModes);
    FillList(m_comboLevel, panel, m_t.nLevelList,
             theApp.Kind().HasModelVariant() ? m_t.levelsVariant : m_t.levels);
    m_btnFeedPrint.Attach(&panel, m_t.nFeedButton, IDB_BTN_PRINT, 0, 4);
    if (m_t.bShowFeedControls) {
        m_comboLevel.ShowWindow(SW_SHOW);
        if (CWnd* p = panel.GetDlgItem(static_cast<int>(m_t.nLevelLabel))) p->ShowWindow(SW_SHOW);
        m_btnFeedPrint.ShowWindow(SW_SHOW);
    }
    // The feed correction runs from 97.00 to the family's maximum, 103.00 for GLN and 106.00 for
    // XQ, and starts at 100.00.
    m_spinFeed.Attach(&panel, IDC_SPIN_FEED, 2, 97.0, m_t.dFeedMax, 100.0);
    m_editFeed.Attach(&panel, IDC_EDIT_FEED, 2, 100.0f);
    m_comboPattern.Attach(&panel, IDC_COMBO_PATTERN, static_cast<UINT>(m_t.nBlankId), m_t.nEntries, 0);
    m_btnPatternPrint.Attach(&panel, IDC_BTN_PATTERN_PRINT, IDB_BTN_PRINT, 0, 4);
    m_btnValueEntry.Attach(&panel, IDC_BTN_ADJ_VAL);
    if (m_t.bDisabledAtStart) {
        m_btnPatternPrint.EnableWindow(FALSE);
        m_btnValueEntry.EnableWindow(FALSE);
    }
}

bool AdjustGroup::Load() {
    const bool read = GetMediaAdjustValue() != -1;
    // B becomes a full copy of A, including bytes that no control covers. Differs compares whole
    // records and would otherwise report those bytes as edits.
    std::memcpy(m_pB->GetData(), m_pA->GetData(), static_cast<size_t>(m_pA->GetSize()));
    // In Win32 a selection made by code sends no CBN_SELCHANGE, so the buttons and the remembered
    // index are brought in line with the blank entry by hand.
    m_comboPattern.SetCurSel(0);
    m_btnPatternPrint.EnableWindow(FALSE);
    m_btnValueEntry.EnableWindow(FALSE);
    m_nPatternIndex = 0;
    return read;
}

// With the blank entry chosen, the pattern buttons are left as they are, since there is nothing to
// print or edit. The flag is remembered for OnSelChangePattern, which compares it with 1, so
// callers have to pass exactly 1 to enable.
void AdjustGroup::Enable(int bEnable) {
    m_btnFeedPrint.EnableWindow(bEnable);
    if (orvn::ToUtf8(PatternText()) != m_strBlank) {
        m_btnPatternPrint.EnableWindow(bEnable);
        m_btnValueEntry.EnableWindow(bEnable);
    }
    m_nEnabled = bEnable;
}

std::wstring AdjustGroup::PatternText() const { return SelectedText(m_comboPattern); }

// Gives, for example, "CPanelSimpleGLN::GetMediaAdjustValue". Callers use c_str() on the
// temporary, which is valid only until the end of that call's full expression.
std::string AdjustGroup::Trace(const char* pszHandler) const {
    return std::string(m_t.pszPanel) + "::" + pszHandler;
}

// Index 0 is the automatic dialog because AdjustGroupOf adds its dialogs in template order with
// that one first. An index outside the list gives null.
CDlgAdjustValue* AdjustGroup::GetPatternDialog(int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(m_vDialogs.size()) ? m_vDialogs[nIndex].pDlg : nullptr;
}

// Overwrites the mode, the feed and the pattern rows, and leaves the image's other bytes
// untouched.
void AdjustGroup::ReadAdjustControls(CInfoMediaAdj& image) {
    // The raw position counts hundredths, so 100.25 is stored as 10025. The casts keep the bits of
    // negative numbers: a row value of -5 goes in as 0xFFFB and GetInt16 reads -5 again.
    image.SetUInt16(kFeedOffset, static_cast<uint16_t>(static_cast<int16_t>(m_spinFeed.GetRawPos())));
    for (size_t d = 0; d < m_vDialogs.size(); ++d) {
        const PatternDialog& dlg = m_vDialogs[d];
        int16_t l[CDlgAdjustValue::kMaxRows] = {}, r[CDlgAdjustValue::kMaxRows] = {};
        dlg.getValues(*dlg.pDlg, l, r);
        for (int i = 0; i < dlg.nRows; ++i) {
            // Rows are two bytes apart. In the XQ table, row 3 of pattern 2 has its left value at
            // 72 + 6 = 78 and its right one at 88 + 6 = 94.
            image.SetUInt16(m_t.pRowOffsets[d][0] + 2 * i, static_cast<uint16_t>(l[i]));
            image.SetUInt16(m_t.pRowOffsets[d][1] + 2 * i, static_cast<uint16_t>(r[i]));
        }
    }
    const std::string text = orvn::ToUtf8(PatternText());
    image.SetUInt16(kModeOffset, text == m_strBlank  ? kModeBlank
                                 : text == m_strAuto ? kModeAutomatic
                                                     : m_t.wPatternMode);
}

// Replaces whatever was typed into the dialogs with record A's values, so it also serves to drop
// edits. The row offsets need an entry for each dialog, in the same order.
void AdjustGroup::LoadDialogsFromRecordA() {
    for (size_t d = 0; d < m_vDialogs.size(); ++d) {
        const PatternDialog& dlg = m_vDialogs[d];
        for (int i = 0; i < dlg.nRows; ++i) {
            dlg.pL[i] = CDlgAdjustValue::ToDisplayValue(m_pA->GetInt16(m_t.pRowOffsets[d][0] + 2 * i));
            dlg.pR[i] = CDlgAdjustValue::ToDisplayValue(m_pA->GetInt16(m_t.pRowOffsets[d][1] + 2 * i));
        }
    }
}

int AdjustGroup::GetMediaAdjustValue() {
    m_pA->Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetMediaRegAdjParameter(*m_pA);
    // A failed read stops here only if ReportReadError answers -1; with another answer the
    // controls are loaded and the read's own result is returned.
    if (r != 0 && m_pPanel->ReportReadError(r, Trace("GetMediaAdjustValue").c_str(),
                                            IDS_THE_CORRECTION_PARAMETERS_OF_THE) == -1)
        return -1;
    m_spinFeed.SetValue(static_cast<float>(m_pA->GetInt16(kFeedOffset)) / 100.0f, 2, true);
    LoadDialogsFromRecordA();
    return r;
}

bool AdjustGroup::Differs(bool bSkipFeed) {
    ReadAdjustControls(*m_pB);
    // The mode depends on the chosen list entry, not on a correction value. Taking A's mode keeps
    // a mere change of entry from counting as an edit.
    m_pB->SetUInt16(kModeOffset, m_pA->GetUInt16(kModeOffset));
    if (bSkipFeed) m_pB->SetUInt16(kFeedOffset, m_pA->GetUInt16(kFeedOffset));
    return std::memcmp(m_pA->GetData(), m_pB->GetData(), static_cast<size_t>(m_pA->GetSize())) != 0;
}

bool AdjustGroup::IsModified() { return Differs(false); }

// For GLN, a feed moved from 100.00 to 100.50 makes IsModified true but leaves this false; for XQ
// and XQ2 both are true.
bool AdjustGroup::IsAdjustModified() { return Differs(m_t.bPatternQuestionSkipsFeed); }

bool AdjustGroup::Save() {
    const size_t size = static_cast<size_t>(m_pA->GetSize());
    const std::vector<uint8_t> previousB(m_pB->GetData(), m_pB->GetData() + size);
    ReadAdjustControls(*m_pA);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.SetMediaRegAdjParameter(*m_pA)) {
        theApp.m_TraceLog.Add(Trace("OnBnClickedBtnSet").c_str(), -1, 0);
        std::memcpy(m_pB->GetData(), previousB.data(), size);
        m_pPanel->ShowError(IDS_THE_FEED_BIDIRECTIONAL_CORRECTION_VALUES);
        return false;
    }
    // After an automatic adjustment the record is read again so that the controls show the
    // printer's values. It has to happen before the copy below, or B would keep the values that
    // were sent.
    if (orvn::ToUtf8(PatternText()) == m_strAuto) GetMediaAdjustValue();
    std::memcpy(m_pB->GetData(), m_pA->GetData(), size);
    return true;
}

void AdjustGroup::OnFeedPrint() {
    const std::wstring level = SelectedText(m_comboLevel);
    m_pOffline->Clear();
    m_pOffline->SetUInt16(0, m_t.wFeedKind);
    m_pOffline->SetUInt32(
        2, static_cast<uint32_t>(m_pOffline->PrintModeFromText(SelectedText(m_comboPrintMode))));
    m_pOffline->SetUInt16(6, m_t.wFeedNozzles);
    m_pOffline->SetUInt8(8, 0);
    // Both branches turn the same selected text into a one-byte code. The quality list and the
    // smart-pass list have different texts, so bQualityLevel has to match nLevelList.
    m_pOffline->SetUInt8(9, static_cast<uint8_t>(m_t.bQualityLevel ? PrintModeCodeFromText(level)
                                                                   : m_pOffline->LevelFromText(level)));
    m_pOffline->SetUInt32(10, 0x100);
    m_pOffline->SetUInt16(14, 1);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!m_pPanel->HandOverToPrinter(usb.ExecOfflinePrint(*m_pOffline), m_t.pszFeedTrace))
        m_pPanel->ShowPrintError(m_t.wFeedKind);
}

void AdjustGroup::OnPatternPrint() {
    const std::wstring text = PatternText();
    // Of the lists with an automatic entry, XQ2 prints it as kind 4 while GLN stays with 13. The
    // pattern code at offset 2 is set for both kinds.
    const uint16_t kind =
        m_t.bAutomaticPrintKind4 && orvn::ToUtf8(text) == m_strAuto ? kAutomaticPatternPrint : kPatternPrint;
    m_pSpecial->Clear();
    m_pSpecial->SetUInt16(0, kind);
    m_pSpecial->SetUInt8(2, static_cast<uint8_t>(m_t.patternCode(text)));
    CUsbIf usb(theApp.m_nCurDevice);
    if (!m_pPanel->HandOverToPrinter(usb.ExecSpecialPrint(*m_pSpecial),
                                     Trace("OnBnClickedBtnRndAdj").c_str()))
        m_pPanel->ShowSpecialPrintError(kind);
}

// The list has the automatic entry last, the dialogs have it first. For GLN, entry 2 opens dialog
// 2 and entry 4 opens dialog 0; the blank entry or no selection opens nothing.
void AdjustGroup::OnValueEntry() {
    const int sel = m_comboPattern.GetCurSel();
    CDlgAdjustValue* dlg = sel >= 1 && sel <= m_t.nPatterns ? GetPatternDialog(sel)
                           : sel == m_t.nPatterns + 1       ? GetPatternDialog(0)
                                                            : nullptr;
    if (dlg) dlg->DoModal();
}

void AdjustGroup::OnSelChangePattern() {
    const bool blank = orvn::ToUtf8(PatternText()) == m_strBlank;
    m_btnPatternPrint.EnableWindow(!blank && m_nEnabled == 1);
    m_btnValueEntry.EnableWindow(!blank && m_nEnabled == 1);
    // The first callback tells whether there are edits, the second drops them by reloading the
    // dialogs from record A. The feed spin is not reloaded.
    m_pPanel->ChangePattern(
        m_comboPattern, m_nPatternIndex, [this] { return IsAdjustModified(); },
        [this] { LoadDialogsFromRecordA(); });
}

}  // namespace simple

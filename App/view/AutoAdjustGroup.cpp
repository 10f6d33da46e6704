// The shared flow of the automatic adjustment group and the tables of the XQ3 and ZW panels.
#include "view/AutoAdjustGroup.h"

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "records/InfoOfflinePrint.h"
#include "records/InfoPrintArea.h"
#include "records/PrintPatternCodes.h"
#include "res/named_ids.h"
#include "view/PanelSimple.h"
#include "view/PanelSimpleXQ.h"

namespace simple {

namespace {

// Starts the automatic feed and bidirectional adjustment prints, each with its own list and
// button. The table supplies the control ids, the list contents and the functions that turn a
// selected text into record fields. A click clears the record, fills it from the list, sends it
// and passes the outcome to the panel, which shows an error if the print did not start. Attach
// must come first, because the handlers use its panel pointer and lists. No adjustment value is
// read or stored here.
constexpr int kFeedModesXQ3[] = {IDS_FASTEST_L,  IDS_FASTEST_M,    IDS_FAST,
                                 IDS_STANDARD_2, IDS_HIGH_QUALITY, IDS_HIGHEST_QUALITY};

// The XQ3 feed print takes its print mode and its level from the one list.
void FillFeedXQ3(CInfoOfflinePrint& record, const std::wstring& strMode) {
    // The kind is also in the table as wFeedKind, which OnFeedPrint uses for its error message;
    // the two must stay equal. The same holds for 53 in FillFeedZW.
    record.SetUInt16(0, 28);
    record.SetUInt32(2, static_cast<uint32_t>(record.PrintModeFromText(strMode)));
    record.SetUInt16(6, 0x01FF);
    record.SetUInt8(8, 0);
    record.SetUInt8(9, static_cast<uint8_t>(record.LevelFromText(strMode)));
    record.SetUInt32(10, 0x100);
    record.SetUInt16(14, 1);
}

// The ZW print-mode codes are the entry's place in the full list of seven; the heads are all of
// the printer's inks.
void FillFeedZW(CInfoOfflinePrint& record, const std::wstring& strMode) {
    // Codes are looked up by text because the list position won't do: the model variant's list
    // starts at IDS_FAST_2, so its entry 0 needs code 1.
    struct ModeText {
        int id;
        uint32_t code;
    };
    static constexpr ModeText kModes[] = {
        {IDS_FASTEST_3, 0},          {IDS_FAST_2, 1},         {IDS_SPEED_PRIORITY_2, 2}, {IDS_STANDARD_4, 3},
        {IDS_QUALITY_PRIORITY_2, 4}, {IDS_HIGH_QUALITY_3, 5}, {IDS_HIGHEST_QUALITY_3, 6}};
    const std::string text = orvn::ToUtf8(strMode);
    // A text that matches no entry leaves mode 0, the code of IDS_FASTEST_3.
    uint32_t mode = 0;
    for (const ModeText& m : kModes) {
        if (res::Resources::LoadString(m.id) == text) mode = m.code;
    }
    record.SetUInt16(0, 53);
    record.SetUInt32(2, mode);
    // One bit for each head: 0x7F sets seven, 0x3F six, and an ink count other than 7 gets six.
    // This field is one byte here, so a 16-bit field follows at offset 7, where the XQ3 record has
    // 16 bits at 6 and a byte at 8.
    record.SetUInt8(6, theApp.m_nInkColors == 7 ? 0x7F : 0x3F);
    record.SetUInt16(7, 1);
    record.SetUInt8(9, 0);
    record.SetUInt32(10, 0x100);
    record.SetUInt16(14, 1);
}

}  // namespace

// With an id list given, the leading 0 of feedModes is not used. Position 3 selects
// IDS_STANDARD_2.
const AutoAdjustTable kAutoAdjustXQ3{.nFeedList = IDC_COMBO_AUTO_FEED,
                                     .feedModes = {0, 6, 3, kFeedModesXQ3},
                                     .feedModesVariant = {0, 6, 3, kFeedModesXQ3},
                                     .nFeedButton = IDC_BTN_AUTO_FEED,
                                     .pszFeedTrace = "CPanelSimple2XQ::OnBnClickedBtnAutoFeedAdj",
                                     .wFeedKind = 28,
                                     .fillFeed = FillFeedXQ3,
                                     .bZW = false,
                                     .nBiDirList = IDC_COMBO_AUTO_BI_DIR,
                                     .biDirModes = {IDS_ALL_PRINT_MODES_3, 5, 0},
                                     .biDirModesVariant = {IDS_ALL_PRINT_MODES_3, 5, 0},
                                     .nBiDirButton = IDC_BTN_AUTO_BI_DIR,
                                     .pszBiDirTrace = "CPanelSimple2XQ::OnBnClickedBtnAutoBiDirAdj",
                                     .biDirKind = QualityCodeFromText,
                                     .bDisabledAtStart = false};
// The ZW lists differ on printers of the model variant; both prints wait for the panel's enabling.
const AutoAdjustTable kAutoAdjustZW{.nFeedList = IDC_COMBO_PRINT_MODE,
                                    .feedModes = {IDS_FASTEST_3, 7, 3},
                                    .feedModesVariant = {IDS_FAST_2, 6, 2},
                                    .nFeedButton = IDC_BTN_AUTO_FEED_ZW,
                                    .pszFeedTrace = "CPanelSimpleZW::OnBnClickedBtnAutoPrtSnd",
                                    .wFeedKind = 53,
                                    .fillFeed = FillFeedZW,
                                    .bZW = true,
                                    .nBiDirList = IDC_COMBO_BI_DIR_MODE,
                                    .biDirModes = {IDS_ALL_PRINT_MODES, 5, 0},
                                    .biDirModesVariant = {IDS_ALL_PRINT_MODES_2, 5, 0},
                                    .nBiDirButton = IDC_BTN_PATTERN_PRINT,
                                    .pszBiDirTrace = "CPanelSimpleZW::OnBnClickedBtnAutoRndAdj",
                                    .biDirKind = SpeedCodeFromText,
                                    .bDisabledAtStart = true};

// The ZW table reuses IDC_BTN_PATTERN_PRINT and IDC_COMBO_PRINT_MODE, which AdjustGroup takes too,
// so one panel can't carry both groups with that table.
void AutoAdjustGroup::MapCommands(CPanelSimple& panel) {
    panel.MapCommand(static_cast<int>(m_t.nFeedButton), BN_CLICKED, [this] { OnFeedPrint(); });
    panel.MapCommand(static_cast<int>(m_t.nBiDirButton), BN_CLICKED, [this] { OnBiDirPrint(); });
}

void AutoAdjustGroup::Attach(CPanelSimple& panel) {
    m_pPanel = &panel;
    // On ZW the variant's feed list lacks the first of the seven modes, so its preselected
    // position is 2 instead of 3 and names the same mode.
    const bool variant = theApp.Kind().HasModelVariant();
    FillList(m_comboFeed, panel, m_t.nFeedList, variant ? m_t.feedModesVariant : m_t.feedModes);
    m_btnFeed.Attach(&panel, m_t.nFeedButton, IDB_BTN_PRINT, 0, 4);
    FillList(m_comboBiDir, panel, m_t.nBiDirList, variant ? m_t.biDirModesVariant : m_t.biDirModes);
    m_btnBiDir.Attach(&panel, m_t.nBiDirButton, IDB_BTN_PRINT, 0, 4);
    if (m_t.bDisabledAtStart) {
        m_btnFeed.EnableWindow(FALSE);
        m_btnBiDir.EnableWindow(FALSE);
    }
}

// These lists have no blank entry, so both buttons simply follow the flag, unlike the pattern
// buttons of AdjustGroup.
void AutoAdjustGroup::Enable(int bEnable) {
    m_btnFeed.EnableWindow(bEnable);
    m_btnBiDir.EnableWindow(bEnable);
}

void AutoAdjustGroup::OnFeedPrint() {
    m_pOffline->Clear();
    m_t.fillFeed(*m_pOffline, SelectedText(m_comboFeed));
    CUsbIf usb(theApp.m_nCurDevice);
    // The ZW record has its own layout from offset 6 on and its own command. bZW and fillFeed must
    // therefore change together in a table.
    const bool started = m_t.bZW ? usb.ExecOfflinePrintZW(*m_pOffline) : usb.ExecOfflinePrint(*m_pOffline);
    if (!m_pPanel->HandOverToPrinter(started, m_t.pszFeedTrace)) m_pPanel->ShowPrintError(m_t.wFeedKind);
}

void AutoAdjustGroup::OnBiDirPrint() {
    // The selected mode is expressed by the print kind itself, at offset 0; no pattern code
    // follows as in AdjustGroup. The kind is kept so that a failure message refers to the print
    // that was asked for.
    const uint16_t kind = static_cast<uint16_t>(m_t.biDirKind(SelectedText(m_comboBiDir)));
    m_pSpecial->Clear();
    m_pSpecial->SetUInt16(0, kind);
    CUsbIf usb(theApp.m_nCurDevice);
    if (!m_pPanel->HandOverToPrinter(usb.ExecSpecialPrint(*m_pSpecial), m_t.pszBiDirTrace))
        m_pPanel->ShowSpecialPrintError(kind);
}

}  // namespace simple

// The GLN maintenance page.
#include "pages/PageMainteGLN.h"

#include <cstdio>

#include "controls/BmpButton.h"
#include "controls/BmpTransStatic.h"
#include "controls/ColorStatic.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "pages/PageText.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace {

using G = CPageMainte::Guard;
// Holds the GLN page's command and guidance tables and shows when four maintenance tasks fall due.
// The constructor gives the tables to the base class, which calls back into SendMainte or
// SendSpecialPrint after a click. Whenever the page is shown, RefreshPage reads the revise
// parameters once into m_adjust, and DisplayLimit turns each due time into a text and a colour.
// OnInitDialog walks the same tables to attach the button faces, so a new row needs a matching
// control in the dialog.
const std::vector<CPageMainte::Command> kCommands = {
    {IDC_PAGES_CAP_CLEANING, "CPageMainteGLN::OnBnClickedBtnClnCapUnt", G::None, 0, 0},
    {IDC_PAGES_HEAD_CLEANING_NORMAL, "CPageMainteGLN::OnBnClickedBtnPrtHedCln", G::Confirm, 20, 0},
    {IDC_PAGES_NOZZLE_PRINT, "CPageMainteGLN::OnBnClickedBtnExcNozPrt", G::SpecialPrint, 7, 2},
    {IDC_SVC_CLEANING, "CPageMainteGLN::OnBnClickedBtnSvcCln", G::None, 1, 0},
    {IDC_SVC_HEAD_WASH, "CPageMainteGLN::OnBnClickedBtnHedWsh", G::None, 2, 0},
    {IDC_SVC_INK_FILL, "CPageMainteGLN::OnBnClickedBtnFilInk", G::None, 40, 0},
    {IDC_PAGES_CAP_CLEANING_LIQUID_FILL, "CPageMainteGLN::OnBnClickedBtnCapCL", G::None, 6, 0},
    {IDC_SVC_REMOVE_INK_IND, "CPageMainteGLN::OnBnClickedBtnRmvInk", G::None, 42, 0},
    {IDC_SVC_FILL_CAP, "CPageMainteGLN::OnBnClickedBtnFilCap", G::None, 3, 0},
    {IDC_SVC_HEAD_HEIGHT, "CPageMainteGLN::OnBnClickedBtnAjsHedHgt", G::None, 4, 0},
    {IDC_SVC_HEAD_CHECK, "CPageMainteGLN::OnBnClickedBtnChkHed", G::None, 5, 0},
    {IDC_PAGES_HEAD_CLEANING_STRONG, "CPageMainteGLN::OnBnClickedBtnPrtHedClnHrd", G::Confirm, 21, 0},
    {IDC_PAGES_INK_FILL_UP_TO_2, "CPageMainteGLN::OnBnClickedBtnRflInk", G::None, 41, 0},
    {IDC_MAINTE_CAP_OPEN, "CPageMainteGLN::OnBnClickedBtnOpnCap", G::None, 100, 0},
    {IDC_MAINTE_CAP_CLOSE, "CPageMainteGLN::OnBnClickedBtnClsCap", G::None, 101, 0},
    {IDC_SVC_NOZZLE_CHECK, "CPageMainteGLN::OnBnClickedBtnChkNoz", G::SpecialPrint, 0, 1},
    {IDC_PAGES_REPLACE_WIPER_BLADE, "CPageMainteGLN::OnBnClickedBtnChgWipBld", G::None, 60, 0},
    {IDC_PAGES_REPLACE_WIPE_LIQUID, "CPageMainteGLN::OnBnClickedBtnChgWipLqd", G::None, 61, 0},
    {IDC_PAGES_REPLACE_WIPER_SPONGE, "CPageMainteGLN::OnBnClickedBtnChgWipSpo", G::None, 62, 0},
};

// Each row gives the first and last guidance page; equal ids show a single page. A row with 0, 0
// opens the shared empty guidance, because UseTables tests nFirst for 0.
const std::vector<CPageMainte::Guidance> kGuidance = {
    {IDC_PAGE_MAINTE_PUSHBUTTON, IDS_LOOK_AT_THE_WASTE_INK, IDS_LOOK_AT_THE_WASTE_INK},
    {IDC_PAGE_MAINTE_PUSHBUTTON_2, IDS_OPEN_THE_FRONT_COVER_THE, IDS_WIPE_A_DIRTY_BLADE_WITH},
    {IDC_PAGE_MAINTE_PUSHBUTTON_3, IDS_LOOK_AT_THE_WINDOW_OF, IDS_WHEN_THE_LEVEL_IS_BELOW},
    {IDC_PAGE_MAINTE_PUSHBUTTON_4, IDS_ON_THE_PRINTERS_PANEL_CHOOSE, IDS_TAKE_THE_ROLLER_OFF_THE},
    {IDC_PAGE_MAINTE_PUSHBUTTON_6, IDS_LOAD_MEDIA_AT_LEAST_210, IDS_MISSING_OR_BENT_LINES_RUN},
    {IDC_SVC_HEAD_HEIGHT_GUIDE, IDS_ON_THE_PANEL_CHOOSE_THE, IDS_CLOSE_THE_FRONT_COVER_AND},
    {IDC_SVC_HEAD_CHECK_GUIDE, IDS_ON_THE_PANEL_CHOOSE_CARRIAGE, IDS_THROW_THE_SWABS_AWAY_CLOSE},
    {IDC_PAGE_MAINTE_PUSHBUTTON_9, IDS_ON_THE_PANEL_CHOOSE_WIPER, IDS_CLOSE_THE_FRONT_COVER_AND_2},
    {IDC_PAGE_MAINTE_PUSHBUTTON_10, IDS_ON_THE_PANEL_CHOOSE_WIPE, IDS_CLOSE_THE_FRONT_COVER_AND_3},
    {IDC_PAGE_MAINTE_PUSHBUTTON_11, IDS_ON_THE_PANEL_CHOOSE_WIPER_2, IDS_CLOSE_THE_FRONT_COVER_AND_4},
    {IDC_PAGE_MAINTE_PUSHBUTTON_5, 0, 0},
    {IDC_SVC_CLEANING_GUIDE, 0, 0},
    {IDC_SVC_HEAD_WASH_GUIDE, 0, 0},
    {IDC_SVC_INK_FILL_GUIDE, 0, 0},
    {IDC_PAGE_MAINTE_PUSHBUTTON_7, 0, 0},
    {IDC_SVC_FILL_CAP_GUIDE, 0, 0},
    {IDC_SVC_REMOVE_INK_IND_GUIDE, 0, 0},
    {IDC_PAGE_MAINTE_PUSHBUTTON_8, 0, 0},
    {IDC_MAINTE_GUIDE1, 0, 0},
    {IDC_MAINTE_GUIDE2, 0, 0},
    {IDC_SVC_NOZZLE_CHECK_GUIDE, 0, 0},
};

// Backgrounds of the due displays: kDue when less than a whole day is left, kLater from one day
// on.
constexpr COLORREF kDue = RGB(255, 99, 71);
constexpr COLORREF kLater = RGB(144, 238, 144);

}  // namespace

// Each row has its own failure text and trace name, so a failed read can be told apart by display.
// Only the wiper blade sets the last flag and stays hidden until it is due.
const CPageMainteGLN::DueDisplay CPageMainteGLN::kDueDisplays[4] = {
    {IDC_DUE_CAP_CLEANING, CInfoAdjustGLN::CapCleaningDue, IDS_FAILED_TO_OBTAIN_THE_NEXT,
     "CPageMainteGLN::DisplayLimitCapCleaning", false},
    {IDC_DUE_WIPE_LIQUID, CInfoAdjustGLN::WipeLiquidDue, IDS_FAILED_TO_OBTAIN_THE_NEXT_2,
     "CPageMainteGLN::DisplayLimitWipeCleaningLiquid", false},
    {IDC_DUE_WIPER_SPONGE, CInfoAdjustGLN::WiperSpongeDue, IDS_FAILED_TO_OBTAIN_THE_NEXT_3,
     "CPageMainteGLN::DisplayLimitWipeSponge", false},
    {IDC_DUE_WIPER_BLADE, CInfoAdjustGLN::WiperBladeDue, IDS_FAILED_TO_OBTAIN_THE_NEXT_4,
     "CPageMainteGLN::DisplayLimitWipeBlade", true},
};

// Both tables are namespace-scope vectors filled at start-up, so a page must not be constructed
// before this file's static initialisation has run.
CPageMainteGLN::CPageMainteGLN() { UseTables(kCommands, kGuidance); }

BOOL CPageMainteGLN::OnInitDialog() {
    CPage::OnInitDialog();
    AttachControl<CBmpTransStatic>(IDC_PAGE_MAINTE_STATIC_7, IDP_CHECK_WASTE_INK);
    AttachControl<CBmpTransStatic>(IDC_PAGE_MAINTE_STATIC_8, IDP_CHECK_WIPER);
    AttachControl<CBmpTransStatic>(IDC_PAGE_MAINTE_STATIC_9, IDP_CHECK_WIPE_LIQUID);
    for (const Command& c : kCommands) {
        // The two commands that print a pattern get the print face; the other commands share the
        // cleaning face.
        const int face = c.nId == IDC_PAGES_NOZZLE_PRINT || c.nId == IDC_SVC_NOZZLE_CHECK ? IDB_BTN_PRINT
                                                                                          : IDB_BTN_CLEANING;
        AttachControl<CBmpButton>(c.nId, face, 0, c.nId == IDC_PAGES_CAP_CLEANING_LIQUID_FILL ? 4 : 0);
    }
    for (const Guidance& g : kGuidance) AttachControl<CBmpButton>(g.nId, IDB_BTN_GUIDE, 0, 4);
    for (const DueDisplay& d : kDueDisplays)
        AttachControl<CColorStatic>(d.nStatic, RGB(0, 0, 0), CColorStatic::kParentBack);
    // Hidden until DisplayLimit has a reason to show it: the blade is due, or the read failed.
    ShowDlgItem(IDC_DUE_WIPER_BLADE, false);
    LoadCaption(IDS_MAINTENANCE);
    return TRUE;
}

void CPageMainteGLN::OnShowWindow(BOOL bShow, UINT /*nStatus*/) {
    // Hiding needs no work; each showing reads the printer again, so the due times are not left
    // over from an earlier visit.
    if (!bShow) return;
    ShowPageState();
    RefreshPage();
}

// The request carries the code alone. Nothing is lost, since the rows of kCommands that arrive
// here have parameter 0. The page does not override AskHeads either, so a row with a head-choice
// guard would be cancelled by the base's false.
bool CPageMainteGLN::SendMainte(uint16_t wCode, uint16_t /*wParameter*/) {
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecMaintenance(wCode);
}

bool CPageMainteGLN::SendSpecialPrint(uint16_t wCode, uint8_t nParameter) {
    // The record is a member and is reused, so it is cleared before each request. The code goes to
    // offset 0 and the parameter to offset 2: the nozzle print row sends 7 and 2, the nozzle check
    // row 0 and 1.
    m_specialPrint.Clear();
    m_specialPrint.SetUInt16(0, wCode);
    m_specialPrint.SetUInt8(2, nParameter);
    CUsbIf usb(theApp.m_nCurDevice);
    return usb.ExecSpecialPrint(m_specialPrint);
}

void CPageMainteGLN::RefreshPage() {
    // Cleared first so that a failed read leaves no earlier due times in the record.
    m_adjust.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    const int r = usb.GetReviseParameter(m_adjust);
    // One read serves the four displays, and each gets the same result code and handles a failure
    // itself.
    for (const DueDisplay& d : kDueDisplays) DisplayLimit(d, r);
}

void CPageMainteGLN::DisplayLimit(const DueDisplay& d, int r) {
    auto* pStatic = Control<CColorStatic>(d.nStatic);
    if (r != 0) {
        theApp.m_TraceLog.Add(d.pszTrace, -1, 0);
        if (pStatic) {
            pStatic->SetText(res::Resources::LoadString(IDS_NOT_OBTAINED_2));
            pStatic->ShowWindow(SW_SHOW);
        }
        // A hidden page raises no box; the trace record and the replaced text remain. A result of
        // -1 selects the display's own message, any other nonzero value the shared one about the
        // received values.
        if (IsWindowVisible()) PageErrorBox(r == -1 ? d.nFailedId : IDS_SOME_OF_THE_VALUES_RECEIVED);
        return;
    }
    if (!pStatic) return;
    const auto seconds = static_cast<uint32_t>(GetField(m_adjust, d.field));
    // Such a display appears only when its time has run down to exactly 0; even one remaining
    // second hides it.
    if (d.bHideWhenNotDue && seconds != 0) {
        pStatic->ShowWindow(SW_HIDE);
        return;
    }
    // Whole days, rounded down: 100000 s gives 1 and the green text, while 86399 s gives 0 and
    // already counts as due.
    const int days = DaysOf(seconds);
    if (days >= 1) {
        pStatic->SetText(pagetext::FormatInt(IDS_IN_D_DAYS_2, days));
        pStatic->SetColors(RGB(0, 0, 0), kLater);
    } else {
        pStatic->SetText(res::Resources::LoadString(IDS_PLEASE_CARRY_IT_OUT_2));
        pStatic->SetColors(RGB(0, 0, 0), kDue);
    }
    // Needed because an earlier refresh may have hidden the static.
    pStatic->ShowWindow(SW_SHOW);
    pStatic->Invalidate();
}

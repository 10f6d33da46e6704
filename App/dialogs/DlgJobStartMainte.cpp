/*
 * Runs the before-job maintenance page, a menu of sixteen entries driven by one table. Each entry
 * ties a text panel, a label and a guidance button to a PDF and to the printer information byte
 * that tells whether the work is due. Opening the window renders the panels and attaches the
 * controls, then a 500 ms timer recolours the entries from the cached printer information. Three
 * further buttons send requests to the printer; each one sets the view's operation lock on
 * success, or writes a trace entry and shows an error box on failure.
 */
#include "dialogs/DlgJobStartMainte.h"

#include <cstring>

#include "controls/PanelStatic.h"
#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "core/ViewHost.h"
#include "dialogs/HeadChoice.h"
#include "dialogs/PanelText.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "records/InfoPrintArea.h"
#include "res/named_ids.h"

namespace {

// One menu entry. Its index in kMenu is also the index of its panel in m_panel and of its button
// in m_btnGuidance, so the three must stay in step.
struct MenuEntry {
    // The control in whose place the panel text is rendered.
    UINT nPanel;
    int nText;
    // Must also be listed in kLabels, or UpdateDueState finds no label to recolour.
    UINT nLabel;
    UINT nGuidance;
    int nPdf;
    // From 0 up it is an index into the cached printer information bytes, where any nonzero value
    // means due.
    int nDueByte;  // -1 always shown, -2 always due
};

// The order is free as far as the due bytes go: they are looked up by value, so the cap cleaning
// can use byte 2 after entries that use 5 to 14.
constexpr MenuEntry kMenu[CDlgJobStartMainte::kMenuEntries] = {
    {IDC_DLG_JOB_START_MAINTE_STATIC, IDS_CHECK_MEDIA_WRINKLESOK, IDC_JOB_START_MAINTE_CHECK_THE_MEDIA_FOR,
     IDC_DLG_JOB_START_MAINTE_PUSHBUTTON, IDS_KT_4100_SM1_J_01, -1},
    {IDC_DLG_JOB_START_MAINTE_STATIC_2, IDS_JOB_START_MAINT, IDC_JOB_START_MAINTE_START_OF_JOB_MAINTENANCE,
     IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_2, IDS_KT_4100_SM2_J_01, -1},
    {IDC_DLG_JOB_START_MAINTE_STATIC_3, IDS_REPLACE_SPIT_UNIT_YES_OK,
     IDC_JOB_START_MAINTE_REPLACE_THE_SPIT_CASE, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_3, IDS_KT_4100_SM3_J_01,
     5},
    {IDC_DLG_JOB_START_MAINTE_STATIC_4, IDS_REPLACE_DUST_FILTER_YES_OK,
     IDC_JOB_START_MAINTE_REPLACE_THE_DUST_FILTER, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_4,
     IDS_KT_4100_SM4_J_01, 6},
    {IDC_DLG_JOB_START_MAINTE_STATIC_5, IDS_REPLACE_FAN_FILTER_YES_OK,
     IDC_JOB_START_MAINTE_REPLACE_THE_EXHAUST_FAN, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_5,
     IDS_KT_4100_SM5_J_01, 7},
    {IDC_DLG_JOB_START_MAINTE_STATIC_6, IDS_CLEAN_CARRIAGE_YES_OK_NO, IDC_JOB_START_MAINTE_CLEAN_THE_CARRIAGE,
     IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_6, IDS_KT_4100_SM6_J_01, 8},
    {IDC_DLG_JOB_START_MAINTE_STATIC_7, IDS_CLEAN_EXTERIOR_YES_OK_NO, IDC_JOB_START_MAINTE_CLEAN_THE_EXTERIOR,
     IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_7, IDS_KT_4100_SM7_J_01, 9},
    {IDC_DLG_JOB_START_MAINTE_STATIC_8, IDS_REFILL_SPIT_LIQUID_YES_OK,
     IDC_JOB_START_MAINTE_REFILL_THE_SPIT_LIQUID, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_8, IDS_KT_4100_SM8_J_01,
     12},
    {IDC_DLG_JOB_START_MAINTE_STATIC_9, IDS_CLEAN_EDGE_GUARD_YES_OK,
     IDC_JOB_START_MAINTE_CLEAN_THE_EDGE_GUARD, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_9, IDS_KT_4100_SM9_J_01,
     13},
    {IDC_DLG_JOB_START_MAINTE_STATIC_10, IDS_CHECK_WIPER_BLADE_YES_OK,
     IDC_JOB_START_MAINTE_CHECK_THE_WIPER_BLADE, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_10,
     IDS_KT_4100_SM11_J_01, 10},
    {IDC_DLG_JOB_START_MAINTE_STATIC_11, IDS_REFILL_WIPER_LIQUID_YES_OK,
     IDC_JOB_START_MAINTE_REFILL_THE_WIPER_CLEANING, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_11,
     IDS_KT_4100_SM10_J_01, 11},
    {IDC_DLG_JOB_START_MAINTE_STATIC_12, IDS_CLEAN_HEAD_GUARD_YES_OK,
     IDC_JOB_START_MAINTE_CLEAN_THE_HEAD_GUARD, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_12, IDS_KT_4100_SM12_J_01,
     14},
    {IDC_DLG_JOB_START_MAINTE_STATIC_13, IDS_CAP_CLEANING_YES_OK_NO, IDC_JOB_START_MAINTE_CAP_CLEANING,
     IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_13, IDS_KT_4100_SM13_J_01, 2},
    {IDC_DLG_JOB_START_MAINTE_STATIC_14, IDS_CHECK_WASTE_BOTTLE_YES_OK,
     IDC_JOB_START_MAINTE_CHECK_THE_WASTE_INK, IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_14, IDS_KT_4100_SM14_J_01,
     -2},
    {IDC_DLG_JOB_START_MAINTE_STATIC_15, IDS_CLEANING, IDC_JOB_START_MAINTE_CLEANING,
     IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_15, IDS_KT_4100_SM15_J_01, -1},
    {IDC_DLG_JOB_START_MAINTE_STATIC_16, IDS_NOZZLE_PRINT_3, IDC_JOB_START_MAINTE_NOZZLE_PRINT,
     IDC_DLG_JOB_START_MAINTE_PUSHBUTTON_16, IDS_KT_4100_SM16_J_01, -1}};

// The sixteen menu labels plus the menu heading and the hint text. The order differs from kMenu,
// so a menu index must not be used on m_label; FindLabel translates the id instead.
constexpr UINT kLabels[18] = {IDC_JOB_START_MAINTE_CHECK_THE_MEDIA_FOR,
                              IDC_JOB_START_MAINTE_START_OF_JOB_MAINTENANCE,
                              IDC_JOB_START_MAINTE_MAINTENANCE_MENU,
                              IDC_DLG_JOB_START_MAINTE_LTEXT,
                              IDC_JOB_START_MAINTE_CLEANING,
                              IDC_JOB_START_MAINTE_NOZZLE_PRINT,
                              IDC_JOB_START_MAINTE_REPLACE_THE_SPIT_CASE,
                              IDC_JOB_START_MAINTE_REPLACE_THE_DUST_FILTER,
                              IDC_JOB_START_MAINTE_REPLACE_THE_EXHAUST_FAN,
                              IDC_JOB_START_MAINTE_CLEAN_THE_CARRIAGE,
                              IDC_JOB_START_MAINTE_CLEAN_THE_EXTERIOR,
                              IDC_JOB_START_MAINTE_REFILL_THE_SPIT_LIQUID,
                              IDC_JOB_START_MAINTE_CLEAN_THE_EDGE_GUARD,
                              IDC_JOB_START_MAINTE_CHECK_THE_WIPER_BLADE,
                              IDC_JOB_START_MAINTE_REFILL_THE_WIPER_CLEANING,
                              IDC_JOB_START_MAINTE_CLEAN_THE_HEAD_GUARD,
                              IDC_JOB_START_MAINTE_CAP_CLEANING,
                              IDC_JOB_START_MAINTE_CHECK_THE_WASTE_INK};

// Relies on OnInitDialog attaching pLabels[i] to kLabels[i], and on the array having 18 elements.
// An id that is not listed gives nullptr, which the callers test for.
CColorStatic* FindLabel(CColorStatic* pLabels, UINT nID) {
    for (int i = 0; i < 18; ++i) {
        if (kLabels[i] == nID) return &pLabels[i];
    }
    return nullptr;
}

}  // namespace

CDlgJobStartMainte::CDlgJobStartMainte() : CDialog(IDD_JOB_START_MAINTE) {
    MapCommand(IDC_BTN_START_MAINTE, BN_CLICKED, [this] { OnBnClickedBtnStartMainte(); });
    MapCommand(IDC_BTN_CLEANING, BN_CLICKED, [this] { OnBnClickedBtnCleaning(); });
    MapCommand(IDC_BTN_EXC_NOZZLE_PRINT, BN_CLICKED, [this] { OnBnClickedBtnExcNozzlePrint(); });
    // The index is captured by value, so each button keeps its own entry after the loop has ended.
    for (int i = 0; i < kMenuEntries; ++i)
        MapCommand(static_cast<int>(kMenu[i].nGuidance), BN_CLICKED,
                   [this, i] { OnBnClickedBtnGuidance(i); });
    // The panels are made before the window, since OnInitDialog dereferences them when it renders
    // the texts.
    for (auto& p : m_panel) p = std::make_unique<CPanelStatic>();
}

CDlgJobStartMainte::~CDlgJobStartMainte() = default;

BOOL CDlgJobStartMainte::OnInitDialog() {
    CDialog::OnInitDialog();
    for (int i = 0; i < kMenuEntries; ++i)
        RenderPanelText(kMenu[i].nText, *m_panel[i], this, kMenu[i].nPanel);
    m_btnStartMainte.Attach(this, IDC_BTN_START_MAINTE, IDB_BTN_CLEANING, 0, 4);
    for (int i = 0; i < kMenuEntries; ++i)
        m_btnGuidance[i].Attach(this, kMenu[i].nGuidance, IDB_BTN_GUIDANCE, 0, 4);
    m_btnCleaning.Attach(this, IDC_BTN_CLEANING, IDB_BTN_CLEANING2, 0, 4);
    m_btnNozzlePrint.Attach(this, IDC_BTN_EXC_NOZZLE_PRINT, IDB_BTN_PRINT, 0, 4);
    for (int i = 0; i < 18; ++i) m_label[i].Attach(this, kLabels[i], RGB(0, 0, 0), RGB(255, 255, 255));
    // The hint is put together from two string resources, so it is set here, after its label has
    // been attached.
    if (CColorStatic* p = FindLabel(m_label, IDC_DLG_JOB_START_MAINTE_LTEXT))
        p->SetWindowText(res::Resources::LoadString(IDS_TO_OPEN_A_GUIDANCE_FROM) +
                         res::Resources::LoadString(IDS_PRESS_THE_BUTTON_BESIDE_THE));
    // Without the add-in the guidance buttons stay disabled for as long as the window is open,
    // because UpdateDueState never touches them.
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        for (CBmpButton& b : m_btnGuidance) b.EnableWindow(FALSE);
    }
    m_strTitle = res::Resources::LoadString(IDS_MAINTENANCE_BEFORE_THE_JOB);
    // Called once directly, so the entries are right from the start and not only after the first
    // timer tick. It must follow the attaching above, as it recolours the labels and enables the
    // buttons.
    UpdateDueState();
    m_nTimerId = SetTimer(1, 500);
    return TRUE;
}

void CDlgJobStartMainte::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == 1) UpdateDueState();
}

void CDlgJobStartMainte::OnDestroy() {
    // The id is 0 when SetTimer failed or the timer is already gone; then there is nothing to
    // kill.
    if (m_nTimerId != 0) {
        KillTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    CDialog::OnDestroy();
}

void CDlgJobStartMainte::UpdateDueState() {
    PrinterInfoCache cache;
    // A local copy lets the whole pass, the loop as well as the test of byte 18, work from the
    // same set of bytes.
    std::memcpy(&cache, &theApp.m_PrinterInfoCache, sizeof cache);
    for (int i = 0; i < kMenuEntries; ++i) {
        // These entries keep the panel and the black on white label they were given at opening.
        if (kMenu[i].nDueByte == -1) continue;
        // The test for -2 comes first and short-circuits, so a negative value is never used as an
        // index.
        const bool due = kMenu[i].nDueByte == -2 || cache.bytes[kMenu[i].nDueByte] != 0;
        // For the spit case entry with due byte 5, a nonzero bytes[5] shows its cells and turns
        // the label black on mid grey. A zero hides the cells and fades the label to light grey on
        // a lighter grey. The guidance button stays usable either way.
        if (due)
            m_panel[i]->ShowCells();
        else
            m_panel[i]->HideCells();
        if (CColorStatic* p = FindLabel(m_label, kMenu[i].nLabel)) {
            if (due)
                p->SetColors(RGB(0, 0, 0), RGB(153, 153, 153));
            else
                p->SetColors(RGB(180, 180, 180), RGB(204, 204, 204));
            p->Invalidate();
        }
    }
    // Byte 18 works the other way round from the due bytes: a nonzero value blocks the button,
    // even when m_bStartMainteEnabled is set.
    m_btnStartMainte.EnableWindow(m_bStartMainteEnabled != 0 && cache.bytes[18] == 0);
    m_btnCleaning.EnableWindow(m_bControlsEnabled != 0);
    m_btnNozzlePrint.EnableWindow(m_bControlsEnabled != 0);
}

void CDlgJobStartMainte::OnBnClickedBtnStartMainte() {
    CUsbIf usb(theApp.m_nCurDevice);
    // The code 70 is repeated in the error box below, so the two must be changed together.
    if (usb.ExecMaintenanceXQ(70, 0)) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add("CDlgJobStartMainte::OnBnClickedBtnStartMainte", -1, 0);
    ShowRequestError(this, m_strTitle, IDS_MAINTENANCE_FAILED_JOB_NUMBER, 70);
}

void CDlgJobStartMainte::OnBnClickedBtnCleaning() {
    // The XQ3 cleaning of the simple panel: heads chosen, or all heads while the printer asks for them.
    const CleaningFlow& flow = heads::kCleaning2XQ;
    int parameter = 0;
    // Leaving the head choice ends the command before anything is sent. Otherwise parameter holds
    // the chosen heads for the request.
    if (!AskHeadChoice(*flow.ChoiceFor(m_bSelectHeads == 0), parameter)) return;
    // Tested after the head choice, which may have been open for a while, so that the waste ink
    // question does not come up on top of another box.
    if (g_bMessageBoxShowing) return;
    // The waste ink has to be confirmed with OK before each cleaning; any other answer sends
    // nothing.
    if (ShowWndMessageBox(this, res::Resources::LoadString(IDS_PLEASE_CHECK_THE_WASTE_INK), m_strTitle,
                          MB_OKCANCEL | MB_ICONWARNING) != IDOK)
        return;
    // The parameter travels as 16 bits, so only its low word reaches the printer.
    if (SendMainteRequest(flow.request, heads::kCleaningCode, static_cast<uint16_t>(parameter))) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add("CDlgJobStartMainte::OnBnClickedBtnCleaning", -1, 0);
    ShowRequestError(this, m_strTitle, IDS_MAINTENANCE_FAILED_JOB_NUMBER, heads::kCleaningCode);
}

void CDlgJobStartMainte::OnBnClickedBtnExcNozzlePrint() {
    CInfoSpecialPrintXQ rec;
    // The request is a 16-bit 7 at offset 0 followed by a single byte 4 at offset 2. The 7 is also
    // the job number shown if the print fails.
    rec.SetUInt16(0, 7);
    rec.SetUInt8(2, 4);
    CUsbIf usb(theApp.m_nCurDevice);
    if (usb.ExecSpecialPrint(rec)) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add("CDlgJobStartMainte::OnBnClickedBtnExcNozzlePrint", -1, 0);
    ShowRequestError(this, m_strTitle, IDS_SPECIAL_PRINT_FAILED_JOB_NUMBER, 7);
}

// nEntry must be a valid kMenu index, as it is not checked here; the handlers bound in the
// constructor pass 0 to kMenuEntries - 1.
void CDlgJobStartMainte::OnBnClickedBtnGuidance(int nEntry) {
    theApp.ShowPdf(this, orvn::FromUtf8(m_strTitle), kMenu[nEntry].nPdf);
}

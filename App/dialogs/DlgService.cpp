// Every head service command is one row of a table: its button, the questions it asks, whether it
// needs a head choice, and the maintenance request it sends.
#include "dialogs/DlgService.h"

#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "core/ViewHost.h"
#include "dialogs/DlgGidBmp.h"
#include "dialogs/HeadChoice.h"
#include "dialogs/PanelText.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "res/named_ids.h"
#include "res/wizard_ids.h"

namespace {

// Turns the buttons of the two head service windows into requests to the current printer. The
// constructors map each click to a handler; most handlers pass their button id to Run, which finds
// the row in kCommands, asks for heads and confirmation where the row says so, and sends its code.
// The nozzle check goes its own way and sends a special-print record instead. Both windows share
// the m_vCommands list, which the base OnInitDialog restarts and the derived one extends, so the
// base must run first. A request that fails is traced and then reported.
constexpr uint16_t kNozzleCheckPrint = 100;

using C = CDlgService::Confirm;
// The nozzle check has no row here, because it is not sent as a maintenance code. As an example,
// IDC_SVC_REMOVE_INK_IND asks for the heads, then one question, and sends code 42 with the chosen
// mask. The handler text is used only for the trace entry of a failed request.
constexpr CDlgService::Command kCommands[] = {
    {IDC_SVC_CLEANING, "CDlgService::OnBnClickedBtnSvcCln", C::WasteBottleThenExecute, false, 1},
    {IDC_SVC_HEAD_WASH, "CDlgService::OnBnClickedBtnHedWsh", C::WasteBottleThenExecute, false, 2},
    {IDC_SVC_INK_FILL, "CDlgService::OnBnClickedBtnFilInk", C::WasteBottleThenExecute, false, 40},
    {IDC_SVC_REMOVE_ALL_INK, "CDlgService::OnBnClickedBtnRmvInkAll", C::WasteBottleThenExecute, false, 44},
    {IDC_SVC_FILL_CAP, "CDlgService::OnBnClickedBtnFilCap", C::None, false, 3},
    {IDC_SVC_HEAD_CHECK, "CDlgService::OnBnClickedBtnChkHed", C::None, false, 5},
    {IDC_SVC_HEAD_HEIGHT, "CDlgService::OnBnClickedBtnAjsHedHgt", C::None, false, 70},
    {IDC_SVC_INK_FILL_IND, "CDlgServiceMainte::OnBnClickedBtnFilInkInd", C::WasteBottleThenExecute, true, 43},
    {IDC_SVC_CHARGE_IND, "CDlgServiceMainte::OnBnClickedBtnChargeInkHeadInd", C::WasteBottleThenExecute, true,
     41},
    {IDC_SVC_REMOVE_INK_IND, "CDlgServiceMainte::OnBnClickedBtnRmvInk", C::WasteBottle, true, 42},
    {IDC_SVC_FILTER_CHARGE, "CDlgServiceMainte::OnBnClickedBtnChargeFilter", C::None, false, 45},
};

// The seven user-level rows: command, guidance, manual page without and with the full-service bit.
struct UserRow {
    int nCommand, nGuide, nPdf, nPdfFull;
};
// OnInitDialog uses the index of these rows for its buttons and hides index 6 by number, so the
// remove-all-ink row has to stay last.
constexpr UserRow kUserRows[7] = {
    {IDC_SVC_HEAD_CHECK, IDC_SVC_HEAD_CHECK_GUIDE, IDS_KT_2200_S5_J_07REV, IDS_KT_2200_S5_J_07REV},
    {IDC_SVC_CLEANING, IDC_SVC_CLEANING_GUIDE, IDS_KT_2200_S1_J_07REV, IDS_KT_2200F_S1_J_01REV},
    {IDC_SVC_HEAD_WASH, IDC_SVC_HEAD_WASH_GUIDE, IDS_KT_2200_S2_J_07REV, IDS_KT_2200F_S2_J_01REV},
    {IDC_SVC_INK_FILL, IDC_SVC_INK_FILL_GUIDE, IDS_KT_2200_S3_J_07REV, IDS_KT_2200F_S3_J_01REV},
    {IDC_SVC_FILL_CAP, IDC_SVC_FILL_CAP_GUIDE, IDS_KT_2200_S4_J_07REV, IDS_KT_2200_S4_J_07REV},
    {IDC_SVC_HEAD_HEIGHT, IDC_SVC_HEAD_HEIGHT_GUIDE, IDS_KT_2200_S6_J_07REV, IDS_KT_2200_S6_J_07REV},
    {IDC_SVC_REMOVE_ALL_INK, IDC_SVC_REMOVE_ALL_INK_GUIDE, IDS_NO_GUIDANCE_FOR_THIS_COMMAND,
     IDS_NO_GUIDANCE_FOR_THIS_COMMAND},
};

struct ServiceRow {
    int nCommand, nGuide, nBitmap;
};
// Index 4, the filter charge, is hidden by number in CDlgServiceMainte::OnInitDialog, so it must
// stay last.
constexpr ServiceRow kServiceRows[5] = {
    {IDC_SVC_INK_FILL_IND, IDC_SVC_INK_FILL_IND_GUIDE, IDB_BTN_CLEANING2},
    {IDC_SVC_CHARGE_IND, IDC_SVC_CHARGE_IND_GUIDE, IDB_BTN_CLEANING2},
    {IDC_SVC_REMOVE_INK_IND, IDC_SVC_REMOVE_INK_IND_GUIDE, IDB_BTN_CLEANING2},
    {IDC_SVC_NOZZLE_CHECK, IDC_SVC_NOZZLE_CHECK_GUIDE, IDB_BTN_PRINT},
    {IDC_SVC_FILTER_CHARGE, IDC_SVC_FILTER_CHARGE_GUIDE, IDB_BTN_CLEANING},
};

bool FullService() { return theApp.Kind().HasExtendedInkSupply(); }

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and is not owned
// by the caller.
const CDlgService::Command* CDlgService::FindCommand(int nButton) {
    for (const Command& c : kCommands)
        if (c.nButton == nButton) return &c;
    return nullptr;
}

CDlgService::CDlgService(CWnd* pParent) : CDlgService(IDD_SERVICE, pParent) {}

// Both windows come through here, so the service-level window answers the seven user-level buttons
// too. Each guidance handler keeps its own copy of the row and picks the manual page at the click,
// by the printer kind of that moment.
CDlgService::CDlgService(UINT nTemplate, CWnd* pParent) : CDialog(nTemplate, pParent) {
    MapCommand(IDC_SVC_CLEANING, BN_CLICKED, [this] { OnBnClickedBtnSvcCln(); });
    MapCommand(IDC_SVC_HEAD_WASH, BN_CLICKED, [this] { OnBnClickedBtnHedWsh(); });
    MapCommand(IDC_SVC_INK_FILL, BN_CLICKED, [this] { OnBnClickedBtnFilInk(); });
    MapCommand(IDC_SVC_REMOVE_ALL_INK, BN_CLICKED, [this] { OnBnClickedBtnRmvInkAll(); });
    MapCommand(IDC_SVC_FILL_CAP, BN_CLICKED, [this] { OnBnClickedBtnFilCap(); });
    MapCommand(IDC_SVC_HEAD_CHECK, BN_CLICKED, [this] { OnBnClickedBtnChkHed(); });
    MapCommand(IDC_SVC_HEAD_HEIGHT, BN_CLICKED, [this] { OnBnClickedBtnAjsHedHgt(); });
    for (const UserRow& r : kUserRows)
        MapCommand(r.nGuide, BN_CLICKED,
                   [this, r] { OnBnClickedBtnGuidance(FullService() ? r.nPdfFull : r.nPdf); });
}

BOOL CDlgService::OnInitDialog() {
    CDialog::OnInitDialog();
    // The same dialog object can be opened again; without the clear, each opening would add the
    // buttons to the list once more.
    m_vCommands.clear();
    for (int i = 0; i < 7; ++i) {
        m_btnGuide[i].Attach(this, static_cast<UINT>(kUserRows[i].nGuide), IDB_BTN_GUIDANCE, 0, 1);
        m_btnCommand[i].Attach(this, static_cast<UINT>(kUserRows[i].nCommand), IDB_BTN_CLEANING, 0, 0);
        m_vCommands.push_back(&m_btnCommand[i]);
    }
    // The remove-all-ink row has no manual page, so its guidance button is hidden for every
    // printer; its command button shows only with full service.
    m_btnGuide[6].ShowWindow(SW_HIDE);
    if (!FullService()) m_btnCommand[6].ShowWindow(SW_HIDE);
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability))
        for (CBmpButton& b : m_btnGuide) b.EnableWindow(FALSE);
    m_strTitle = res::Resources::LoadString(IDS_SERVICE_TITLE);
    // Applies the state the owner set last, which may have arrived while no window existed.
    EnableCommandButtons(m_bCommandsEnabled);
    NotifyShown();
    return TRUE;
}

// The hook is posted and not called directly, so it runs after OnInitDialog has returned,
// including the derived part that adds more buttons. The window handle is taken now, so that a
// window closed in the meantime is noticed and the hook is skipped.
void CDlgService::NotifyShown() {
    if (!s_onShown) return;
    const HWND hWnd = GetSafeHwnd();
    UiPost([this, hWnd] {
        auto hook = s_onShown;  // a copy, so the hook may replace itself
        if (CWnd::IsWindow(hWnd) && hook) hook(*this);
    });
}

void CDlgService::EnableCommandButtons(bool bEnable) {
    // Stored before the window check, so a call made while the dialog is closed still counts at
    // the next opening.
    m_bCommandsEnabled = bEnable;
    if (GetSafeHwnd() == nullptr) return;
    for (CBmpButton* b : m_vCommands) b->EnableWindow(bEnable ? TRUE : FALSE);
}

void CDlgService::OnBnClickedBtnSvcCln() { Run(IDC_SVC_CLEANING); }
void CDlgService::OnBnClickedBtnHedWsh() { Run(IDC_SVC_HEAD_WASH); }
void CDlgService::OnBnClickedBtnFilInk() { Run(IDC_SVC_INK_FILL); }
void CDlgService::OnBnClickedBtnRmvInkAll() { Run(IDC_SVC_REMOVE_ALL_INK); }
void CDlgService::OnBnClickedBtnFilCap() { Run(IDC_SVC_FILL_CAP); }
void CDlgService::OnBnClickedBtnChkHed() { Run(IDC_SVC_HEAD_CHECK); }
void CDlgService::OnBnClickedBtnAjsHedHgt() { Run(IDC_SVC_HEAD_HEIGHT); }

// The title is loaded in OnInitDialog, so before the first opening it would be empty here.
void CDlgService::OnBnClickedBtnGuidance(int nPdfId) {
    theApp.ShowPdf(this, orvn::FromUtf8(m_strTitle), nPdfId);
}

// The user-level window offers no head choice. Returning false makes Run stop, so a row with
// bSelectHeads set does nothing here unless a derived class overrides this.
bool CDlgService::SelectInkHeads(uint16_t& /*wMask*/) { return false; }

// Order matters: heads first, then the questions, then the request, so that nothing is sent until
// the user has agreed to everything. Leaving at any of these points sends nothing and shows no
// error.
void CDlgService::Run(int nButton) {
    const Command* c = FindCommand(nButton);
    if (c == nullptr) return;
    CUsbIf usb(theApp.m_nCurDevice);
    // Rows without a head choice send 0 as their parameter.
    uint16_t wParameter = 0;
    if (c->bSelectHeads && !SelectInkHeads(wParameter)) return;
    if (c->confirm != Confirm::None) {
        // Only rows with questions stop for a message box that is already up; rows with
        // Confirm::None go straight to the request.
        if (g_bMessageBoxShowing) return;
        std::vector<int> questions{IDS_SERVICE_WASTE_BOTTLE};
        if (c->confirm == Confirm::WasteBottleThenExecute) questions.push_back(IDS_SERVICE_EXECUTE);
        for (int id : questions)
            if (ShowWndMessageBox(this, res::Resources::LoadString(id), m_strTitle,
                                  MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
                return;
    }
    if (usb.ExecMaintenanceZW(c->wCode, wParameter)) {
        // The lock call is made only after an accepted request, and skipped when there is no view.
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    // Traced before the message, because ShowFailure stays silent while another box is showing and
    // the failure would then leave no sign.
    theApp.m_TraceLog.Add(c->pszHandler, -1, 0);
    ShowFailure(IDS_SERVICE_FAILED, c->wCode);
}

void CDlgService::ShowFailure(int nStringId, uint16_t wCode) {
    if (g_bMessageBoxShowing) return;
    ShowRequestError(this, m_strTitle, nStringId, wCode);
}

CDlgServiceMainte::CDlgServiceMainte(CWnd* pParent) : CDlgService(IDD_SERVICE_MAINTE, pParent) {
    MapCommand(IDC_SVC_INK_FILL_IND, BN_CLICKED, [this] { OnBnClickedBtnFilInkInd(); });
    MapCommand(IDC_SVC_CHARGE_IND, BN_CLICKED, [this] { OnBnClickedBtnChargeInkHeadInd(); });
    MapCommand(IDC_SVC_REMOVE_INK_IND, BN_CLICKED, [this] { OnBnClickedBtnRmvInk(); });
    MapCommand(IDC_SVC_NOZZLE_CHECK, BN_CLICKED, [this] { OnBnClickedBtnChkNoz(); });
    MapCommand(IDC_SVC_FILTER_CHARGE, BN_CLICKED, [this] { OnBnClickedBtnChargeFilter(); });
    // The service-level guidance buttons have no manual page yet: the shared empty guidance.
    for (const ServiceRow& r : kServiceRows)
        MapCommand(r.nGuide, BN_CLICKED, [] {
            CDlgGidBmp dlg(IDB_GUIDE_NONE, IDB_GUIDE_NONE);
            dlg.DoModal();
        });
}

// The base call clears the command list and adds its seven buttons; these five are appended,
// giving twelve. The button arrays here are separate from the private ones of the same name in the
// base.
BOOL CDlgServiceMainte::OnInitDialog() {
    CDlgService::OnInitDialog();
    for (int i = 0; i < 5; ++i) {
        m_btnGuide[i].Attach(this, static_cast<UINT>(kServiceRows[i].nGuide), IDB_BTN_GUIDANCE, 0, 1);
        m_btnCommand[i].Attach(this, static_cast<UINT>(kServiceRows[i].nCommand), kServiceRows[i].nBitmap, 0,
                               4);
        m_vCommands.push_back(&m_btnCommand[i]);
    }
    if (!FullService()) {
        m_btnGuide[4].ShowWindow(SW_HIDE);
        m_btnCommand[4].ShowWindow(SW_HIDE);
    }
    // The base already applied the state, but only to its own seven buttons, so it is applied
    // again with the full list.
    EnableCommandButtons(m_bCommandsEnabled);
    return TRUE;
}

void CDlgServiceMainte::OnBnClickedBtnFilInkInd() { Run(IDC_SVC_INK_FILL_IND); }
void CDlgServiceMainte::OnBnClickedBtnChargeInkHeadInd() { Run(IDC_SVC_CHARGE_IND); }
void CDlgServiceMainte::OnBnClickedBtnRmvInk() { Run(IDC_SVC_REMOVE_INK_IND); }
void CDlgServiceMainte::OnBnClickedBtnChargeFilter() { Run(IDC_SVC_FILTER_CHARGE); }

// Sends at once, without a question or a head choice. The record is a member and is reused, so it
// is cleared before byte 0 gets the print number 100; the same number goes into the error message.
void CDlgServiceMainte::OnBnClickedBtnChkNoz() {
    m_SpecialPrint.Clear();
    m_SpecialPrint.SetUInt8(0, static_cast<uint8_t>(kNozzleCheckPrint));
    CUsbIf usb(theApp.m_nCurDevice);
    if (usb.ExecSpecialPrint(m_SpecialPrint)) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add("CDlgServiceMainte::OnBnClickedBtnChkNoz", -1, 0);
    ShowFailure(IDS_SERVICE_PRINT_FAILED, kNozzleCheckPrint);
}

// On Cancel wMask is left untouched and Run gives up before any question. The choice arrives as an
// int and is cut to the 16 bits that the request carries.
bool CDlgServiceMainte::SelectInkHeads(uint16_t& wMask) {
    int parameter = 0;
    if (!AskHeadChoice(heads::kInkOperationZW, parameter)) return false;
    wMask = static_cast<uint16_t>(parameter);
    return true;
}

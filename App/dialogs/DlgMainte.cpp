// The cap and carriage commands of the ZW printer, each one maintenance request.
#include "dialogs/DlgMainte.h"

#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "core/ViewHost.h"
#include "dialogs/DlgGidBmp.h"
#include "dialogs/PanelText.h"
#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"
#include "res/named_ids.h"

namespace {

// Entry i belongs to m_btnCommand[i], so the length must match that array and the loop in
// OnInitDialog.
constexpr int kCommands[5] = {IDC_MAINTE_CAP_OPEN, IDC_MAINTE_CAP_CLOSE, IDC_MAINTE_CAP_FULL_CLOSE,
                              IDC_MAINTE_CARRIAGE_MOVE, IDC_MAINTE_CAP_REPLACE};
constexpr int kGuides[3] = {IDC_MAINTE_GUIDE1, IDC_MAINTE_GUIDE2, IDC_MAINTE_GUIDE3};
// The index is the place in the list and also the offset of the request code: home sends 100,
// wiping 101, maintenance 102. Reordering the entries would make a text send another position's
// code.
constexpr int kPositions[3] = {IDS_MAINTE_POSITION_HOME, IDS_MAINTE_POSITION_WIPING,
                               IDS_MAINTE_POSITION_MAINTENANCE};

}  // namespace

CDlgMainte::CDlgMainte(CWnd* pParent) : CDialog(IDD_MAINTE_OTHER_ZW, pParent) {
    MapCommand(IDC_MAINTE_CAP_OPEN, BN_CLICKED, [this] { OnBnClickedBtnOpnCap(); });
    MapCommand(IDC_MAINTE_CAP_CLOSE, BN_CLICKED, [this] { OnBnClickedBtnClsCap(); });
    MapCommand(IDC_MAINTE_CAP_FULL_CLOSE, BN_CLICKED, [this] { OnBnClickedBtnFulClsCap(); });
    MapCommand(IDC_MAINTE_CAP_REPLACE, BN_CLICKED, [this] { OnBnClickedBtnReplaceCap(); });
    MapCommand(IDC_MAINTE_CARRIAGE_MOVE, BN_CLICKED, [this] { OnBnClickedBtnCarriageMove(); });
    for (int id : kGuides)
        MapCommand(id, BN_CLICKED, [] {
            CDlgGidBmp dlg(IDB_GUIDE_NONE, IDB_GUIDE_NONE);
            dlg.DoModal();
        });
}

BOOL CDlgMainte::OnInitDialog() {
    for (int i = 0; i < 5; ++i)
        m_btnCommand[i].Attach(this, static_cast<UINT>(kCommands[i]), IDB_BTN_CLEANING, 0, 0);
    for (int i = 0; i < 3; ++i)
        m_btnGuide[i].Attach(this, static_cast<UINT>(kGuides[i]), IDB_BTN_GUIDE, 0, 4);
    m_comboPosition.Attach(this, IDC_MAINTE_POSITION);
    for (int i = 0; i < 3; ++i)
        m_comboPosition.SetItemWithParam(static_cast<UINT>(kPositions[i]), i, -1, i == 0 ? 0 : -2);
    m_comboPosition.SetCurSel(0);
    m_strTitle = res::Resources::LoadString(IDS_MAINTENANCE);
    return TRUE;
}

// The guide buttons and the position list are left as they are, so they do not follow the command
// buttons' state.
void CDlgMainte::EnableCommandButtons(BOOL bEnable) {
    for (CBmpButton& b : m_btnCommand) b.EnableWindow(bEnable);
}

// Common path of all five commands. On failure the trace gets the caller's handler name, so the
// log tells which button was pressed, and the request code, such as 64 for cap replacement, goes
// on to the error message.
void CDlgMainte::Send(uint16_t wCode, const char* pszHandler) {
    CUsbIf usb(theApp.m_nCurDevice);
    if (usb.ExecMaintenanceZW(wCode, 0)) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add(pszHandler, -1, 0);
    ShowMainteError(wCode);
}

// Uses the title loaded by OnInitDialog, so a call before that passes an empty one. The code is
// cut to its low 16 bits.
void CDlgMainte::ShowMainteError(int nCode) {
    ShowRequestError(this, m_strTitle, IDS_MAINTENANCE_FAILED_JOB_NUMBER, static_cast<uint16_t>(nCode));
}

// While a message box is already showing, the new message is dropped, not queued.
void CDlgMainte::ShowListError(int nStringId) {
    if (g_bMessageBoxShowing) return;
    ShowWndMessageBox(this, res::Resources::LoadString(nStringId), m_strTitle, MB_OK | MB_ICONERROR);
}

void CDlgMainte::OnBnClickedBtnCarriageMove() {
    const std::string text = m_comboPosition.GetWindowText();
    if (text.empty()) {
        theApp.m_TraceLog.Add("CDlgMainte::OnBnClickedBtnCarriageMove", 0, 0);
        ShowListError(IDS_MAINTE_POSITION_NONE);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        // The list was filled from the same string ids, so the shown text identifies the position
        // in whichever language is loaded. The second entry matches at i = 1 and sends 101.
        if (text == res::Resources::LoadString(kPositions[i])) {
            Send(static_cast<uint16_t>(100 + i), "CDlgMainte::OnBnClickedBtnCarriageMove");
            return;
        }
    }
    // A text that matches no position sends nothing to the printer.
    theApp.m_TraceLog.Add("CDlgMainte::OnBnClickedBtnCarriageMove", 0, 0);
    ShowListError(IDS_MAINTE_POSITION_UNKNOWN);
}

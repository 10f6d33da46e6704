/*
 * Shows the after-job maintenance page with two guidance buttons and a cleaning button. A 500 ms
 * timer rereads the cached printer information, so the cleaning panel and its button follow the
 * printer's state while the window is open. The cleaning click sends a request over USB and either
 * sets the view's operation lock or reports the failure.
 */
#include "dialogs/DlgJobEndMainte.h"

#include "controls/PanelStatic.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "core/ViewHost.h"
#include "dialogs/PanelText.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

CDlgJobEndMainte::CDlgJobEndMainte()
    : CDialog(IDD_JOB_END_MAINTE), m_panel(std::make_unique<CPanelStatic>()) {
    MapCommand(IDC_BTN_CLEANING_2, BN_CLICKED, [this] { OnBnClickedBtnSheetMountCleaning(); });
    MapCommand(IDC_BTN_GUIDANCE, BN_CLICKED, [this] { OnBnClickedBtnGuidance(IDS_KT_4100_EM1_J_01); });
    MapCommand(IDC_BTN_GUIDANCE_2, BN_CLICKED, [this] { OnBnClickedBtnGuidance(IDS_KT_4100_EM2_J_01); });
}

// Defined here because the header only forward-declares CPanelStatic, and unique_ptr needs the
// whole type to delete it.
CDlgJobEndMainte::~CDlgJobEndMainte() = default;

BOOL CDlgJobEndMainte::OnInitDialog() {
    CDialog::OnInitDialog();
    RenderPanelText(IDS_PANEL_SHEET_MOUNT_CLEANING, *m_panel, this, IDC_PANEL_LINE);
    m_picture.Attach(this, IDC_PICTURE_2, IDB_JOB_END_MAINTE);
    m_btnGuidance1.Attach(this, IDC_BTN_GUIDANCE, IDB_BTN_GUIDANCE, 0, 4);
    m_btnGuidance2.Attach(this, IDC_BTN_GUIDANCE_2, IDB_BTN_GUIDANCE, 0, 4);
    m_btnCleaning.Attach(this, IDC_BTN_CLEANING_2, IDB_BTN_CLEANING, 0, 4);
    m_label1.Attach(this, IDC_LABEL1, RGB(0, 0, 0), RGB(255, 255, 255));
    m_label2.Attach(this, IDC_LABEL2, RGB(0, 0, 0), RGB(255, 255, 255));
    // Checked once at opening; the timer does not revisit the guidance buttons.
    if (!theApp.IsAddInInstalled(theApp.m_strCurDevice, theApp.m_dwCapability)) {
        m_btnGuidance1.EnableWindow(FALSE);
        m_btnGuidance2.EnableWindow(FALSE);
    }
    m_btnCleaning.EnableWindow(FALSE);
    m_strTitle = res::Resources::LoadString(IDS_MAINTENANCE_AFTER_THE_JOB);
    UpdateDueState();
    m_nTimerId = SetTimer(1, 500);
    return TRUE;
}

void CDlgJobEndMainte::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == 1) UpdateDueState();
}

void CDlgJobEndMainte::OnDestroy() {
    // Zero means that no timer is running, so the id is cleared once the timer is killed.
    if (m_nTimerId != 0) {
        KillTimer(m_nTimerId);
        m_nTimerId = 0;
    }
    CDialog::OnDestroy();
}

void CDlgJobEndMainte::UpdateDueState() {
    const bool due = theApp.m_PrinterInfoCache.bytes[4] != 0;
    // Being due is not enough: m_bControlsEnabled starts at 0 and must be set before the button
    // works.
    m_btnCleaning.EnableWindow(due && m_bControlsEnabled != 0);
    if (due)
        m_panel->ShowCells();
    else
        m_panel->HideCells();
}

void CDlgJobEndMainte::OnBnClickedBtnSheetMountCleaning() {
    CUsbIf usb(theApp.m_nCurDevice);
    // The same 6 goes out as the request code and into the error box as the job number.
    if (usb.ExecMaintenanceXQ(6, 0)) {
        if (theApp.m_pView) theApp.m_pView->SetOperationLock(0);
        return;
    }
    theApp.m_TraceLog.Add("CDlgJobEndMainte::OnBnClickedBtnSheetMountCleaning", -1, 0);
    ShowRequestError(this, m_strTitle, IDS_MAINTENANCE_FAILED_JOB_NUMBER, 6);
}

void CDlgJobEndMainte::OnBnClickedBtnGuidance(int nPdfId) {
    theApp.ShowPdf(this, orvn::FromUtf8(m_strTitle), nPdfId);
}

// The large panel: one window per program, opened or brought to the front by ShowLargePanel, closed
// by its close box or Escape; the window's end deletes the object.
#include "dialogs/DlgLargePanel.h"

#include "core/OrvnApp.h"
#include "res/named_ids.h"

CDlgLargePanel* LargePanelInstance = nullptr;

BOOL CDlgLargePanel::OnInitDialog() {
    CDlgModeless::OnInitDialog();
    m_panel.Attach(this, IDC_PANEL, RGB(180, 215, 0), 18, 18);
    return TRUE;
}

void CDlgLargePanel::OnCancel() {
    CDlgLargePanel* pPanel = LargePanelInstance;
    LargePanelInstance = nullptr;
    if (pPanel) pPanel->DestroyWindow();
}

void CDlgLargePanel::ShowLargePanel() {
    if (!LargePanelInstance) {
        auto* pPanel = new CDlgLargePanel();
        if (!pPanel->Create(nullptr)) {
            delete pPanel;
            return;
        }
        LargePanelInstance = pPanel;
    }
    LargePanelInstance->SetForegroundWindow();
}

void CDlgLargePanel::FlashLargePanel() {
    if (!LargePanelInstance) return;
    // A flash ends when its window is activated: with the panel or the main window in front the
    // desktop takes the front first, so the flash runs until the user turns to the panel.
    CWnd* pFront = CWnd::GetForegroundWindow();
    if (pFront && (pFront == LargePanelInstance || pFront == theApp.m_pMainWnd)) CWnd::ReleaseForeground();
    LargePanelInstance->FlashWindow(TRUE);
}

void CDlgLargePanel::PostNcDestroy() {
    if (LargePanelInstance == this) LargePanelInstance = nullptr;
    CDlgModeless::PostNcDestroy();
}

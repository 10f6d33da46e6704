#include "view/DlgLargePanel.h"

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
    // The window's end deletes the object.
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
    // The flash asks for attention until the panel is in front: when it already is, there is
    // nothing to ask for. With the main window in front the desktop flashes the panel's entry.
    if (CWnd::GetForegroundWindow() == LargePanelInstance) return;
    LargePanelInstance->FlashWindow(TRUE);
}

void CDlgLargePanel::PostNcDestroy() {
    if (LargePanelInstance == this) LargePanelInstance = nullptr;
    CDlgModeless::PostNcDestroy();
}

// The large copy of the printer's operation-panel display, to be watched from a distance: a
// top-level window of its own, at most one per program. The status panels feed it after every poll
// and draw attention to it on a new error or warning.
#pragma once

#include "controls/PanelStatic.h"
#include "dialogs/DlgModeless.h"
#include "res/named_ids.h"

class CDlgLargePanel : public CDlgModeless {
public:
    static constexpr UINT IDD = IDD_LARGE_PANEL;
    CDlgLargePanel() : CDlgModeless(IDD, nullptr) {}

    // Opens the window when none is open, then brings it to the front.
    static void ShowLargePanel();
    // Asks the desktop to draw attention to the open window; nothing when none is open.
    static void FlashLargePanel();

    CPanelStatic m_panel;
    bool m_bForegroundOnError = false;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;
    // However the window ends, the application forgets it before the object goes.
    void PostNcDestroy() override;
};

// The open large panel, none while it is closed.
extern CDlgLargePanel* LargePanelInstance;

// The maintenance panel (template 11012, tab strip 11033): the service level's 12 pages, reached
// after the service password. It shares the detail panel's behaviour (the view opens both on their
// maintenance tab through ActivateMainteTab), with test print, sensor and actuator pages added.
#pragma once

#include "res/named_ids.h"
#include "view/PanelDetail.h"

class CPanelMainte : public CPanelDetail {
public:
    static constexpr UINT IDD = IDD_PANEL_MAINTE;
    static constexpr int kTabCtrlId = IDC_PANEL_MAINTE_TAB;

    CPanelMainte() { m_nIDTemplate = IDD; }
    int GetPageCount() override { return 12; }

protected:
    bool IsMaintenancePanel() const override { return true; }
};

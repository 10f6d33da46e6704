// The detail panel (template 11011, tab strip 11032): the user level's 9 pages of the current family.
#pragma once

#include "res/named_ids.h"
#include "view/Panel.h"

// Serves the three families without code of their own, as the pages come from the current model. A
// derived maintenance panel changes the tab control and page set through IsMaintenancePanel.
class CPanelDetail : public CPanel {
public:
    static constexpr UINT IDD = IDD_PANEL_DETAIL;
    static constexpr int kTabCtrlId = IDC_PANEL_DETAIL_TAB;

    CPanelDetail() : CPanel(IDD) {}

    BOOL CreateContents() override;
    int SwitchView(int nMode) override;
    void OnServiceModeEntered() override;
    void OnTrafficSignModeUnlocked() override;
    void OnTrafficSignModeChanged() override;

    virtual void ActivateMainteTab();
    virtual void OnOnlineStateChanged(int bOnline);
    virtual void OnStatusChangeA();
    virtual void OnStatusChangeB();
    virtual void OnStatusChangeC();
    virtual bool HasUnsavedSettings();
    // Hides the base's non-virtual function of that name: through a CPanel pointer the count from
    // SetupTabs is returned instead.
    virtual int GetPageCount() { return 9; }

protected:
    BOOL OnInitDialog() override;
    virtual bool IsMaintenancePanel() const { return false; }
    bool IsZW() const;
    bool IsGLN() const;
};

/*
 * Fills the tabbed panel with the current model's pages and routes the view's events to the pages
 * they concern. Setup attaches the tab control, maps its selection message and then creates the
 * pages. Later events look a page up by its kind, so a model without that page simply ignores
 * them. The same code serves the maintenance panel, with IsMaintenancePanel choosing the tab
 * control and the page set.
 */
#include "view/PanelDetail.h"

#include "core/OrvnApp.h"
#include "dialogs/DlgLargePanel.h"
#include "pages/Page.h"
#include "pages/PagePrinterInfo.h"
#include "pages/PageSetting.h"
#include "platform/ui/Button.h"
#include "res/named_ids.h"
#include "view/PanelInfo.h"
#include "view/PanelPageTable.h"

namespace {
// A zero-based tab position, so it has to follow the page order in CPanelPageTable.
constexpr int kMaintePage = 2;
}

BOOL CPanelDetail::OnInitDialog() {
    CPanel::OnInitDialog();
    const int nTab = IsMaintenancePanel() ? IDC_PANEL_MAINTE_TAB : kTabCtrlId;
    SetupTabs(nTab, GetPageCount());
    MapNotify(nTab, TCN_SELCHANGE, [this](NMHDR*, LRESULT* pResult) {
        OnTabSelChange();
        if (pResult) *pResult = 0;
    });
    // Comes last because creating the pages needs the attached tab control and the page count from
    // SetupTabs.
    return CreateContents();
}

bool CPanelDetail::IsZW() const {
    return CPanelPageTable::GroupOf(theApp.m_strCurDevice, theApp.m_dwCapability) ==
           CPanelPageTable::Group::ZW;
}

bool CPanelDetail::IsGLN() const {
    return CPanelPageTable::GroupOf(theApp.m_strCurDevice, theApp.m_dwCapability) ==
           CPanelPageTable::Group::GLN;
}

// The hooks are static, so they are shared by the setting pages and replaced whenever a detail
// panel is created. They capture nothing of this panel and therefore do not depend on its
// lifetime.
BOOL CPanelDetail::CreateContents() {
    CPageSetting::s_view.showLargePanel = [] { CDlgLargePanel::ShowLargePanel(); };
    CPageSetting::s_view.setForegroundOnError = [](bool bOn) {
        if (LargePanelInstance) LargePanelInstance->m_bForegroundOnError = bOn;
    };
    CPageSetting::s_view.closeLargePanel = [] {
        if (LargePanelInstance) LargePanelInstance->DestroyWindow();
        // Cleared after the window is destroyed, because other code tests this pointer before
        // using the large panel.
        LargePanelInstance = nullptr;
    };
    CreateTabPages(IsMaintenancePanel());
    return TRUE;
}

void CPanelDetail::ActivateMainteTab() { ActivateTab(kMaintePage); }

int CPanelDetail::SwitchView(int nMode) { return SwitchViewAsking(nMode, HasUnsavedSettings()); }

// Only the printer information page counts here; changes on another page do not raise the question
// in SwitchViewAsking.
bool CPanelDetail::HasUnsavedSettings() {
    CPage* p = PageOfKind(static_cast<int>(PageKind::PrinterInfo));
    return p && p->IsModified();
}

void CPanelDetail::OnServiceModeEntered() {
    AddMainteModeEntry(PageOfKind(static_cast<int>(PageKind::PrinterInfo)));
}

void CPanelDetail::OnTrafficSignModeUnlocked() {
    if (!IsZW()) return;
    if (CPage* p = PageOfKind(static_cast<int>(PageKind::PrinterInfo))) {
        for (int id : {IDC_TRAFFIC_LABEL, IDC_INFO_TRAFFIC_SIGN})
            if (CWnd* w = p->GetDlgItem(id)) w->ShowWindow(SW_SHOW);
    }
}

void CPanelDetail::OnTrafficSignModeChanged() {
    if (!IsZW()) return;
    if (CPage* p = PageOfKind(static_cast<int>(PageKind::PrinterInfo)))
        p->CheckDlgButton(IDC_INFO_TRAFFIC_SIGN, theApp.TrafficSignModeOn != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Media, then heater; the maintenance panel goes on with the sensor and actuator pages.
    for (PageKind k : {PageKind::Media, PageKind::Heater, PageKind::Sensor, PageKind::Actuator})
        if (CPage* p = PageOfKind(static_cast<int>(k))) p->OnTrafficSignModeChanged();
}

// The GLN family leaves out the online and status notices, even if its maintenance page exists.
void CPanelDetail::OnOnlineStateChanged(int bOnline) {
    if (IsGLN()) return;
    if (CPage* p = PageOfKind(static_cast<int>(PageKind::Mainte))) p->OnOnlineStateChanged(bOnline);
}

void CPanelDetail::OnStatusChangeA() {
    if (IsGLN()) return;
    if (CPage* p = PageOfKind(static_cast<int>(PageKind::Mainte))) p->OnStatusChangeA();
}

void CPanelDetail::OnStatusChangeB() {
    if (IsGLN()) return;
    if (CPage* p = PageOfKind(static_cast<int>(PageKind::Mainte))) p->OnStatusChangeB();
}

void CPanelDetail::OnStatusChangeC() {
    // The ZW detail panel's maintenance page has no third warning text.
    if (IsGLN() || (IsZW() && !IsMaintenancePanel())) return;
    if (CPage* p = PageOfKind(static_cast<int>(PageKind::Mainte))) p->OnStatusChangeC();
}

// The main view (form template 11001): the hub between the application and the four panels of the
// current printer's family - the status panel on the left and one of the simple, detail and
// maintenance panels on the right.
#pragma once

#include "core/PrinterKind.h"
#include "core/ViewHost.h"
#include "platform/ui/Brush.h"
#include "platform/ui/FormView.h"
#include "res/named_ids.h"

class CPanel;

// Which panel classes and templates serve a model (chosen once, in the initial update).
struct PanelChoice {
    PrinterFamily family;
    unsigned nInfoTemplate;    // status panel
    unsigned nSimpleTemplate;  // simple panel
    bool bSimple2XQ;           // the XQ simple panel of the later record layouts
    bool bSimpleFirst;         // the XQ family creates its simple panel before the status panel
};

class COrvnView : public CFormView, public IViewHost {
public:
    static constexpr unsigned IDD = IDD_ORVN_VIEW;
    static constexpr unsigned kDetailTemplate = IDD_PANEL_DETAIL;
    static constexpr unsigned kMainteTemplate = IDD_PANEL_MAINTE;

    COrvnView();
    ~COrvnView() override;

    static PanelChoice ChoosePanels(const std::wstring& strModel, uint32_t dwCapability);

    void OnInitialUpdate() override;

    BOOL SwitchPanel(int nMode) override;
    void FitFrame() override;
    void EnableServiceMode() override;
    void UnlockTrafficSignMode() override;
    BOOL NotifyTrafficSignModeChanged() override;
    BOOL QueryLeaveCurrentPanel() override;
    void SetOperationLock(int nState) override;
    BOOL RefreshAllTabAttention() override;
    void UpdateVisiblePage() override;
    void ForwardBusyChange() override;
    void ForwardOnlineState(int nFlag) override;
    void ForwardStatusChangeA() override;
    void ForwardStatusChangeB() override;
    void ForwardStatusChangeC() override;

    const PanelChoice& GetPanelChoice() const { return m_choice; }

    CPanel* m_pPanelInfo = nullptr;
    CPanel* m_pPanelSimple = nullptr;
    CPanel* m_pPanelDetail = nullptr;
    CPanel* m_pPanelMainte = nullptr;
    CBrush m_brushBack;

protected:
    BOOL OnEraseBkgnd(CDC* pDC) override;
    // The four panels of the family, created as children of the view and laid out beside each other.
    void CreatePanels();
    void FitFrameTo(CWnd* pShown);
    CPanel* VisibleRightPanel() const;

private:
    PanelChoice m_choice{};
};

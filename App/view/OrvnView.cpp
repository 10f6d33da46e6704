// The main view: choosing, creating and laying out the family's panels, and what it relays to them.
#include "view/OrvnView.h"

#include <algorithm>

#include "core/OrvnApp.h"
#include "platform/ui/DC.h"
#include "platform/ui/FrameWnd.h"
#include "res/named_ids.h"
#include "view/PanelDetailGLN.h"
#include "view/PanelDetailXQ.h"
#include "view/PanelDetailZW.h"
#include "view/PanelInfoGLN.h"
#include "view/PanelInfoXQ.h"
#include "view/PanelInfoZW.h"
#include "view/PanelMainteGLN.h"
#include "view/PanelMainteXQ.h"
#include "view/PanelMainteZW.h"
#include "view/PanelSimple.h"
#include "view/PanelSimple2XQ.h"
#include "view/PanelSimpleGLN.h"
#include "view/PanelSimpleXQ.h"
#include "view/PanelSimpleZW.h"

// Loads the form template only; the panels are made later, in OnInitialUpdate.
COrvnView::COrvnView() : CFormView(IDD) {}

COrvnView::~COrvnView() {
    // Cleared only when it names this view, so another registered view keeps its place.
    if (theApp.m_pView == this) theApp.m_pView = nullptr;
    // The status panel first: its polling thread ends before anything it could reach goes.
    delete m_pPanelInfo;
    m_pPanelInfo = nullptr;
    delete m_pPanelSimple;
    m_pPanelSimple = nullptr;
    delete m_pPanelDetail;
    m_pPanelDetail = nullptr;
    delete m_pPanelMainte;
    m_pPanelMainte = nullptr;
}

// Builds the four panels of the family in m_choice, which must be set beforehand. The view owns
// the objects, and its destructor deletes them.
void COrvnView::CreatePanels() {
    switch (m_choice.family) {
        case PrinterFamily::XQ:
            m_pPanelInfo = new CPanelInfoXQ();
            // Both classes get the chosen template number, and the same number is passed to Create
            // below.
            if (m_choice.bSimple2XQ)
                m_pPanelSimple = new CPanelSimple2XQ(m_choice.nSimpleTemplate);
            else
                m_pPanelSimple = new CPanelSimpleXQ(m_choice.nSimpleTemplate);
            m_pPanelDetail = new CPanelDetailXQ();
            m_pPanelMainte = new CPanelMainteXQ();
            break;
        case PrinterFamily::ZW:
            m_pPanelInfo = new CPanelInfoZW();
            m_pPanelSimple = new CPanelSimpleZW(m_choice.nSimpleTemplate);
            m_pPanelDetail = new CPanelDetailZW();
            m_pPanelMainte = new CPanelMainteZW();
            break;
        case PrinterFamily::GLN:
            m_pPanelInfo = new CPanelInfoGLN();
            m_pPanelSimple = new CPanelSimpleGLN(m_choice.nSimpleTemplate);
            m_pPanelDetail = new CPanelDetailGLN();
            m_pPanelMainte = new CPanelMainteGLN();
            break;
    }
    // Only the window order differs between the branches; ChoosePanels sets bSimpleFirst for XQ
    // alone.
    if (m_choice.bSimpleFirst) {
        m_pPanelSimple->Create(m_choice.nSimpleTemplate, this);
        m_pPanelInfo->Create(m_choice.nInfoTemplate, this);
    } else {
        m_pPanelInfo->Create(m_choice.nInfoTemplate, this);
        m_pPanelSimple->Create(m_choice.nSimpleTemplate, this);
    }
    m_pPanelDetail->Create(kDetailTemplate, this);
    m_pPanelMainte->Create(kMainteTemplate, this);

    CRect rcInfo;
    // The status panel is measured first because its width is the left edge of the others: a width
    // of 300 puts them at (300, 10).
    m_pPanelInfo->GetWindowRect(&rcInfo);
    m_pPanelInfo->MoveWindow(0, 0, rcInfo.Width(), rcInfo.Height(), FALSE);
    m_pPanelInfo->ShowWindow(SW_SHOW);  // the status panel is always in view
    // The three right-hand panels share one position, so just one of them may be shown at a time;
    // SwitchPanel sees to that.
    for (CPanel* p : {m_pPanelSimple, m_pPanelDetail, m_pPanelMainte}) {
        CRect rc;
        p->GetWindowRect(&rc);
        p->MoveWindow(rcInfo.Width(), 10, rc.Width(), rc.Height(), FALSE);
    }
}

void COrvnView::FitFrameTo(CWnd* pShown) {
    // The window is as large as the status panel and the shown panel beside it: beyond them there
    // would be only a band of back colour. The detail and maintenance panels are larger than the
    // simple one, so the window follows the view mode.
    auto* frame = dynamic_cast<CFrameWnd*>(GetParent());
    // Without a frame as parent or without panels there is nothing to fit, so the window keeps its
    // size.
    if (!frame || !m_pPanelInfo || !pShown) return;
    CRect info, shown;
    m_pPanelInfo->GetWindowRect(&info);
    pShown->GetWindowRect(&shown);
    const int cx = info.Width() + shown.Width();
    // The 10 is the top offset given in CreatePanels, and the two must stay equal. With a status
    // panel of 300 x 600 and a shown panel of 500 x 620, the client area becomes 800 x 630.
    const int cy = std::max(info.Height(), 10 + shown.Height());
    // The maximum is set before the size, so that the new size is applied under its own limit and
    // not the previous panel's.
    frame->SetMaxClientSize(cx, cy);
    frame->SetClientSize(cx, cy);
}

// Maps the model name and capability bits to a family and its templates without touching the view.
// For XQ the feature level picks the simple panel: level 0 gives page 4, any other level gives
// page 2 on an XQ3 and page 5 otherwise.
PanelChoice COrvnView::ChoosePanels(const std::wstring& strModel, uint32_t dwCapability) {
    // Value-initialised, so both flags stay false for the families that do not set them.
    PanelChoice c{};
    const PrinterKind kind(strModel, dwCapability);
    c.family = kind.Family();
    if (c.family == PrinterFamily::XQ) {
        c.nInfoTemplate = IDD_PANEL_INFO_XQ;
        c.bSimple2XQ = kind.FeatureLevel() != 0;
        if (c.bSimple2XQ)
            c.nSimpleTemplate = kind.IsXQ3() ? IDD_SIMPLE_PAGE_2 : IDD_SIMPLE_PAGE_5;
        else
            c.nSimpleTemplate = IDD_SIMPLE_PAGE_4;
        c.bSimpleFirst = true;
    } else if (c.family == PrinterFamily::ZW) {
        c.nInfoTemplate = IDD_PANEL_INFO_ZW;
        c.nSimpleTemplate = IDD_SIMPLE_PAGE;
    } else {
        c.nInfoTemplate = IDD_PANEL_INFO_GLN;
        c.nSimpleTemplate = IDD_SIMPLE_PAGE_3;
    }
    return c;
}

void COrvnView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    ModifyStyle(0, WS_CLIPCHILDREN);
    // Without a configured back colour the brush stays null, and OnEraseBkgnd falls back to the
    // form's own erasing.
    if (theApp.m_bIsBackColor) m_brushBack.CreateSolidBrush(theApp.m_clrBackColor);
    // The view is registered only after its panels exist and one has been selected, so code that
    // goes through theApp.m_pView does not meet a half-built view.
    theApp.m_pView = nullptr;
    // The family's panels are created from these templates, as children of the view: the status
    // panel at (0, 0), the right-hand panels beside it at y = 10.
    m_choice = ChoosePanels(theApp.m_strCurDevice, theApp.m_dwCapability);
    // Reads m_choice, so it has to follow ChoosePanels; SwitchPanel in turn needs the panels made
    // here.
    CreatePanels();
    SwitchPanel(theApp.m_nViewMode);
    theApp.m_pView = this;
}

BOOL COrvnView::OnEraseBkgnd(CDC* pDC) {
    if (!m_brushBack.IsNull() && pDC) {
        // Only the clip box is filled, and TRUE tells the framework that the background is done.
        pDC->FillRect(pDC->GetClipBox(), m_brushBack);
        return TRUE;
    }
    return CFormView::OnEraseBkgnd(pDC);
}

// Shows the simple (0), detail (1) or maintenance (2) panel and hides the other two. A busy
// printer or a mode outside 0 to 2 is refused before anything changes.
BOOL COrvnView::SwitchPanel(int nMode) {
    if (theApp.m_bPrinterBusy) return FALSE;
    if (nMode < 0 || nMode > 2) return FALSE;
    // Stored before the panels are checked, so with no panels yet the mode is still remembered and
    // the call answers TRUE.
    theApp.m_nViewMode = nMode;
    auto* simple = static_cast<CPanelSimple*>(m_pPanelSimple);
    auto* detail = static_cast<CPanelDetail*>(m_pPanelDetail);
    // The maintenance panel is handled through CPanelDetail too, so its class must keep deriving
    // from it.
    auto* mainte = static_cast<CPanelDetail*>(m_pPanelMainte);
    if (!simple || !detail || !mainte) return TRUE;
    // In each branch the others are hidden first, as all three occupy the same place, and the
    // chosen panel is prepared before it appears.
    if (nMode == 0) {
        detail->ShowWindow(SW_HIDE);
        mainte->ShowWindow(SW_HIDE);
        simple->FocusDefaultButton();
        simple->ShowWindow(SW_SHOW);
    } else if (nMode == 1) {
        simple->ShowWindow(SW_HIDE);
        mainte->ShowWindow(SW_HIDE);
        detail->ActivateMainteTab();
        detail->ShowWindow(SW_SHOW);
    } else {
        simple->ShowWindow(SW_HIDE);
        detail->ShowWindow(SW_HIDE);
        mainte->ActivateMainteTab();
        mainte->ShowWindow(SW_SHOW);
    }
    // Done last, with the panel now shown, because the panels differ in size.
    FitFrameTo(nMode == 0 ? static_cast<CWnd*>(simple) : nMode == 1 ? detail : mainte);
    return TRUE;
}

// Fits the window again to the panel of the stored mode, for when sizes change without a switch;
// FitFrameTo copes with a null panel.
void COrvnView::FitFrame() {
    const int mode = theApp.m_nViewMode;
    FitFrameTo(mode == 0 ? m_pPanelSimple : mode == 1 ? m_pPanelDetail : m_pPanelMainte);
}

void COrvnView::EnableServiceMode() {
    // Set before the panels are told, so a handler that reads the flag finds the new value.
    theApp.m_bServiceMode = 1;
    for (CPanel* p : {m_pPanelInfo, m_pPanelSimple, m_pPanelDetail, m_pPanelMainte})
        if (p) p->OnServiceModeEntered();
}

// Sets the flag first, then tells the right-hand panels; the status panel is not notified here.
void COrvnView::UnlockTrafficSignMode() {
    theApp.TrafficSignModeUnlocked = 1;
    for (CPanel* p : {m_pPanelSimple, m_pPanelDetail, m_pPanelMainte})
        if (p) p->OnTrafficSignModeUnlocked();
}

// Unlike the unlocking, a change of the mode also goes to the status panel.
BOOL COrvnView::NotifyTrafficSignModeChanged() {
    for (CPanel* p : {m_pPanelInfo, m_pPanelSimple, m_pPanelDetail, m_pPanelMainte})
        if (p) p->OnTrafficSignModeChanged();
    return TRUE;
}

// Follows the stored mode and not the window state. Any mode other than 0 and 1 means maintenance,
// and the result is null before the panels are made.
CPanel* COrvnView::VisibleRightPanel() const {
    if (theApp.m_nViewMode == 0) return m_pPanelSimple;
    if (theApp.m_nViewMode == 1) return m_pPanelDetail;
    return m_pPanelMainte;
}

void COrvnView::UpdateVisiblePage() {
    if (CPanel* p = VisibleRightPanel()) p->UpdateCurrentPage();
}

BOOL COrvnView::QueryLeaveCurrentPanel() {
    CPanel* p = VisibleRightPanel();
    // With no panel nothing can object, so the answer is TRUE and CMainFrame::OnClose goes on
    // closing.
    return p ? p->CanLeavePage() : TRUE;
}

void COrvnView::SetOperationLock(int nState) {
    // A repeated state ends here, so the panels hear of real changes only.
    if (nState == theApp.m_bOperationLock) return;
    theApp.m_bOperationLock = nState;
    // Only the panels in view are updated: the right-hand one first, then the status panel. Hidden
    // panels get no call, though the stored lock is there for them to read.
    for (CPanel* p : {VisibleRightPanel(), m_pPanelInfo}) {
        if (!p) continue;
        p->EnablePage(nState);
        p->OnChangeStateToUpdate(nState);
    }
}

// Answers FALSE at once while the printer is busy, without asking a panel.
BOOL COrvnView::RefreshAllTabAttention() {
    if (theApp.m_bPrinterBusy) return FALSE;
    bool ok = true;
    for (CPanel* p : {m_pPanelSimple, m_pPanelDetail, m_pPanelMainte})
        if (p && !p->RefreshTabAttention()) ok = false;
    return ok ? TRUE : FALSE;
}

// Passes on only that the busy state changed, without a value; the status panel is left out.
void COrvnView::ForwardBusyChange() {
    for (CPanel* p : {m_pPanelSimple, m_pPanelDetail, m_pPanelMainte})
        if (p) p->OnBusyStateChanged();
}

// The simple panel has its own base class, so it is called apart from the detail and maintenance
// panels, which share CPanelDetail. Panels not yet made are skipped.
void COrvnView::ForwardOnlineState(int nFlag) {
    if (m_pPanelSimple) static_cast<CPanelSimple*>(m_pPanelSimple)->OnOnlineStateChanged(nFlag);
    for (CPanel* p : {m_pPanelDetail, m_pPanelMainte})
        if (p) static_cast<CPanelDetail*>(p)->OnOnlineStateChanged(nFlag);
}

// Reaches hidden panels as well, so they are up to date when SwitchPanel shows them.
void COrvnView::ForwardStatusChangeA() {
    if (m_pPanelSimple) static_cast<CPanelSimple*>(m_pPanelSimple)->OnStatusChangeA();
    for (CPanel* p : {m_pPanelDetail, m_pPanelMainte})
        if (p) static_cast<CPanelDetail*>(p)->OnStatusChangeA();
}

// Same route as the online state: the simple panel, then detail, then maintenance.
void COrvnView::ForwardStatusChangeB() {
    if (m_pPanelSimple) static_cast<CPanelSimple*>(m_pPanelSimple)->OnStatusChangeB();
    for (CPanel* p : {m_pPanelDetail, m_pPanelMainte})
        if (p) static_cast<CPanelDetail*>(p)->OnStatusChangeB();
}

// The casts are unchecked, so the panel members must hold the kinds that CreatePanels assigns.
void COrvnView::ForwardStatusChangeC() {
    if (m_pPanelSimple) static_cast<CPanelSimple*>(m_pPanelSimple)->OnStatusChangeC();
    for (CPanel* p : {m_pPanelDetail, m_pPanelMainte})
        if (p) static_cast<CPanelDetail*>(p)->OnStatusChangeC();
}

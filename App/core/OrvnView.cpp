/*
 * Chooses the panel templates that fit the current printer and passes view state on to the
 * application object. The choice is made once, in OnInitialUpdate, from theApp's model name and
 * capability bits, so both must be set before the view is initialised. The view mode, service mode
 * and operation lock live in theApp, not here, and so outlast the view. A busy printer blocks a
 * change of mode.
 */
#include "core/OrvnView.h"

#include "core/OrvnApp.h"
#include "platform/ui/DC.h"

COrvnView::COrvnView() : CFormView(IDD) {}

COrvnView::~COrvnView()
{
    // Cleared only while it still points here, so that destroying an old view does not unregister
    // a newer one.
    if (theApp.m_pView == this)
        theApp.m_pView = nullptr;
}

PanelChoice COrvnView::ChoosePanels(const std::wstring& strModel, uint32_t dwCapability)
{
    PanelChoice c{};
    bool is2x = strModel == L"VRQKT-4100-2x" || strModel == L"VRQKT-4300-2x";
    if (is2x || strModel == L"VRQKT-4100" || strModel == L"VRQKT-4300") {
        c.family = PanelChoice::XQ;
        c.nInfoTemplate = 11300;
        // Any of the low 24 bits selects the first branch. A 2x model with 0x20000001 gets 10519,
        // but with 0x20000000 alone those bits are zero and it gets 11452.
        c.bSimple2XQ = (dwCapability & 0x00FFFFFFu) != 0;
        if (c.bSimple2XQ)
            c.nSimpleTemplate = (is2x && (dwCapability & 0x20000000u)) ? 10519 : 11460;
        else
            c.nSimpleTemplate = 11452;
        c.bSimpleFirst = true;
    } else if (strModel == L"VRQKT-2200") {
        c.family = PanelChoice::ZW;
        c.nInfoTemplate = 11282;
        c.nSimpleTemplate = 10511;
    } else {
        // Any model name not matched above, an empty one included, ends up here.
        c.family = PanelChoice::GLN;
        c.nInfoTemplate = 11200;
        c.nSimpleTemplate = 11403;
    }
    return c;
}

void COrvnView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    ModifyStyle(0, WS_CLIPCHILDREN);
    if (theApp.m_bIsBackColor)
        m_brushBack.CreateSolidBrush(theApp.m_clrBackColor);
    // Unregistered until the setup is done, so code that goes through theApp.m_pView finds null
    // and not a half-prepared view.
    theApp.m_pView = nullptr;
    // The family's panels are created from these templates, as children of the view: the status
    // panel at (0, 0), the right-hand panels beside it at y = 10.
    m_choice = ChoosePanels(theApp.m_strCurDevice, theApp.m_dwCapability);
    SwitchPanel(theApp.m_nViewMode);
    theApp.m_pView = this;
}

BOOL COrvnView::OnEraseBkgnd(CDC* pDC)
{
    if (!m_brushBack.IsNull() && pDC) {
        // TRUE tells Windows the background is already painted; without a brush the base class
        // does it.
        pDC->FillRect(pDC->GetClipBox(), m_brushBack);
        return TRUE;
    }
    return CFormView::OnEraseBkgnd(pDC);
}

// Accepts modes 0 to 2; on FALSE the stored mode is unchanged.
BOOL COrvnView::SwitchPanel(int nMode)
{
    if (theApp.m_bPrinterBusy)
        return FALSE;
    if (nMode < 0 || nMode > 2)
        return FALSE;
    theApp.m_nViewMode = nMode;
    return TRUE;
}

void COrvnView::EnableServiceMode()
{
    theApp.m_bServiceMode = 1;
}

void COrvnView::UnlockTrafficSignMode()
{
    theApp.TrafficSignModeUnlocked = 1;
}

BOOL COrvnView::NotifyTrafficSignModeChanged()
{
    return TRUE;
}

BOOL COrvnView::QueryLeaveCurrentPanel()
{
    // With no right-hand panel there is no page that could hold unsent edits.
    return TRUE;
}

void COrvnView::SetOperationLock(int nState)
{
    if (nState == theApp.m_bOperationLock)
        return;
    theApp.m_bOperationLock = nState;
}

BOOL COrvnView::RefreshAllTabAttention()
{
    return theApp.m_bPrinterBusy ? FALSE : TRUE;
}

void COrvnView::ForwardBusyChange() {}
void COrvnView::ForwardOnlineState(int) {}
void COrvnView::ForwardStatusChangeA() {}
void COrvnView::ForwardStatusChangeB() {}
void COrvnView::ForwardStatusChangeC() {}

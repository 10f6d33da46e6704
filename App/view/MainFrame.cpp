// The main frame: the window state it saves at close, and the question to the visible panel first.
#include "view/MainFrame.h"

#include "core/OrvnApp.h"
#include "view/OrvnView.h"

void CMainFrame::OnClose() {
    if (theApp.m_bAskBeforeClose) {
        theApp.m_bAskBeforeClose = 0;
        if (theApp.m_pView && theApp.m_pView->QueryLeaveCurrentPanel() != TRUE) return;
    }
    CFrameWnd::OnClose();
}

void CMainFrame::OnDestroy() {
    WINDOWPLACEMENT wp;
    if (GetWindowPlacement(&wp)) {
        if (wp.showCmd == SW_SHOWMINIMIZED) {
            theApp.m_nFrameShow = 1;
        } else if (wp.showCmd == SW_SHOWMAXIMIZED) {
            theApp.m_nFrameShow = 2;
        } else {
            theApp.m_nFrameShow = 0;
            CRect r;
            GetWindowRect(&r);
            theApp.m_rcFrame[0] = r.left;
            theApp.m_rcFrame[1] = r.top;
            theApp.m_rcFrame[2] = r.right;
            theApp.m_rcFrame[3] = r.bottom;
        }
    }
    theApp.m_pView = nullptr;
    CFrameWnd::OnDestroy();
}

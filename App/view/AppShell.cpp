// The application's hooks into the view layer: the windows it creates at start and the dialogs of
// the demonstration start.
#include "view/AppShell.h"

#include "core/OrvnApp.h"
#include "dialogs/DlgDemo.h"
#include "dialogs/DlgDemoColor.h"
#include "view/MainFrame.h"
#include "view/OrvnDoc.h"
#include "view/OrvnView.h"

namespace {

COrvnApp::MainWindows MakeMainWindows() {
    COrvnApp::MainWindows windows;
    windows.pDocument = std::make_unique<COrvnDoc>();
    windows.pFrame = std::make_unique<CMainFrame>();
    windows.pView = std::make_unique<COrvnView>();
    return windows;
}

bool AskDemoModel(int& nModelId, int& nLanguage) {
    CDlgDemo dlg;
    if (dlg.DoModal() != IDOK) return false;
    nModelId = dlg.m_nModelId;
    nLanguage = dlg.m_nLanguage;
    return true;
}

bool AskDemoInk(int nMode, int& nInkId) {
    CDlgDemoColor dlg;
    dlg.m_nMode = nMode;
    if (dlg.DoModal() != IDOK) return false;
    nInkId = dlg.m_nResultId;
    return true;
}

}  // namespace

void ConnectAppShell() {
    COrvnApp::s_pfnMakeMainWindows = &MakeMainWindows;
    COrvnApp::s_pfnAskDemoModel = &AskDemoModel;
    COrvnApp::s_pfnAskDemoInk = &AskDemoInk;
}

#pragma once
// CWinApp: the program's application object and the UI thread. Run() makes the Qt application,
// calls InitInstance, runs the event loop while it returned TRUE (until PostQuitMessage or the main
// window is destroyed) and calls ExitInstance, whose value is the exit code.
#include <functional>
#include <string>

#include "platform/ui/Wnd.h"

class CWinApp {
public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    static CWinApp* Instance();

    int Run(int argc, char** argv);
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // A message posted to the UI thread with PostUiThreadMessage.
    virtual void OnThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    CWnd* m_pMainWnd = nullptr;
    int m_nExitCode = 0;
};

// The folder of the running program, with a trailing '/'.
std::string GetProgramFolder();

// Makes the Qt application object when none exists (tools and tests); headless runs use the
// offscreen platform when no display is set. Safe to call more than once.
void UiEnsureApplication();
bool UiIsUiThread();
// Ends the event loop (or the innermost modal loop's owner loop) with the code.
void PostQuitMessage(int nExitCode);

// From any thread: runs fn on the UI thread later (dropped when the program is ending).
void UiPost(std::function<void()> fn);
// From any thread: a thread message for CWinApp::OnThreadMessage (or the handler set below).
BOOL PostUiThreadMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// For programs and tests without a CWinApp.
void SetUiThreadMessageHandler(std::function<void(UINT, WPARAM, LPARAM)> handler);

// Calls fn on the UI thread whenever the descriptor is readable; returns a watch id (>0) or 0.
int UiWatchDescriptor(int fd, std::function<void()> fn);
void UiUnwatchDescriptor(int watchId);

// Processes UI events until pred() is true or timeoutMs have passed; returns pred()'s last value.
// For tests and tools; every wait has a bound.
bool UiPumpUntil(const std::function<bool()>& pred, int timeoutMs);
// Processes the events that are pending now.
void UiPumpEvents();

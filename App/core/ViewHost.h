// What the panels and dialogs ask of the main view: switching the right-hand panel, the operation lock,
// the service and traffic-sign modes, and relaying printer state to the panels. The view implements it;
// the application holds the running one (null while there is no view).
#pragma once

#include "platform/ui/WinTypes.h"

class IViewHost {
public:
    virtual ~IViewHost() = default;
    // nMode: 0 simple, 1 detail, 2 maintenance panel.
    virtual BOOL SwitchPanel(int nMode) = 0;
    virtual void EnableServiceMode() = 0;
    // Sizes the main window to the status panel and the shown panel beside it, where it stands.
    virtual void FitFrame() = 0;
    virtual void UnlockTrafficSignMode() = 0;
    virtual BOOL NotifyTrafficSignModeChanged() = 0;
    // Asks the visible right-hand panel whether its page may be left.
    virtual BOOL QueryLeaveCurrentPanel() = 0;
    virtual void SetOperationLock(int nState) = 0;
    virtual BOOL RefreshAllTabAttention() = 0;
    // Brings the visible right-hand panel's current page up to date.
    virtual void UpdateVisiblePage() = 0;
    virtual void ForwardBusyChange() = 0;
    virtual void ForwardOnlineState(int nFlag) = 0;
    virtual void ForwardStatusChangeA() = 0;
    virtual void ForwardStatusChangeB() = 0;
    virtual void ForwardStatusChangeC() = 0;

protected:
    IViewHost() = default;
    IViewHost(const IViewHost&) = default;
    IViewHost& operator=(const IViewHost&) = default;
};

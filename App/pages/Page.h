// Base of every page the tabbed panels host: a modeless child dialog made from its template as a
// child of the panel's tab strip. The base answers as a page without printer data; the page classes
// of the maintenance, service and test-print areas override what they need.
#pragma once

#include "platform/ui/Dialog.h"

class IPageHost;

class CPage : public CDialog {
public:
    CPage() = default;

    // Creates the window from the template; a template that is not among the resources yet gives an
    // empty page of the same size as the other pages, so its tab still works.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd) override;

    virtual void SetOwnerPanel(IPageHost* pPanel) { m_pOwnerPanel = pPanel; }
    virtual bool IsModified() { return false; }
    virtual void UpdateSetButton() {}
    virtual void RefreshPage() {}
    virtual void EnableControls(BOOL /*bEnable*/) {}
    virtual void OnBusyStateChanged() {}
    virtual bool RefreshState() { return true; }
    virtual bool NeedsAttention() { return false; }
    void NotifyPanel();

    // What the panels relay to the maintenance, media, heater, sensor and actuator pages; the page
    // classes that care override them.
    virtual void OnOnlineStateChanged(int /*bOnline*/) {}
    virtual void OnStatusChangeA() {}
    virtual void OnStatusChangeB() {}
    virtual void OnStatusChangeC() {}
    virtual void OnTrafficSignModeChanged() {}

    IPageHost* GetOwnerPanel() const { return m_pOwnerPanel; }
    // The template the page was asked to show (also when it fell back to the empty page).
    UINT GetRequestedTemplate() const { return m_nRequestedTemplate; }

protected:
    void OnOK() override {}
    void OnCancel() override {}

private:
    IPageHost* m_pOwnerPanel = nullptr;
    UINT m_nRequestedTemplate = 0;
};

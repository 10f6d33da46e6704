// Base of the modeless dialogs that own themselves: made from a stored template, deleted once their
// window is gone, so the owner keeps its pointer only until it destroys the window.
#pragma once

#include "platform/ui/Dialog.h"

class CDlgModeless : public CDialog {
public:
    CDlgModeless(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
    virtual BOOL Create(CWnd* pParent);
    using CDialog::Create;

protected:
    void PostNcDestroy() override { delete this; }
    void OnOK() override {}
    void OnCancel() override {}
};

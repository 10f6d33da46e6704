// Base of the modeless dialogs that own themselves: made from a stored template, deleted once their
// window is gone, so the owner keeps its pointer only until it destroys the window. Enter and Esc do
// nothing: such a window is closed by its owner, not by a key.
#pragma once

#include "platform/ui/Dialog.h"

class CDlgModeless : public CDialog {
public:
    CDlgModeless(UINT nIDTemplate, CWnd* pParent)
        : CDialog(nIDTemplate, pParent), m_nTemplateId(static_cast<int>(nIDTemplate)) {}
    // Stores the parent and creates the window from the stored template.
    virtual BOOL Create(CWnd* pParent);
    using CDialog::Create;

    int m_nTemplateId;

protected:
    void PostNcDestroy() override { delete this; }
    void OnOK() override {}
    void OnCancel() override {}
};

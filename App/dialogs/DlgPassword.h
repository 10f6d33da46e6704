// The service-mode password prompt (template 11021): a masked edit; after OK m_strPassword holds
// exactly what was typed. It compares nothing itself: the caller does.
#pragma once

#include <string>

#include "controls/MyButton.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

class CDlgPassword : public CDialog {
public:
    static constexpr UINT IDD = IDD_PASSWORD;
    explicit CDlgPassword(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}

    std::wstring m_strPassword;

protected:
    // The text goes into the edit when the dialog opens and comes back on OK only.
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
};

// The service-mode password prompt (template 11021): a masked edit; after OK m_strPassword holds
// exactly what was typed. It compares nothing itself.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

class CDlgPassword : public CDialog {
public:
    static constexpr UINT IDD = 11021;
    explicit CDlgPassword(CWnd* pParent = nullptr) : CDialog(IDD, pParent) {}

    std::wstring m_strPassword;

protected:
    void OnOK() override;
};

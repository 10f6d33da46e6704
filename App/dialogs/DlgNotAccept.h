// The notice that the chosen printer model is not served by the installed program parts.
#pragma once

#include "controls/MyStatic.h"
#include "platform/ui/Dialog.h"

class CDlgNotAccept : public CDialog {
public:
    static constexpr int kText = 11190;

    explicit CDlgNotAccept(CWnd* pParent = nullptr);

    int m_nMessageId = 16031;

protected:
    BOOL OnInitDialog() override;

private:
    CMyStatic m_staticText;
};

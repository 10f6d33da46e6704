// The notice that the chosen printer model is not served by the installed program parts.
#pragma once

#include "controls/MyStatic.h"
#include "platform/ui/Dialog.h"
#include "res/firststart_ids.h"

class CDlgNotAccept : public CDialog {
public:
    static constexpr int kText = IDC_NOT_ACCEPT_TEXT;

    explicit CDlgNotAccept(CWnd* pParent = nullptr);

    int m_nMessageId = IDS_MODEL_NOT_SUPPORTED;

protected:
    BOOL OnInitDialog() override;

private:
    CMyStatic m_staticText;
};

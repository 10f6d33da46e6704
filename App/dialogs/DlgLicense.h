// The licence notice of the JSON library the web mail client uses, shown as plain text.
#pragma once

#include <string>

#include "controls/MyStatic.h"
#include "platform/ui/Dialog.h"
#include "res/license_ids.h"

// The notice as the library distributes it.
extern const std::string g_strLicenseText;

class CDlgLicense : public CDialog {
public:
    static constexpr int kText = IDC_LICENSE_TEXT;

    explicit CDlgLicense(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    CMyStatic m_staticText;
};

// The licence notices of the libraries the program ships with, in a scrolling text; OK closes it.
#pragma once

#include <string>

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
};

// The GLN family's printing window (template 11025), shown while the printer prints.
#pragma once

#include <vector>

#include "view/DlgModeless.h"

class CDlgPrinting_Rev0 : public CDlgModeless {
public:
    static constexpr UINT IDD = 11025;
    explicit CDlgPrinting_Rev0(CWnd* pParent = nullptr) : CDlgModeless(IDD, pParent) {}
};

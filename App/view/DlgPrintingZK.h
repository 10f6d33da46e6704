// The ZW family's printing window (template 17052), shown while the printer prints.
#pragma once

#include <vector>

#include "view/DlgModeless.h"

class CDlgPrintingZK : public CDlgModeless {
public:
    static constexpr UINT IDD = 17052;
    explicit CDlgPrintingZK(CWnd* pParent = nullptr) : CDlgModeless(IDD, pParent) {}

    // The pictures the window cycles through; answers FALSE for an empty list.
    BOOL SetImages(const int* pIds, int nCount);
    const std::vector<int>& GetImages() const { return m_vImages; }

private:
    std::vector<int> m_vImages;
};

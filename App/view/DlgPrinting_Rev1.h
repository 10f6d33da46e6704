// The XQ family's printing window (template 11026), shown while the printer prints.
#pragma once

#include <vector>

#include "view/DlgModeless.h"

class CDlgPrinting_Rev1 : public CDlgModeless {
public:
    static constexpr UINT IDD = 11026;
    explicit CDlgPrinting_Rev1(CWnd* pParent = nullptr) : CDlgModeless(IDD, pParent) {}

    // Picture sequence 0 (printing) or 1 (printing with maintenance advice).
    void SetState(int nState) { m_nState = nState; }
    int GetState() const { return m_nState; }

private:
    int m_nState = 0;
};

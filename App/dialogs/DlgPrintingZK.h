// The ZW family's printing window (template 17052): the pictures the status panel chose from the
// printer's state, one every three seconds on black. A self-owning modeless dialog.
#pragma once

#include <vector>

#include "controls/BmpToggleStatic.h"
#include "dialogs/DlgModeless.h"
#include "res/named_ids.h"

class CDlgPrintingZK : public CDlgModeless {
public:
    static constexpr UINT IDD = IDD_PRINTING_ZK;
    explicit CDlgPrintingZK(CWnd* pParent = nullptr) : CDlgModeless(IDD, pParent) {}

    // Runs the listed pictures (at most 10) round and round; FALSE for an empty list or no window.
    virtual BOOL SetAnimation(const int* pIds, int nCount);
    const std::vector<int>& GetAnimation() const { return m_vFrames; }

    CBmpToggleStatic m_picture;

protected:
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;

private:
    std::vector<int> m_vFrames;
};

// Free choice of the XQ heads: ALL and eight colour boxes, all ticked at start.
#pragma once

#include "dialogs/DlgColorSelect.h"

class CDlgColorSelectXQ : public CDlgColorSelect {
public:
    CDlgColorSelectXQ();

    void OnBnClickedChkAll();
    void OnBnClickedChkColor(int nID);
    void UpdateOkButton();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    CMyCheck m_chkAll;
    std::array<CMyCheck, 8> m_chkColor;  // in bit order K, C, M, Y, Lc, Lm, Gy, Lg
    std::array<CColorSwatch, 8> m_swatch;
};

// Confirmation that every XQ head is cleaned: the eight boxes ticked and locked; the template's
// text says why the heads cannot be chosen.
#pragma once

#include "dialogs/DlgColorSelect.h"

class CDlgColorAllXQ : public CDlgColorSelect {
public:
    CDlgColorAllXQ();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    std::array<CMyCheck, 8> m_chkColor;
    std::array<CColorSwatch, 8> m_swatch;
};

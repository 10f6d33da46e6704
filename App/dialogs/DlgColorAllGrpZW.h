// Confirmation that every ZW head group is cleaned: the three group boxes ticked and locked.
#pragma once

#include "dialogs/DlgColorSelect.h"

class CDlgColorAllGrpZW : public CDlgColorSelect {
public:
    CDlgColorAllGrpZW();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    std::array<CMyCheck, 3> m_chkGroup;
    std::array<CColorSwatch, 7> m_swatch;
};

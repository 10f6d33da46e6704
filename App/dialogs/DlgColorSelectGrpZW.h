// Choice of the ZW head groups for a cleaning: Lc+Lm, C+Y+K and M (with Gy on seven-ink printers).
#pragma once

#include "dialogs/DlgColorSelect.h"

namespace colorsel {
inline constexpr int kGroupLight = 11197;  // Lc, Lm
inline constexpr int kGroupCYK = 11198;    // C, Y, K
inline constexpr int kGroupM = 11199;      // M, and Gy with seven inks
inline constexpr UINT kGroupBoxes[3] = {11197, 11198, 11199};
// The mask of the ticked groups.
int GroupMaskZW(bool bLight, bool bCYK, bool bM, int nColorCount);
}  // namespace colorsel

class CDlgColorSelectGrpZW : public CDlgColorSelect {
public:
    CDlgColorSelectGrpZW();

    void OnBnClickedChkAll();
    void OnBnClickedChkGroup();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    CMyCheck m_chkAll;
    std::array<CMyCheck, 3> m_chkGroup;
    std::array<CColorSwatch, 7> m_swatch;
};

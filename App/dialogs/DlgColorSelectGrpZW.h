// Choice of the ZW head groups for a cleaning: Lc+Lm, C+Y+K and M (with Gy on seven-ink printers).
#pragma once

#include "dialogs/DlgColorSelect.h"
#include "res/named_ids.h"

namespace colorsel {
inline constexpr int kGroupLight = IDC_GROUP_LIGHT;  // Lc, Lm
inline constexpr int kGroupCYK = IDC_GROUP_CYK;      // C, Y, K
inline constexpr int kGroupM = IDC_GROUP_M;          // M, and Gy with seven inks
inline constexpr UINT kGroupBoxes[3] = {IDC_GROUP_LIGHT, IDC_GROUP_CYK, IDC_GROUP_M};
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

// The up-down partner of CIntegerEditAllowInvalidVal: one extra step below the minimum stands for
// the unset value ("*" in the edit, the edit's invalid value from GetPos).
#pragma once

#include "controls/MySpin.h"

class CIntegerSpinAllowInvalidVal : public CMySpin {
public:
    using CMySpin::Attach;
    void SetPos(int nPos) override;
    int GetPos() override;
    // Binds; range (minimum - 1 .. maximum), position; the buddy edit takes the limits and shows
    // the value; enables.
    BOOL Attach(CWnd* pParent, UINT nID, int nMin, int nMax, int nValue, BOOL bEnable) override;

protected:
    BOOL OnReflectNotify(NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    int m_nLower = 0;
    int m_nMax = 0;
};

// The up-down partner of CIntegerEdit: a 32-bit range whose limits it hands to its buddy edit, which
// always shows its position.
#pragma once

#include "controls/MySpin.h"

class CIntegerSpin : public CMySpin {
public:
    using CMySpin::Attach;
    // Binds, sets the range and the position, gives the buddy CIntegerEdit the limits, enables.
    BOOL Attach(CWnd* pParent, UINT nID, int nMin, int nMax, int nValue, BOOL bEnable) override;

protected:
    BOOL OnReflectNotify(NMHDR* pNMHDR, LRESULT* pResult) override;

private:
    int m_nMin = 0;
    int m_nMax = 0;
};

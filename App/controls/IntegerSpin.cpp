#include "controls/IntegerSpin.h"

#include "controls/IntegerEdit.h"

BOOL CIntegerSpin::Attach(CWnd* pParent, UINT nID, int nMin, int nMax, int nValue, BOOL bEnable) {
    if (!BindSpin(pParent, nID)) return FALSE;
    // The buddy edit always shows the position, whatever style the template gave the spin: a value
    // set by the program must reach the edit that is read and sent.
    ModifyStyle(0, UDS_SETBUDDYINT);
    m_nMin = nMin;
    m_nMax = nMax;
    SetRange32(nMin, nMax);
    SetPos32(nValue);
    if (auto* edit = dynamic_cast<CIntegerEdit*>(GetBuddy())) edit->SetLimits(nMin, nMax);
    EnableWindow(bEnable);
    return TRUE;
}

BOOL CIntegerSpin::OnReflectNotify(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pNMHDR->code != UDN_DELTAPOS) return CMySpin::OnReflectNotify(pNMHDR, pResult);
    auto* ud = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    // A value typed below the minimum: the arrow goes to the minimum.
    if (ud->iPos < m_nMin) ud->iDelta = m_nMin - ud->iPos;
    *pResult = 0;
    return TRUE;
}

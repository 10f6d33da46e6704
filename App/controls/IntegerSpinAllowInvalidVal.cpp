/*
 * Runs a spin whose range starts one step below the real minimum and keeps the edit before it
 * showing either the number or the marker. Attach hands the widened limits to the edit; afterwards
 * SetPos and the arrow handler both push each new value through the edit's SetInt.
 */
#include "controls/IntegerSpinAllowInvalidVal.h"

#include "controls/IntegerEditAllowInvalidVal.h"

void CIntegerSpinAllowInvalidVal::SetPos(int nPos) {
    if (!GetSafeHwnd()) return;
    SetPos32(nPos);
    // The position is read back, so the edit shows the value after the control has held it to its
    // range.
    if (auto* edit = dynamic_cast<CIntegerEditAllowInvalidVal*>(GetWindow(GW_HWNDPREV)))
        edit->SetInt(GetPos32());
    Invalidate(TRUE);
}

int CIntegerSpinAllowInvalidVal::GetPos() {
    if (!GetSafeHwnd()) return 0;
    const int pos = GetPos32();
    if (pos <= m_nLower) {
        if (auto* edit = dynamic_cast<CIntegerEditAllowInvalidVal*>(GetWindow(GW_HWNDPREV)))
            return edit->GetInvalidValue();
    }
    return pos;
}

BOOL CIntegerSpinAllowInvalidVal::Attach(CWnd* pParent, UINT nID, int nMin, int nMax, int nValue,
                                         BOOL bEnable) {
    if (!BindSpin(pParent, nID)) return FALSE;
    m_nLower = nMin - 1;
    m_nMax = nMax;
    SetRange32(m_nLower, nMax);
    SetPos32(nValue);
    if (auto* edit = dynamic_cast<CIntegerEditAllowInvalidVal*>(GetBuddy())) {
        // The limits go first because SetInt compares the value with the lower one to choose
        // between number and marker.
        edit->SetLimits(m_nLower, nMax);
        edit->SetInt(GetPos32());
    }
    EnableWindow(bEnable);
    return TRUE;
}

BOOL CIntegerSpinAllowInvalidVal::OnReflectNotify(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pNMHDR->code != UDN_DELTAPOS) return CMySpin::OnReflectNotify(pNMHDR, pResult);
    auto* ud = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    // The sum is formed in 64 bits so it cannot overflow. In a range of 0 to 99, position 98 with
    // a step of 5 gives 103, is cut to 99, and leaves a step of 1.
    long long next = static_cast<long long>(ud->iPos) + ud->iDelta;
    if (next < m_nLower) next = m_nLower;
    if (next > m_nMax) next = m_nMax;
    ud->iDelta = static_cast<int>(next - ud->iPos);
    // The control moves only after this handler returns, so the edit is given the coming value,
    // not the current position.
    if (auto* edit = dynamic_cast<CIntegerEditAllowInvalidVal*>(GetWindow(GW_HWNDPREV)))
        edit->SetInt(static_cast<int>(next));
    Invalidate(TRUE);
    *pResult = 0;
    return TRUE;
}

/*
 * Binds an up-down control and sets its range, position and enable state in that order. The range
 * comes first because the control holds a new position to the range it has at that moment. The
 * Attach overloads set a 16-bit range, Attach32 a full one.
 */
#include "controls/MySpin.h"

#include <cstdint>

BOOL CMySpin::BindSpin(CWnd* pParent, UINT nID) {
    if (!pParent || GetSafeHwnd()) return FALSE;
    return SubclassDlgItemOfClass(nID, pParent, "msctls_updown32");
}

void CMySpin::SetRange16(int nLower, int nUpper) {
    // Only the low 16 bits of a limit survive, read as signed: 32767 stays, 40000 becomes -25536.
    // Wider ranges go through Attach32.
    SetRange(static_cast<short>(static_cast<std::int16_t>(nLower & 0xFFFF)),
             static_cast<short>(static_cast<std::int16_t>(nUpper & 0xFFFF)));
}

BOOL CMySpin::Attach(CWnd* pParent, UINT nID, int nLower, int nUpper, int nPos, BOOL bEnable) {
    if (!BindSpin(pParent, nID)) return FALSE;
    SetRange16(nLower, nUpper);
    SetPos32(nPos);
    EnableWindow(bEnable);
    return TRUE;
}

BOOL CMySpin::Attach(CWnd* pParent, UINT nID, int nLower, int nUpper, int nPos) {
    if (!BindSpin(pParent, nID)) return FALSE;
    SetRange16(nLower, nUpper);
    SetPos32(nPos);
    return TRUE;
}

BOOL CMySpin::Attach(CWnd* pParent, UINT nID, int nLower, int nUpper) {
    if (!BindSpin(pParent, nID)) return FALSE;
    SetRange16(nLower, nUpper);
    return TRUE;
}

BOOL CMySpin::Attach(CWnd* pParent, UINT nID) { return BindSpin(pParent, nID); }

BOOL CMySpin::Attach32(CWnd* pParent, UINT nID, int nMin, int nMax, int nPos) {
    if (!BindSpin(pParent, nID)) return FALSE;
    SetRange32(nMin, nMax);
    SetPos32(nPos);
    return TRUE;
}

void CMySpin::SetPos(int nPos) {
    if (!GetSafeHwnd()) return;
    SetPos32(nPos);
    Invalidate(TRUE);
}

int CMySpin::GetPos() {
    // Without a window the result is 0, which is also a valid position.
    if (!GetSafeHwnd()) return 0;
    return GetPos32();
}

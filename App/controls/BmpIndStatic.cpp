/*
 * Switches a bitmap static between two pictures, steady or blinking. SetBitmaps only stores the
 * ids and the period. SetState stops a running timer, then shows one picture through
 * CBmpStatic::SetBitmap or starts blinking, where OnTimer calls Toggle at each tick.
 */
#include "controls/BmpIndStatic.h"

BOOL CBmpIndStatic::Attach(CWnd* pParent, UINT nID, int nOnId, int nOffId, UINT nPeriodMs) {
    if (!BindBitmapStatic(pParent, nID)) return FALSE;
    return SetBitmaps(nOnId, nOffId, nPeriodMs);
}

BOOL CBmpIndStatic::SetBitmaps(int nOnId, int nOffId, UINT nPeriodMs) {
    if (nOnId < 0 || nOffId < 0) return FALSE;
    m_nOnId = nOnId;
    m_nOffId = nOffId;
    m_nPeriod = nPeriodMs;
    return TRUE;
}

void CBmpIndStatic::StopTimer() {
    if (m_nTimer != 0 && KillTimer(m_nTimer)) m_nTimer = 0;
}

BOOL CBmpIndStatic::Toggle() { return CBmpStatic::SetBitmap(GetBitmapId() == m_nOffId ? m_nOnId : m_nOffId); }

BOOL CBmpIndStatic::SetState(int nState) {
    // Asking again for the current state changes nothing, so a running blink keeps its rhythm.
    if (nState == m_nState) return TRUE;
    StopTimer();
    if (nState == 0 || nState == 1) {
        const BOOL shown = CBmpStatic::SetBitmap(nState == 1 ? m_nOnId : m_nOffId);
        // Stored only after the picture was shown, so the same request can be repeated after a
        // failed load.
        if (shown) m_nState = nState;
        return shown;
    }
    if (nState == 2) {
        // The first change happens at once instead of one period later.
        if (!Toggle()) return FALSE;
        m_nTimer = SetTimer(1, m_nPeriod);
        if (m_nTimer == 0) return FALSE;
        m_nState = 2;
        return TRUE;
    }
    return FALSE;
}

void CBmpIndStatic::OnTimer(UINT_PTR /*nIDEvent*/) {
    if (m_nState == 2) Toggle();
}

void CBmpIndStatic::OnDestroy() {
    if (m_nTimer != 0) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    // The picture goes with the window: bound again, the lamp shows its next state, even the same one.
    m_nState = -1;
    CBmpStatic::OnDestroy();
}

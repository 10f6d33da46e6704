/*
 * Shows text in one of two colour pairs, steady or alternating. m_nPhase is the index of the pair
 * in use, and ShowPhase copies that pair into the colours m_clrText and m_clrBack and invalidates
 * the control. SetBlinkState either fixes the phase or starts a timer, whose ticks flip it in
 * OnTimer.
 */
#include "controls/BlinkStatic.h"

BOOL CBlinkStatic::Attach(CWnd* pParent, UINT nID, UINT nPeriodMs, COLORREF clrText1, COLORREF clrBack1,
                          COLORREF clrText2, COLORREF clrBack2) {
    if (!CColorStatic::Attach(pParent, nID, clrText1, clrBack1)) return FALSE;
    m_clrPairText[0] = clrText1;
    m_clrPairBack[0] = clrBack1;
    m_clrPairText[1] = clrText2;
    m_clrPairBack[1] = clrBack2;
    m_nPeriod = nPeriodMs;
    return TRUE;
}

void CBlinkStatic::ShowPhase() {
    if (m_nPhase != 0 && m_nPhase != 1) return;
    m_clrText = m_clrPairText[m_nPhase];
    m_clrBack = m_clrPairBack[m_nPhase];
    Invalidate(TRUE);
}

void CBlinkStatic::SetBlinkColors(COLORREF clrText1, COLORREF clrBack1, COLORREF clrText2,
                                  COLORREF clrBack2) {
    m_clrPairText[0] = clrText1;
    m_clrPairBack[0] = clrBack1;
    m_clrPairText[1] = clrText2;
    m_clrPairBack[1] = clrBack2;
    ShowPhase();
}

BOOL CBlinkStatic::SetBlinkState(int nState) {
    if (nState == m_nState) return FALSE;
    if (m_nTimer != 0 && KillTimer(m_nTimer)) m_nTimer = 0;
    if (nState == 0) {
        m_nPhase = 1;
    } else if (nState == 1) {
        m_nPhase = 0;
    } else if (nState == 2) {
        // Blinking goes on from the phase last set, so the first change of colours comes one
        // period later.
        m_nTimer = SetTimer(1, m_nPeriod);
        if (m_nTimer == 0) return FALSE;
    }
    m_nState = nState;
    ShowPhase();
    return TRUE;
}

void CBlinkStatic::OnTimer(UINT_PTR /*nIDEvent*/) {
    if (m_nState != 2 || (m_nPhase != 0 && m_nPhase != 1)) return;
    // 1 - phase turns 0 into 1 and 1 into 0.
    m_nPhase = 1 - m_nPhase;
    ShowPhase();
}

void CBlinkStatic::OnDestroy() {
    if (m_nTimer != 0) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    CColorStatic::OnDestroy();
}

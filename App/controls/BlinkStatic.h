// A colour static that shows colour pair 0 (state 1), colour pair 1 (state 0) or alternates between
// them on its timer 1 (state 2): status words that flash.
#pragma once

#include "controls/ColorStatic.h"

class CBlinkStatic : public CColorStatic {
public:
    using CColorStatic::Attach;
    virtual BOOL Attach(CWnd* pParent, UINT nID, UINT nPeriodMs, COLORREF clrText1, COLORREF clrBack1,
                        COLORREF clrText2, COLORREF clrBack2);
    virtual void SetBlinkColors(COLORREF clrText1, COLORREF clrBack1, COLORREF clrText2, COLORREF clrBack2);
    // FALSE when the state is the current one, or when state 2 cannot start its timer.
    virtual BOOL SetBlinkState(int nState);

    int GetBlinkState() const { return m_nState; }
    int GetPhase() const { return m_nPhase; }

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    int m_nState = -1;
    COLORREF m_clrPairText[2] = {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNTEXT)};
    COLORREF m_clrPairBack[2] = {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)};
    int m_nPhase = 0;
    UINT m_nPeriod = 0;
    UINT_PTR m_nTimer = 0;

    void ShowPhase();
};

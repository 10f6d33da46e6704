// An indicator lamp: an on and an off picture, shown steady (1 on, 0 off) or alternating once per
// period on timer 1 (2). Nothing is shown before the first SetState.
#pragma once

#include "controls/BmpStatic.h"

class CBmpIndStatic : public CBmpStatic {
public:
    using CBmpStatic::Attach;
    // Binds as a bitmap static and stores the pictures; shows nothing yet.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nOnId, int nOffId, UINT nPeriodMs);
    // FALSE when either id is negative; no repaint.
    virtual BOOL SetBitmaps(int nOnId, int nOffId, UINT nPeriodMs);
    virtual BOOL SetState(int nState);
    virtual int GetState() const { return m_nState; }

    bool IsBlinking() const { return m_nTimer != 0; }

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    int m_nState = -1;
    int m_nOnId = 0;
    int m_nOffId = 0;
    UINT m_nPeriod = 0;
    UINT_PTR m_nTimer = 0;

    void StopTimer();
    // Shows the off picture, or the on picture while the off one is shown.
    BOOL Toggle();
};

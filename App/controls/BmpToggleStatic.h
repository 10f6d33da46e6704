// A picture sequence (the animation of the printing dialogs): two sequences of at most 10 bitmap
// ids; SetState runs one of them, a picture per period on timer 1, round and round.
#pragma once

#include "controls/BmpStatic.h"

class CBmpToggleStatic : public CBmpStatic {
public:
    static constexpr int kMaxFrames = 10;

    using CBmpStatic::Attach;
    virtual BOOL Attach(CWnd* pParent, UINT nID, const int* pSeq0, const int* pSeq1, int nCount0, int nCount1,
                        UINT nPeriodMs);
    // Copies the first count ids of each sequence (counts cut to 0..10).
    virtual BOOL SetSequences(const int* pSeq0, const int* pSeq1, int nCount0, int nCount1, UINT nPeriodMs);
    // 1 runs sequence 1, any other value sequence 0; a call with the current state restarts it.
    virtual BOOL SetState(int nState);
    virtual int GetState() const { return m_nState; }

    int GetFrameIndex() const { return m_nFrame; }

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    int m_nState = 0;
    int m_nFrame = 0;
    int m_nCount0 = 0;
    int m_nCount1 = 0;
    UINT m_nPeriod = 0;
    UINT_PTR m_nTimer = 0;
    int m_aSeq0[kMaxFrames] = {};
    int m_aSeq1[kMaxFrames] = {};
    int m_aCurrent[kMaxFrames] = {};
    int m_nCurrentCount = 0;
};

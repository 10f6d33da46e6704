/*
 * Plays one of two lists of bitmap ids as an animation. SetSequences copies the caller's ids into
 * fixed arrays, so the caller need not keep them. SetState copies the chosen list to m_aCurrent,
 * shows its first picture and starts the timer; OnTimer then shows the picture at m_nFrame and
 * moves the index on.
 */
#include "controls/BmpToggleStatic.h"

#include <algorithm>

namespace {

int ClampCount(int n) { return std::clamp(n, 0, CBmpToggleStatic::kMaxFrames); }

}  // namespace

BOOL CBmpToggleStatic::Attach(CWnd* pParent, UINT nID, const int* pSeq0, const int* pSeq1, int nCount0,
                              int nCount1, UINT nPeriodMs) {
    if (!BindBitmapStatic(pParent, nID)) return FALSE;
    return SetSequences(pSeq0, pSeq1, nCount0, nCount1, nPeriodMs);
}

BOOL CBmpToggleStatic::SetSequences(const int* pSeq0, const int* pSeq1, int nCount0, int nCount1,
                                    UINT nPeriodMs) {
    // A count past the array, or a missing list, never reads outside the caller's ids.
    m_nCount0 = pSeq0 ? ClampCount(nCount0) : 0;
    m_nCount1 = pSeq1 ? ClampCount(nCount1) : 0;
    std::fill(std::begin(m_aSeq0), std::end(m_aSeq0), 0);
    std::fill(std::begin(m_aSeq1), std::end(m_aSeq1), 0);
    if (m_nCount0 > 0) std::copy(pSeq0, pSeq0 + m_nCount0, m_aSeq0);
    if (m_nCount1 > 0) std::copy(pSeq1, pSeq1 + m_nCount1, m_aSeq1);
    // The new lists and period take effect at the next SetState; until then a running animation
    // goes on with its own copy in m_aCurrent.
    m_nPeriod = nPeriodMs;
    return TRUE;
}

BOOL CBmpToggleStatic::SetState(int nState) {
    if (m_nTimer != 0 && KillTimer(m_nTimer)) m_nTimer = 0;
    const int* seq = nState == 1 ? m_aSeq1 : m_aSeq0;
    std::copy(seq, seq + kMaxFrames, m_aCurrent);
    m_nCurrentCount = nState == 1 ? m_nCount1 : m_nCount0;
    bool shown = false;
    BOOL picture = FALSE;
    if (m_aCurrent[0] != 0) {
        picture = CBmpStatic::SetBitmap(m_aCurrent[0]);
        shown = true;
    }
    m_nTimer = SetTimer(1, m_nPeriod);
    BOOL result = TRUE;
    if (m_nTimer == 0) {
        // Without a timer the call fails only if there was no first picture to show; otherwise its
        // result is whether that still picture loaded.
        if (!shown) return FALSE;
        result = picture;
    }
    // Picture 0 is already shown, so the first tick goes on with index 1. With three ids the ticks
    // show 1, 2, 0, 1 and so on.
    m_nFrame = 1;
    m_nState = nState;
    return result;
}

void CBmpToggleStatic::OnTimer(UINT_PTR /*nIDEvent*/) {
    // A sequence of 0 or 1 pictures: the frame index wraps with ">=" and never leaves the array.
    if (m_nFrame < 0 || m_nFrame >= kMaxFrames) m_nFrame = 0;
    CBmpStatic::SetBitmap(m_aCurrent[m_nFrame]);
    ++m_nFrame;
    if (m_nFrame >= m_nCurrentCount || m_nFrame >= kMaxFrames) m_nFrame = 0;
}

void CBmpToggleStatic::OnDestroy() {
    if (m_nTimer != 0) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    CBmpStatic::OnDestroy();
}

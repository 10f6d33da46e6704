// The tab strip of the main window's panels: draws its tabs itself (image and caption, centred)
// and fills the tabs whose pages want attention with red-orange every other second. The selected
// tab is never filled.
#pragma once

#include <cstdint>

#include "controls/MyTabCtrl.h"

class CBlinkTabCtrl : public CMyTabCtrl {
public:
    static constexpr COLORREF kAttentionColor = RGB(255, 99, 71);
    static constexpr UINT kBlinkPeriodMs = 1000;

    // For 0 <= nTab < the tab count: sets or clears its attention bit, then UpdateBlinking.
    virtual void SetTabAttention(int nTab, bool bOn);
    // Starts the blink timer when the mask became non-zero, stops it when it became zero.
    virtual void UpdateBlinking();
    // Draws one tab: the themed item when bThemed, the attention fill, the image and the caption.
    virtual void DrawTab(bool bThemed, CDC* pDC, int nTab);

    uint32_t GetAttentionMask() const { return m_dwAttention; }
    bool GetBlinkPhase() const { return m_bBlinkPhase; }
    bool IsBlinking() const { return m_nBlinkTimer != 0; }
    // The theme part the selected tab uses: both edges, left edge, right edge or plain.
    int SelectedTabPart(int nTab) const;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void OnPaint(CDC* pDC) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    UINT_PTR m_nBlinkTimer = 0;
    bool m_bBlinkPhase = true;
    uint32_t m_dwAttention = 0;
};

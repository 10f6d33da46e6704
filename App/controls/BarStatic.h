// A level bar: a percentage filled top-down (1), left-to-right (2), right-to-left (3) or bottom-up
// (any other direction), with rounded corners and a frame.
#pragma once

#include "controls/MyStatic.h"

class CBarStatic : public CMyStatic {
public:
    using CMyStatic::Attach;
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrBar, COLORREF clrBack, bool bFramed,
                        bool bRounded);
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrBar);
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrBar, COLORREF clrBack);
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrBar, COLORREF clrBack, COLORREF clrFrame);
    virtual void SetBarColor(COLORREF clrBar);
    virtual void SetColors(COLORREF clrBar, COLORREF clrBack);
    virtual void SetColors(COLORREF clrBar, COLORREF clrBack, COLORREF clrFrame);
    // Clamps the percent to 0..100, stores it with the direction and repaints.
    virtual void SetLevel(int nPercent, int nDirection);
    virtual int GetLevel() const { return m_nLevel; }

    // The filled part of a W x H bar at nPercent in a direction.
    static CRect FilledRect(int nWidth, int nHeight, int nPercent, int nDirection);
    // Draws the bar into a context of W x H, panel background outside the rounded shape.
    void Render(CDC* pDC, int nWidth, int nHeight) const;

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

private:
    int m_nDirection = 0;
    COLORREF m_clrBar = GetSysColor(COLOR_BTNTEXT);
    COLORREF m_clrBack = GetSysColor(COLOR_BTNFACE);
    COLORREF m_clrFrame = RGB(73, 73, 73);
    int m_nLevel = 0;
    bool m_bRounded = true;
    bool m_bFramed = true;

    BOOL BindOwnerDraw(CWnd* pParent, UINT nID);
};

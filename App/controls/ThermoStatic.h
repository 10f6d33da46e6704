// A value on a horizontal scale: an 11-pixel pointer between the minimum and the maximum, its tip
// up (direction 0) or down (any other direction).
#pragma once

#include "controls/MyStatic.h"

class CThermoStatic : public CMyStatic {
public:
    using CMyStatic::Attach;
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrPointer, COLORREF clrBack, int nMin, int nMax,
                        int nDirection);
    virtual void SetColors(COLORREF clrPointer, COLORREF clrBack);
    // Stores the range; the stored value is not clamped again. No repaint.
    virtual void SetRange(int nMin, int nMax);
    // Clamps to the minimum, then to the maximum; repaints.
    virtual void SetValue(int nValue);
    virtual int GetValue() const { return m_nValue; }

    // The pointer's left column for a control W wide: (value - min) * (W - 10) / span; 0 for an
    // empty range.
    int PointerLeft(int nWidth) const;
    virtual void Render(CDC* pDC, int nWidth, int nHeight) const;

protected:
    void OnPaint(CDC* pDC) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

    COLORREF m_clrPointer = RGB(255, 0, 0);
    COLORREF m_clrBack = GetSysColor(COLOR_BTNFACE);
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nSpan = 0;
    int m_nValue = 0;
    int m_nDirection = 0;
};

// Two fixed marks, at 15 and at 30, on a horizontal scale between a minimum and a maximum.
#pragma once

#include "controls/MyStatic.h"

class CThermoBarStatic : public CMyStatic {
public:
    using CMyStatic::Attach;
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clr15, COLORREF clr30, int nMin, int nMax);

    // The left column of a mark for a control W wide; 0 for an empty range.
    int MarkLeft(int nValue, int nWidth) const;
    void Render(CDC* pDC, int nWidth, int nHeight) const;

protected:
    void OnPaint(CDC* pDC) override;

private:
    COLORREF m_clr15 = 0;
    COLORREF m_clr30 = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    int m_nSpan = 0;
};

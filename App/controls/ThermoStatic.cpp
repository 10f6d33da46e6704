/*
 * Holds a value on a scale and draws it as a pointer in an off-screen bitmap, copied to the window
 * in one step. SetValue clamps and invalidates; OnPaint then calls Render, which takes the
 * horizontal place from PointerLeft. Render is virtual, so a derived class can change the shape
 * and keep the value handling and the buffering.
 */
#include "controls/ThermoStatic.h"

#include <cstdlib>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

BOOL CThermoStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrPointer, COLORREF clrBack, int nMin, int nMax,
                           int nDirection) {
    if (!CMyStatic::Attach(pParent, nID)) return FALSE;
    SetColors(clrPointer, clrBack);
    SetRange(nMin, nMax);
    m_nDirection = nDirection;
    return TRUE;
}

void CThermoStatic::SetColors(COLORREF clrPointer, COLORREF clrBack) {
    m_clrPointer = clrPointer;
    m_clrBack = clrBack;
}

void CThermoStatic::SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
    m_nSpan = nMax - nMin;
}

void CThermoStatic::SetValue(int nValue) {
    // In a reversed range the second clamp wins: with minimum 10 and maximum 5, value 7 first
    // becomes 10, then 5.
    if (nValue < m_nMin) nValue = m_nMin;
    if (nValue > m_nMax) nValue = m_nMax;
    if (nValue == m_nValue) return;  // polled twice a second: repaint on a change only
    m_nValue = nValue;
    Invalidate(TRUE);
}

int CThermoStatic::PointerLeft(int nWidth) const {
    // An empty range has no scale: the pointer stays at the left end.
    if (m_nSpan == 0) return 0;
    // The cast makes the multiplication 64-bit. With a range of 0 to 50 and a width of 110, value
    // 25 gives 25 * 100 / 50 = 50.
    return static_cast<int>(static_cast<long long>(m_nValue - m_nMin) * (nWidth - 10) / m_nSpan);
}

void CThermoStatic::Render(CDC* pDC, int W, int H) const {
    pDC->FillSolidRect(CRect(0, 0, W, H), m_clrBack);
    const int c = PointerLeft(W) + 5;
    const int t = H / 6;
    pDC->SelectPen(m_clrPointer, 1);
    // Eleven columns around c, each shortened at the tip end by its distance from the centre. At
    // height 60 and direction 0 the centre line starts at row 10 and the outermost ones at row 15.
    for (int d = -5; d <= 5; ++d) {
        const int ad = std::abs(d);
        if (m_nDirection == 0) {
            pDC->MoveTo(c + d, t + ad);
            pDC->LineTo(c + d, H - t - 1);
        } else {
            pDC->MoveTo(c + d, t);
            pDC->LineTo(c + d, H - t - 1 - ad);
        }
    }
}

void CThermoStatic::OnPaint(CDC* pDC) {
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty()) return;
    CBitmap image;
    image.Create(rc.Width(), rc.Height(), m_clrBack);
    {
        CDC dc(image);
        Render(&dc, rc.Width(), rc.Height());
    }
    pDC->CopyBitmap(image, 0, 0);
}

BOOL CThermoStatic::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

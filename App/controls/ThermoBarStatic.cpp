/*
 * Draws two vertical marks at places scaled from the range given to Attach. OnPaint passes the
 * client size to Render, which asks MarkLeft for the column of each mark.
 */
#include "controls/ThermoBarStatic.h"

#include "platform/ui/DC.h"

BOOL CThermoBarStatic::Attach(CWnd* pParent, UINT nID, COLORREF clr15, COLORREF clr30, int nMin, int nMax) {
    if (!CMyStatic::Attach(pParent, nID)) return FALSE;
    m_clr15 = clr15;
    m_clr30 = clr30;
    m_nMin = nMin;
    m_nMax = nMax;
    m_nSpan = nMax - nMin;
    return TRUE;
}

int CThermoBarStatic::MarkLeft(int nValue, int nWidth) const {
    if (m_nSpan == 0) return 0;
    // With a range of 0 to 50 and a width of 110, value 15 gives 15 * 100 / 50 = 30. A value
    // outside the range is not clamped.
    return static_cast<int>(static_cast<long long>(nValue - m_nMin) * (nWidth - 10) / m_nSpan);
}

void CThermoBarStatic::Render(CDC* pDC, int W, int H) const {
    const struct {
        int value;
        COLORREF colour;
    } marks[] = {{15, m_clr15}, {30, m_clr30}};
    for (const auto& m : marks) {
        const int x = MarkLeft(m.value, W);
        pDC->SelectPen(m.colour, 1);
        // The middle column, x + 5, is also where CThermoStatic centres its pointer for the same
        // value, range and width.
        for (int col = x + 4; col <= x + 6; ++col) {
            pDC->MoveTo(col, H / 6);
            pDC->LineTo(col, H - H / 6 - 1);
        }
    }
}

void CThermoBarStatic::OnPaint(CDC* pDC) {
    // No background of its own: the marks go over what the parent shows there.
    CRect rc;
    GetClientRect(&rc);
    Render(pDC, rc.Width(), rc.Height());
}

/*
 * Draws the pointer as a filled triangle, column by column, while the base class still supplies
 * the value, the centre and the buffering.
 */
#include "controls/TriangleThermoStatic.h"

#include <cstdlib>

#include "platform/ui/DC.h"

void CTriangleThermoStatic::Render(CDC* pDC, int W, int H) const {
    pDC->FillSolidRect(CRect(0, 0, W, H), m_clrBack);
    const int c = PointerLeft(W) + 5;
    const int t = H / 6;
    const int q = H / 4;
    pDC->SelectPen(m_clrPointer, 1);
    if (m_nDirection == 0) {
        // Both the height and the half width: H = 60 gives t = 10, q = 15 and n = 34, a base of 69
        // columns.
        const int n = (H - q - 1) - t;
        for (int d = -n; d <= n; ++d) {
            pDC->MoveTo(c + d, t + std::abs(d));
            pDC->LineTo(c + d, t + n);
        }
    } else {
        const int n = (H - t - 1) - q;
        for (int d = -n; d <= n; ++d) {
            pDC->MoveTo(c + d, q);
            pDC->LineTo(c + d, H - t - 1 - std::abs(d));
        }
    }
}

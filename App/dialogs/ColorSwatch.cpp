// The colour labels of the selection, correction-value and head dialogs and of the mechanical pages.
#include "dialogs/ColorSwatch.h"

#include "platform/ui/DC.h"

BOOL CColorSwatch::Attach(UINT nID, CWnd* pParent, COLORREF clrText, COLORREF clrBack) {
    // A window that is already bound is only recoloured, never bound a second time.
    if (GetSafeHwnd() != nullptr) {
        SetColors(clrText, clrBack);
        return TRUE;
    }
    return CColorStatic::Attach(pParent, nID, clrText, clrBack);
}

void CColorSwatch::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = lpDIS->pDC;
    CRect rc = lpDIS->rcItem;
    // The fill comes first because it covers the whole item, frame and text area included.
    pDC->FillSolidRect(rc, m_clrBack);
    // Each pass moves in by one pixel on all four sides, so width 2 gives two nested frames and
    // width 0 none.
    for (int i = 0; i < m_nFrameWidth; ++i) {
        CRect frame(rc.left + i, rc.top + i, rc.right - i, rc.bottom - i);
        pDC->FrameRect(frame, m_clrFrame);
    }
    if (const CFont* font = GetFont()) pDC->SelectFont(*font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrText);
    pDC->DrawText(GetWindowText(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

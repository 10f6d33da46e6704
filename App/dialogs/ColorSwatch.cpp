#include "dialogs/ColorSwatch.h"

#include "platform/ui/DC.h"

BOOL CColorSwatch::Attach(UINT nID, CWnd* pParent, COLORREF clrText, COLORREF clrBack) {
    m_clrText = clrText;
    m_clrBack = clrBack;
    if (GetSafeHwnd() == nullptr && !SubclassDlgItem(nID, pParent)) return FALSE;
    Invalidate();
    return TRUE;
}

void CColorSwatch::SetFrame(COLORREF clrFrame, int nWidth) {
    m_clrFrame = clrFrame;
    m_nFrameWidth = nWidth;
    Invalidate();
}

void CColorSwatch::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = lpDIS->pDC;
    CRect rc = lpDIS->rcItem;
    pDC->FillSolidRect(rc, m_clrBack);
    for (int i = 0; i < m_nFrameWidth; ++i) {
        CRect frame(rc.left + i, rc.top + i, rc.right - i, rc.bottom - i);
        pDC->FrameRect(frame, m_clrFrame);
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_clrText);
    pDC->DrawText(GetWindowText(), &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

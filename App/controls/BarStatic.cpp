/*
 * Shows a percentage as a two-colour bar on an owner-drawn static. The Attach overloads bind
 * through BindOwnerDraw and store the colours and flags they are given, leaving the other members
 * as they were. SetLevel stores the level and direction and asks for a repaint. DrawItem then has
 * Render paint the stored values into an off-screen bitmap, with FilledRect giving the filled
 * part, and copies the finished picture to the control.
 */
#include "controls/BarStatic.h"

#include "core/ControlContext.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

BOOL CBarStatic::BindOwnerDraw(CWnd* pParent, UINT nID) {
    if (!CMyStatic::Attach(pParent, nID)) return FALSE;
    // The type of a static is one value in the masked bits, so the old type is cleared before the
    // owner-draw type is set.
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    return TRUE;
}

BOOL CBarStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrBar, COLORREF clrBack, bool bFramed,
                        bool bRounded) {
    if (!BindOwnerDraw(pParent, nID)) return FALSE;
    m_clrBar = clrBar;
    m_clrBack = clrBack;
    m_bFramed = bFramed;
    m_bRounded = bRounded;
    return TRUE;
}

BOOL CBarStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrBar) {
    if (!BindOwnerDraw(pParent, nID)) return FALSE;
    m_clrBar = clrBar;
    return TRUE;
}

BOOL CBarStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrBar, COLORREF clrBack) {
    if (!BindOwnerDraw(pParent, nID)) return FALSE;
    m_clrBar = clrBar;
    m_clrBack = clrBack;
    return TRUE;
}

BOOL CBarStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrBar, COLORREF clrBack, COLORREF clrFrame) {
    if (!BindOwnerDraw(pParent, nID)) return FALSE;
    m_clrBar = clrBar;
    m_clrBack = clrBack;
    m_clrFrame = clrFrame;
    return TRUE;
}

// The colour setters only store: a new colour shows at the next paint, such as the one SetLevel
// asks for.
void CBarStatic::SetBarColor(COLORREF clrBar) { m_clrBar = clrBar; }

void CBarStatic::SetColors(COLORREF clrBar, COLORREF clrBack) {
    m_clrBar = clrBar;
    m_clrBack = clrBack;
}

void CBarStatic::SetColors(COLORREF clrBar, COLORREF clrBack, COLORREF clrFrame) {
    m_clrBar = clrBar;
    m_clrBack = clrBack;
    m_clrFrame = clrFrame;
}

void CBarStatic::SetLevel(int nPercent, int nDirection) {
    m_nLevel = nPercent < 0 ? 0 : (nPercent > 100 ? 100 : nPercent);
    m_nDirection = nDirection;
    Invalidate(TRUE);
}

// Multiplying before dividing keeps the integer result useful, and fractions are dropped: W = 50
// at 33 percent gives 50 * 33 / 100 = 16 pixels, so direction 2 fills 0..16 and direction 3 fills
// 34..50.
CRect CBarStatic::FilledRect(int W, int H, int p, int nDirection) {
    switch (nDirection) {
        case 1:
            return CRect(0, 0, W, H * p / 100);
        case 2:
            return CRect(0, 0, W * p / 100, H);
        case 3:
            return CRect(W - W * p / 100, 0, W, H);
        default:
            return CRect(0, H - H * p / 100, W, H);
    }
}

void CBarStatic::Render(CDC* pDC, int W, int H) const {
    pDC->FillSolidRect(CRect(0, 0, W, H), static_cast<COLORREF>(IControlContext::Current().BackColor()));
    // The clip follows the panel-coloured fill, so the corners outside the round shape keep the
    // panel colour while the bar colours stay inside.
    if (m_bRounded) pDC->IntersectClipRoundRect(CRect(0, 0, W, H), 7, 7);
    // The rest first, then the filled part over it.
    pDC->FillSolidRect(CRect(0, 0, W, H), m_clrBack);
    const CRect filled = FilledRect(W, H, m_nLevel, m_nDirection);
    if (!filled.IsRectEmpty()) pDC->FillSolidRect(filled, m_clrBar);
    if (m_bFramed) {
        pDC->SelectPen(m_clrFrame, 3);
        // Without a null brush the round rectangle would paint over the bar it frames.
        pDC->SelectNullBrush();
        pDC->RoundRect(CRect(0, 0, W - 1, H - 1), 7, 7);
    }
    pDC->ResetClip();
}

void CBarStatic::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    const int W = lpDIS->rcItem.Width();
    const int H = lpDIS->rcItem.Height();
    if (W <= 0 || H <= 0) return;
    CBitmap image;
    image.Create(W, H, m_clrBack);
    {
        CDC dc(image);
        Render(&dc, W, H);
    }
    lpDIS->pDC->CopyBitmap(image, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

// DrawItem covers the whole item, so the background is reported as erased and does not flicker
// through.
BOOL CBarStatic::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

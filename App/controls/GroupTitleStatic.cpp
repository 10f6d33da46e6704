/*
 * Draws a section caption through the owner-draw path of a static control. Attach and Create
 * differ in where the window comes from, but both switch it to owner drawing and give it the
 * caption font. From then on each paint request reaches DrawItem, which lets Render paint into an
 * off-screen bitmap and copies the finished picture to the screen.
 */
#include "controls/GroupTitleStatic.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

void CGroupTitleStatic::SetCaptionFont() {
    CFont font;
    // When the font cannot be created, the control keeps the font it had.
    if (!font.CreateGuiFont(13, FW_DONTCARE)) return;
    m_font = font;
    CWnd::SetFont(&m_font, TRUE);
}

BOOL CGroupTitleStatic::Attach(CWnd* pParent, UINT nID) {
    if (!CMyStatic::Attach(pParent, nID)) return FALSE;
    // The static type is a value in the low style bits, not a flag, so the old type is cleared
    // before SS_OWNERDRAW is set.
    ModifyStyle(SS_TYPEMASK, WS_CLIPSIBLINGS | SS_OWNERDRAW);
    SetCaptionFont();
    return TRUE;
}

BOOL CGroupTitleStatic::Create(CWnd* pParent, const std::string& strCaption) {
    if (!CreateHidden(pParent)) return FALSE;
    SetWindowText(strCaption);
    ModifyStyle(SS_TYPEMASK, WS_CLIPSIBLINGS | SS_OWNERDRAW);
    SetCaptionFont();
    return TRUE;
}

void CGroupTitleStatic::Render(CDC* pDC, int W, int H) {
    pDC->FillSolidRect(CRect(0, 0, W, H), RGB(255, 255, 255));
    if (const CFont* font = GetFont()) pDC->SelectFont(*font);
    const std::string caption = GetWindowText();
    CRect measure(0, 0, W, H);
    pDC->DrawText(caption, &measure, DT_CALCRECT);
    const int w = measure.Width();
    const int h = measure.Height();
    pDC->SelectPen(RGB(0, 0, 0), 1);
    pDC->MoveTo(0, 0);
    pDC->LineTo(W, 0);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(95, 95, 95));
    // A caption measured as 60 by 13 gets the rectangle (9, 4) to (69, 17), and the bar beside it
    // spans the same 4 to 17.
    CRect rcText(9, 4, 9 + w, 4 + h);
    pDC->DrawText(caption, &rcText, DT_LEFT | DT_TOP);
    pDC->FillSolidRect(CRect(0, 4, 4, 4 + h), RGB(0, 0, 0));
}

void CGroupTitleStatic::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    const int W = lpDIS->rcItem.Width();
    const int H = lpDIS->rcItem.Height();
    if (W <= 0 || H <= 0) return;
    CBitmap image;
    image.Create(W, H, RGB(255, 255, 255));
    {
        // The inner scope ends the drawing context before the bitmap is copied.
        CDC dc(image);
        Render(&dc, W, H);
    }
    lpDIS->pDC->CopyBitmap(image, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

// Erasing is skipped because DrawItem covers the whole item, white ground included, which avoids
// flicker.
BOOL CGroupTitleStatic::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

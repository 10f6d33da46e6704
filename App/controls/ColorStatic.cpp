/*
 * Paints a static's text and optional frame in colours the owner can change at run time. The
 * Attach overloads go through BindColor, which records the template style and turns on owner
 * drawing. DrawItem then takes one of two paths: straight onto the given context when the parent's
 * background is to show, or through an off-screen image filled with the back colour. Both paths
 * use LabelFont and TextFormat.
 */
#include "controls/ColorStatic.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

BOOL CColorStatic::BindColor(CWnd* pParent, UINT nID) {
    if (!CMyStatic::Attach(pParent, nID)) return FALSE;
    // Must be read before the next line: owner drawing replaces the type bits, and SS_CENTER or
    // SS_RIGHT would be lost to TextFormat.
    m_dwTemplateStyle = GetStyle();
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    return TRUE;
}

BOOL CColorStatic::Attach(CWnd* pParent, UINT nID) { return BindColor(pParent, nID); }

BOOL CColorStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrText, COLORREF clrBack) {
    if (!BindColor(pParent, nID)) return FALSE;
    SetColors(clrText, clrBack);
    SetFrame(clrBack, 0);
    return TRUE;
}

BOOL CColorStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrText) {
    if (!BindColor(pParent, nID)) return FALSE;
    // Only the text colour changes; the back colour keeps its present value.
    m_clrText = clrText;
    return TRUE;
}

// A text set again unchanged does not repaint, so a change of colour repaints by itself.
void CColorStatic::SetColors(COLORREF clrText, COLORREF clrBack) {
    if (clrText == m_clrText && clrBack == m_clrBack) return;
    m_clrText = clrText;
    m_clrBack = clrBack;
    // Colours may be set before the control is bound; they are then just stored for the first
    // paint.
    if (GetSafeHwnd()) Invalidate(TRUE);
}

void CColorStatic::SetFrame(COLORREF clrFrame, int nWidth) {
    if (clrFrame == m_clrFrame && nWidth == m_nFrameWidth) return;
    m_clrFrame = clrFrame;
    m_nFrameWidth = nWidth;
    if (GetSafeHwnd()) Invalidate(TRUE);
}

// On a colour (an ink's label) the text is drawn without smoothing: black on red or cyan stays black, not
// a dim blend of both. On white, grey or the parent's back it stays smooth.
CFont CColorStatic::LabelFont() const {
    const CFont& font = GetFont() ? *GetFont() : CFont::DialogFont();
    // Equal red, green and blue count as grey, which takes in white (255, 255, 255) and black; red
    // (255, 0, 0) does not and gets the crisp font.
    const bool grey =
        GetRValue(m_clrBack) == GetGValue(m_clrBack) && GetGValue(m_clrBack) == GetBValue(m_clrBack);
    return m_clrBack == kParentBack || grey ? font : font.Crisp();
}

UINT CColorStatic::TextFormat(DWORD dwStyle) {
    UINT format = DT_WORDBREAK;
    // The static types are numbers within the mask, not single flags, so they are compared whole.
    // SS_CENTER with SS_CENTERIMAGE gives DT_WORDBREAK, DT_CENTER and DT_VCENTER.
    const DWORD type = dwStyle & SS_TYPEMASK;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    if (dwStyle & SS_CENTERIMAGE) format |= DT_VCENTER;
    return format;
}

void CColorStatic::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    const int W = lpDIS->rcItem.Width();
    const int H = lpDIS->rcItem.Height();
    if (W <= 0 || H <= 0) return;
    // An image would need a fill colour and would hide the parent, so this case draws directly.
    if (m_clrBack == kParentBack) {
        CDC* dc = lpDIS->pDC;
        dc->SelectFont(LabelFont());
        dc->SetTextColor(m_clrText);
        dc->SetBkMode(TRANSPARENT);
        CRect rcText = lpDIS->rcItem;
        dc->DrawText(GetWindowText(), &rcText, TextFormat(m_dwTemplateStyle));
        if (m_nFrameWidth > 0) {
            dc->SelectPen(m_clrFrame, m_nFrameWidth);
            // Without a null brush the rectangle would be filled and cover the text just drawn.
            dc->SelectNullBrush();
            dc->Rectangle(lpDIS->rcItem);
        }
        return;
    }
    CBitmap image;
    image.Create(W, H, m_clrBack);
    {
        CDC dc(image);
        const CRect rc(0, 0, W, H);
        dc.FillSolidRect(rc, m_clrBack);
        dc.SelectFont(LabelFont());
        dc.SetTextColor(m_clrText);
        dc.SetBkColor(m_clrBack);
        dc.SetBkMode(TRANSPARENT);
        CRect rcText = rc;
        dc.DrawText(GetWindowText(), &rcText, TextFormat(m_dwTemplateStyle));
        if (m_nFrameWidth > 0) {
            dc.SelectPen(m_clrFrame, m_nFrameWidth);
            dc.SelectNullBrush();
            dc.Rectangle(rc);
        }
    }
    lpDIS->pDC->CopyBitmap(image, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

// No erase here: a label with a back colour is filled by DrawItem.
BOOL CColorStatic::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

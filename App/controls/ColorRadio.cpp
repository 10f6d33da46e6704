/*
 * Draws a radio button with the system theme glyph and a wrapped caption in chosen colours. Attach
 * switches the bound control to owner drawing, SetCheck stores the state, and DrawItem builds the
 * picture in an off-screen image from that state, the colours and the hover flag before copying it
 * to the screen. The setter and the hover handlers only change a field and invalidate, so painting
 * stays in DrawItem.
 */
#include "controls/ColorRadio.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

BOOL CColorRadio::Attach(CWnd* pParent, UINT nID) {
    if (!CMyRadio::Attach(pParent, nID)) return FALSE;
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return TRUE;
}

BOOL CColorRadio::Attach(CWnd* pParent, UINT nID, COLORREF clrText, COLORREF clrBack) {
    if (!CColorRadio::Attach(pParent, nID)) return FALSE;
    m_clrText = clrText;
    m_clrBack = clrBack;
    return TRUE;
}

void CColorRadio::SetCheck(int nCheck) {
    if (nCheck != 0 && nCheck != 1) return;
    m_nCheck = nCheck;
    Invalidate(TRUE);
}

int CColorRadio::RadioThemeState(int nCheck, UINT nItemState, bool bHover) {
    const bool checked = nCheck == 1;
    // The first match decides: a checked button that is both pressed and under the mouse gives
    // RBS_CHECKEDPRESSED.
    if (nItemState & ODS_DISABLED) return checked ? RBS_CHECKEDDISABLED : RBS_UNCHECKEDDISABLED;
    if (nItemState & ODS_SELECTED) return checked ? RBS_CHECKEDPRESSED : RBS_UNCHECKEDPRESSED;
    if (bHover) return checked ? RBS_CHECKEDHOT : RBS_UNCHECKEDHOT;
    return checked ? RBS_CHECKEDNORMAL : RBS_UNCHECKEDNORMAL;
}

void CColorRadio::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    // The rectangle is moved to the origin because drawing goes into an image of the item's size;
    // the item's real corner is used only in the final copy.
    const CRect rcItem(0, 0, lpDIS->rcItem.Width(), lpDIS->rcItem.Height());
    if (rcItem.IsRectEmpty()) return;
    const bool disabled = (lpDIS->itemState & ODS_DISABLED) != 0;
    CBitmap image;
    image.Create(rcItem.Width(), rcItem.Height(), m_clrBack);
    {
        // The inner block ends this drawing context before the image is copied out.
        CDC dc(image);
        if (const CFont* font = GetFont()) dc.SelectFont(*font);
        if (lpDIS->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
            dc.FillSolidRect(rcItem, m_clrBack);
            CRect glyph = rcItem;
            glyph.right = glyph.left + 20;
            // In an item narrower than 20 pixels the glyph is cut to the item's width.
            if (glyph.right > rcItem.right) glyph.right = rcItem.right;
            dc.DrawThemeBackground(BP_RADIOBUTTON, RadioThemeState(m_nCheck, lpDIS->itemState, m_bHover),
                                   glyph);
            const std::string caption = GetWindowText();
            if (!caption.empty()) {
                CRect rcText(rcItem.left + 20, rcItem.top, rcItem.right, rcItem.bottom);
                SetTextRoom(rcText);
                // DT_CALCRECT may shrink the rectangle to the text, so the full width is kept and
                // put back before drawing; alignment and wrapping then use the same room as the
                // measurement.
                const int width = rcText.Width();
                dc.DrawText(caption, &rcText, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL);
                // Shorter text is centred vertically: 13 pixels in an item 30 high move down by 17
                // / 2 = 8. Text as high as the item or higher starts at the top.
                if (rcText.Height() < rcItem.Height())
                    rcText.OffsetRect(0, (rcItem.Height() - rcText.Height()) / 2);
                rcText.right = rcText.left + width;
                dc.SetBkMode(TRANSPARENT);
                dc.SetTextColor(disabled ? GetSysColor(COLOR_GRAYTEXT) : m_clrText);
                dc.DrawText(caption, &rcText, DT_WORDBREAK | DT_EDITCONTROL);
            }
        }
    }
    lpDIS->pDC->CopyBitmap(image, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

void CColorRadio::OnMouseMove(UINT nFlags, CPoint point) {
    TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    CMyRadio::OnMouseMove(nFlags, point);
}

void CColorRadio::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/) {
    m_bHover = true;
    Invalidate(TRUE);
}

void CColorRadio::OnMouseLeave() {
    m_bHover = false;
    Invalidate(TRUE);
}

// Claims the erase as done: DrawItem covers the whole item in one copy, and a separate erase would
// flicker.
BOOL CColorRadio::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

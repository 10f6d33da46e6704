/*
 * Draws a push button with a picture and a wrapped caption. SetBitmaps loads the pictures,
 * switches the button to owner-draw and stores what DrawItem needs. DrawItem paints face, picture,
 * caption and focus frame in that order into an off-screen bitmap, with Layout placing picture and
 * caption, and copies it out at the end. The mouse handlers keep m_bHover, which goes to
 * DrawPushButtonFace, and invalidate the button when it is set or cleared.
 */
#include "controls/BmpButton.h"

#include <algorithm>

#include "controls/ButtonFace.h"
#include "core/ControlContext.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

BOOL CBmpButton::Attach(CWnd* pParent, UINT nID, int nNormalId, int nDisabledId, int nPosition) {
    if (!CMyButton::Attach(pParent, nID)) return FALSE;
    SetBitmaps(nNormalId, nDisabledId, nPosition);
    return TRUE;
}

BOOL CBmpButton::SetBitmaps(int nNormalId, int nDisabledId, int nPosition) {
    if (!GetSafeHwnd()) return FALSE;
    // The new pictures are loaded aside first, so a failed load leaves what the button shows.
    CBitmap normal;
    const bool normalOk =
        nNormalId > 0 && normal.LoadBitmap(static_cast<UINT>(nNormalId)) && !normal.IsNull();
    CBitmap disabled;
    const bool disabledOk =
        nDisabledId > 0 && disabled.LoadBitmap(static_cast<UINT>(nDisabledId)) && !disabled.IsNull();
    if (!normalOk) return FALSE;
    m_bmpNormal = normal;
    // A disabled picture that does not load becomes an empty bitmap, and DrawItem then falls back
    // to the normal picture although the id is stored.
    m_bmpDisabled = disabledOk ? disabled : CBitmap();
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    m_nDisabledId = nDisabledId;
    m_nNormalId = nNormalId;
    m_nBorderX = GetSystemMetrics(SM_CXBORDER);
    m_nBorderY = GetSystemMetrics(SM_CYBORDER);
    m_nPosition = nPosition;
    Invalidate(TRUE);
    return TRUE;
}

// For a button 100 wide and a bitmap 16 wide with a caption, position 0 gives x = 2 and a text
// start of 20; position 1 or the left style gives x = 100 - 16 - 5 = 79 and a text start of 3.
// Without a caption the bitmap is centred at x = 42, or goes to 79 at position 1.
void CBmpButton::Layout(int nWidth, int nBitmapWidth, bool bCaption, bool bLeftStyle, int nPosition, int* pX,
                        int* pTextX) {
    int x = 0;
    int tx = 0;
    if (bCaption && bLeftStyle) {
        x = nWidth - nBitmapWidth - 5;
        tx = 3;
    } else if (bCaption && nPosition == 1) {
        // the caption keeps off the left border as the picture keeps off the right one
        x = nWidth - nBitmapWidth - 5;
        tx = 3;
    } else if (bCaption) {
        x = 2;
        tx = nBitmapWidth + 4;
    } else if (nPosition == 1) {
        x = nWidth - nBitmapWidth - 5;
    } else {
        x = (nWidth - nBitmapWidth) / 2;
    }
    *pX = x;
    *pTextX = tx;
}

void CBmpButton::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    // The bitmap has its own origin, so all drawing is relative to 0,0 and the item's real
    // position is used only in the final copy.
    const CRect rcItem(0, 0, lpDIS->rcItem.Width(), lpDIS->rcItem.Height());
    const int W = rcItem.Width();
    const int H = rcItem.Height();
    if (W <= 0 || H <= 0) return;
    const bool disabled = (lpDIS->itemState & ODS_DISABLED) != 0;
    CBitmap image;
    image.Create(W, H, RGB(255, 255, 255));
    {
        CDC dc(image);
        if (const CFont* font = GetFont()) dc.SelectFont(*font);
        DrawPushButtonFace(&dc, rcItem, lpDIS->itemState, m_bHover);
        const std::string caption = GetWindowText();
        const bool leftStyle = (GetStyle() & BS_LEFT) != 0;
        int tx = 0;
        int room = W;  // the caption's width beside the picture
        if (m_nNormalId > 0) {
            const CBitmap& bmp =
                disabled && m_nDisabledId != 0 && !m_bmpDisabled.IsNull() ? m_bmpDisabled : m_bmpNormal;
            if (!bmp.IsNull()) {
                const int bw = bmp.Width();
                const int bh = bmp.Height();
                int x = 0;
                Layout(W, bw, !caption.empty(), leftStyle, m_nPosition, &x, &tx);
                // With the picture on the right the caption may run up to it: 79 - 3 = 76. With
                // the picture on the left it gets the rest of the width less 2: 100 - 20 - 2 = 78.
                room = x > tx ? x - tx : W - tx - 2;
                dc.TransparentBlt(CRect(x + 1, (H - bh) / 2, x + 1 + bw, (H - bh) / 2 + bh), bmp,
                                  CRect(0, 0, bw, bh),
                                  static_cast<COLORREF>(IControlContext::Current().TransparentColor()));
            }
        }
        if (!caption.empty()) {
            dc.SetBkMode(TRANSPARENT);
            // wrapped within its room, so a long caption takes a second line instead of running
            // off the button's right edge
            CRect rcText(0, 0, std::max(1, room), H);
            SetTextRoom(CRect(tx, 0, tx + std::max(1, room), H));
            // DT_CALCRECT only measures: it sets rcText to the size of the wrapped text, which the
            // steps below need for centring. The later DrawText uses the same wrapping flags, so
            // the lines break as measured.
            dc.DrawText(caption, &rcText, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL);
            const int th = rcText.Height();
            const int tw = rcText.Width();
            // Text as tall as the button or taller stays at the top, so its first line remains
            // visible.
            if (th < H) rcText.OffsetRect(0, (H - th) / 2);
            // Beside a picture, a left-style caption starts exactly at tx; otherwise it is centred
            // in its room. With tx = 20, room = 78 and tw = 40 it starts at 20 + 19 = 39.
            if (tx > 0 && leftStyle)
                rcText.OffsetRect(tx, 0);
            else if (tx > 0)
                rcText.OffsetRect(tx + std::max(0, room - tw) / 2, 0);
            else if (tw < room)
                rcText.OffsetRect((room - tw) / 2, 0);
            dc.SetTextColor(disabled ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
            dc.DrawText(caption, &rcText, DT_WORDBREAK | DT_EDITCONTROL);
        }
        if ((lpDIS->itemState & ODS_FOCUS) && !disabled) {
            CRect rcFocus = rcItem;
            // The focus frame lies inside the button's edge by the border size read in SetBitmaps
            // plus 2 pixels.
            rcFocus.DeflateRect(m_nBorderX, m_nBorderY);
            rcFocus.DeflateRect(2, 2);
            dc.DrawFocusRect(rcFocus);
        }
    }
    lpDIS->pDC->CopyBitmap(image, lpDIS->rcItem.left, lpDIS->rcItem.top);
}

void CBmpButton::OnMouseMove(UINT nFlags, CPoint point) {
    // Windows ends a tracking request once its message has been sent, so it is renewed with each
    // move. The hover time of 1 lets the hover look appear almost at once.
    TrackMouseEvent(TME_HOVER | TME_LEAVE, 1);
    CMyButton::OnMouseMove(nFlags, point);
}

void CBmpButton::OnMouseHover(UINT /*nFlags*/, CPoint /*point*/) {
    m_bHover = true;
    Invalidate(TRUE);
}

void CBmpButton::OnMouseLeave() {
    m_bHover = false;
    Invalidate(TRUE);
}

BOOL CBmpButton::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CBmpButton::OnKillFocus(CWnd* pNewWnd) {
    // Redrawn complete so the focus frame goes with the focus.
    CMyButton::OnKillFocus(pNewWnd);
    Invalidate(TRUE);
}

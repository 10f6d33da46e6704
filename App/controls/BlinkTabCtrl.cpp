/*
 * Paints a tab strip whose marked tabs flash. m_dwAttention holds one bit per tab; SetTabAttention
 * changes a bit and UpdateBlinking starts or stops the single timer that all marked tabs share.
 * Each tick flips m_bBlinkPhase and invalidates the control, and OnPaint then redraws the whole
 * strip off-screen, calling DrawTab for each tab. DrawTab adds the attention fill only while the
 * phase is true.
 */
#include "controls/BlinkTabCtrl.h"

#include <climits>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"

namespace {

// At most 99 characters of a caption, as a 100-character buffer holds them.
std::string CutCaption(const std::string& text) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so only first
        // bytes are counted. For the bytes C3 A9, C3 counts and A9 does not. The cut falls where
        // the 100th character begins, so no character is split.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == 99) return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

}  // namespace

void CBlinkTabCtrl::SetTabAttention(int nTab, bool bOn) {
    // The mask has 32 bits, and shifting by 32 or more is undefined in C++, so later tabs cannot
    // be marked. Tab 3 uses the bit 1 << 3 = 8.
    if (nTab < 0 || nTab >= GetItemCount() || nTab >= 32) return;
    const uint32_t bit = 1u << nTab;
    m_dwAttention = bOn ? (m_dwAttention | bit) : (m_dwAttention & ~bit);
    UpdateBlinking();
}

void CBlinkTabCtrl::UpdateBlinking() {
    if (m_dwAttention != 0) {
        // A running timer is left alone, so a newly marked tab joins the rhythm of the others. A
        // fresh start begins with the phase false, and the fill first appears after one tick.
        if (m_nBlinkTimer == 0) {
            m_bBlinkPhase = false;
            m_nBlinkTimer = SetTimer(1, kBlinkPeriodMs);
        }
        return;
    }
    if (m_nBlinkTimer != 0) {
        KillTimer(m_nBlinkTimer);
        m_nBlinkTimer = 0;
        m_bBlinkPhase = false;
        // Repaints once more, as a fill drawn in the last phase would otherwise stay.
        Invalidate(TRUE);
    }
}

void CBlinkTabCtrl::OnTimer(UINT_PTR /*nIDEvent*/) {
    m_bBlinkPhase = !m_bBlinkPhase;
    Invalidate(TRUE);
}

void CBlinkTabCtrl::OnDestroy() {
    // The timer ends with the window.
    m_nBlinkTimer = 0;
    CMyTabCtrl::OnDestroy();
}

int CBlinkTabCtrl::SelectedTabPart(int nTab) const {
    CRect rc;
    if (!GetItemRect(nTab, &rc)) return TABP_TABITEM;
    int minLeft = rc.left;
    int maxLeft = rc.left;
    const int n = GetItemCount();
    for (int i = 0; i < n; ++i) {
        CRect other;
        // Tabs with another top lie in another row and do not count, so the edges are those of the
        // tab's own row. With left edges 0, 80 and 160, the tab at 80 is neither first nor last
        // and gets the plain part; a tab alone in its row is both.
        if (i == nTab || !GetItemRect(i, &other) || other.top != rc.top) continue;
        minLeft = std::min(minLeft, other.left);
        maxLeft = std::max(maxLeft, other.left);
    }
    const bool first = rc.left == minLeft;
    const bool last = rc.left == maxLeft;
    if (first && last) return TABP_TABITEMBOTHEDGE;
    if (first) return TABP_TABITEMLEFTEDGE;
    if (last) return TABP_TABITEMRIGHTEDGE;
    return TABP_TABITEM;
}

void CBlinkTabCtrl::DrawTab(bool bThemed, CDC* pDC, int nTab) {
    const bool selected = nTab == GetCurSel();
    CRect rc;
    if (nTab < 0 || nTab >= GetItemCount() || !GetItemRect(nTab, &rc)) return;
    const std::string caption = CutCaption(GetItemText(nTab));
    if (bThemed) {
        if (!selected) {
            pDC->DrawThemeBackground(TABP_TABITEM, TIS_NORMAL, rc);
        } else {
            CRect big = rc;
            big.InflateRect(GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CXEDGE));
            pDC->DrawThemeBackground(SelectedTabPart(nTab), TIS_SELECTED, big);
        }
    }
    const int tw = pDC->GetTextExtent(caption).cx;
    const int sw = pDC->GetTextExtent(" ").cx;
    const CImageList* images = GetImageList();
    const int iw = images && nTab < images->GetImageCount() ? images->GetImageSize().cx : 0;
    if (nTab < 32 && (m_dwAttention & (1u << nTab)) && m_bBlinkPhase && !selected) {
        const int edge = GetSystemMetrics(SM_CXEDGE);
        pDC->FillSolidRect(CRect(rc.left + edge, rc.top + edge, rc.right - edge, rc.bottom), kAttentionColor);
    }
    pDC->SetBkMode(TRANSPARENT);
    // Centres image, one space and caption as a group. In a tab 100 wide with tw = 50, sw = 4 and
    // iw = 16, the image starts 15 pixels from the left edge and the caption 35. Without an image
    // iw is 0.
    const int x = rc.left + (rc.Width() - (tw + sw + iw)) / 2;
    if (images && nTab < images->GetImageCount()) images->Draw(pDC, nTab, CPoint(x, rc.top + 2));
    pDC->SetTextColor(GetSysColor(COLOR_BTNTEXT));
    pDC->TextOut(x + iw + sw, rc.top + 3, caption);
}

void CBlinkTabCtrl::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    DrawTab(false, lpDIS->pDC, static_cast<int>(lpDIS->itemID));
}

void CBlinkTabCtrl::OnPaint(CDC* pDC) {
    CRect client;
    GetClientRect(&client);
    if (client.IsRectEmpty()) return;
    CBitmap image;
    image.Create(client.Width(), client.Height(), GetSysColor(COLOR_BTNFACE));
    {
        CDC dc(image);
        if (const CFont* font = GetFont()) dc.SelectFont(*font);
        dc.DrawThemeBackground(TABP_BODY, 0, client);
        CRect pane = client;
        AdjustRect(FALSE, &pane);
        // AdjustRect has reduced the rectangle to the page area; it is widened again so that the
        // pane's border is drawn around that area.
        pane.top -= GetSystemMetrics(SM_CXEDGE);
        pane.left -= 4;
        pane.right += 4;
        pane.bottom += 4;
        dc.DrawThemeBackground(TABP_PANE, 0, pane);
        const int sel = GetCurSel();
        const int n = GetItemCount();
        for (int i = 0; i < n; ++i) {
            if (i != sel) DrawTab(true, &dc, i);
        }
        // The selected tab comes last because its enlarged background overlaps its neighbours.
        if (sel >= 0 && sel < n) DrawTab(true, &dc, sel);
    }
    pDC->CopyBitmap(image, 0, 0);
}

BOOL CBlinkTabCtrl::OnEraseBkgnd(CDC* /*pDC*/) { return FALSE; }

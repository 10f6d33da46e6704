/*
 * Keeps a copy of up to 40 character cells and draws them into an off-screen bitmap, which is then
 * copied to the window. SetCells, HideCells and ShowCells change the stored state and invalidate;
 * Paint works from that state and the size it is given. Attaching resets the state, so cells must
 * be set after it.
 */
#include "controls/PanelStatic.h"

#include <cstring>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

void CPanelStatic::Reset(COLORREF clrBack) {
    m_nCellCount = kMaxCells;
    m_nCursorPos = 0;
    m_clrBack = clrBack;
    std::memset(m_Cells, 0, sizeof m_Cells);
    // Starting off lets the first SetCells pass its no-change test even when it brings 40 blank
    // cells and cursor 0.
    m_bDisplayOn = false;
}

BOOL CPanelStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrBack, int nMarginX, int nMarginY) {
    const BOOL bound = CMyStatic::Attach(pParent, nID);
    Reset(clrBack);
    m_nMarginX = nMarginX;
    m_nMarginY = nMarginY;
    return bound;
}

BOOL CPanelStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrBack) {
    const BOOL bound = CMyStatic::Attach(pParent, nID);
    Reset(clrBack);
    return bound;
}

void CPanelStatic::SetCells(const PanelCellBitmap* pCells, int nCursor, int nCount) {
    // A count of 50 becomes 40 and a count of -3 becomes 0, which keeps the copy below within the
    // array.
    const int nCells = nCount > kMaxCells ? kMaxCells : (nCount < 0 ? 0 : nCount);
    // Cells past the count stay zero, so the comparison over the whole array never meets
    // leftovers. A null pCells gives blank cells.
    PanelCellBitmap cells[kMaxCells] = {};
    if (pCells && nCells > 0)
        std::memcpy(cells, pCells, sizeof(PanelCellBitmap) * static_cast<size_t>(nCells));
    // The mirror is fed after every poll; the same text again needs no repaint.
    if (m_bDisplayOn && nCursor == m_nCursorPos && nCells == m_nCellCount &&
        std::memcmp(cells, m_Cells, sizeof m_Cells) == 0)
        return;
    m_bDisplayOn = true;
    m_nCursorPos = nCursor;
    m_nCellCount = nCells;
    std::memcpy(m_Cells, cells, sizeof m_Cells);
    Invalidate(TRUE);
}

void CPanelStatic::HideCells() {
    m_bDisplayOn = false;
    Invalidate(TRUE);
}

void CPanelStatic::ShowCells() {
    m_bDisplayOn = true;
    Invalidate(TRUE);
}

void CPanelStatic::Paint(CDC* pDC, int nWidth, int nHeight) {
    const int mx = m_nMarginX;
    const int my = m_nMarginY;
    // Always 20 cells per line, whatever the count.
    const int cw = (nWidth - 2 * mx) / 20;
    // Half the height less a margin above and below: height 40 with margin 2 gives cells 16 high.
    const int ch = nHeight / 2 - 2 * my;
    pDC->FillSolidRect(CRect(0, 0, nWidth, nHeight), m_clrBack);
    pDC->SetBkColor(m_clrBack);
    pDC->SetTextColor(RGB(0, 0, 0));
    // Set bits take the background colour and clear bits the text colour before the exclusive or:
    // a lit dot comes out black, an unlit one leaves the back colour.
    for (int i = 0; i < m_nCellCount; ++i) {
        BYTE rows[7];
        for (int r = 0; r < 7; ++r) rows[r] = static_cast<BYTE>(m_Cells[i].rows[r] & 0xFF);
        // With margin 2 and cells 10 wide, cell 23 is column 3 of the second line, at x = 32.
        const int x = mx + (i % 20) * cw;
        const int y = i < 20 ? my : nHeight / 2 + my;
        pDC->StretchMonoBits(rows, 8, 7, 1, CRect(x, y, x + cw, y + ch), SRCINVERT);
    }
    if (m_nCursorPos >= 0) {
        static const BYTE kBar = 0x3F;
        const int p = m_nCursorPos;
        const int x = p < 20 ? mx + p * cw : mx + (p - 20) * cw;
        // The bar starts where the cell ends: at height 40 and margin 2 a first-line cell covers
        // rows 2 to 17 and the bar rows 18 and 19.
        const int y = p < 20 ? nHeight / 2 - my : nHeight - my;
        pDC->StretchMonoBits(&kBar, 8, 1, 1, CRect(x, y, x + cw, y + 2), SRCINVERT);
    }
    // Blended last, so that cells and cursor bar fade together.
    if (!m_bDisplayOn) pDC->BlendSolidRect(CRect(0, 0, nWidth, nHeight), m_clrBack, 127);
}

void CPanelStatic::OnPaint(CDC* pDC) {
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty()) return;
    CBitmap image;
    image.Create(rc.Width(), rc.Height(), m_clrBack);
    {
        // The inner scope ends this context before the bitmap is copied to the window.
        CDC mem(image);
        Paint(&mem, rc.Width(), rc.Height());
    }
    pDC->CopyBitmap(image, 0, 0);
}

// The copied bitmap covers the whole client area, so erasing first would only add flicker.
BOOL CPanelStatic::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

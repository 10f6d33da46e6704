/*
 * Lays out and draws a grid of texts from arrays that the owner fills. Create allocates the
 * arrays, FitColumnsToCells may then widen the columns, and LayCells turns each cell into a text,
 * a rectangle and a format. Render and UpdateTextCells share LayCells, so the positions reported
 * to the window match the drawn ones. Measuring needs the same font as drawing, so each of them
 * selects m_pFont first.
 */
#include "controls/ListStatic.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

BOOL CListStatic::Create(CWnd* pParent, int nRowHeight, const CFont* pFont, int nRows, int nColumns,
                         int nColumnGap, int nRowGap, bool bHeader) {
    // Negative counts are refused before a window exists, since they would become huge array sizes
    // below.
    if (nRows < 0 || nColumns < 0 || !CreateHidden(pParent)) return FALSE;
    m_nRowHeight = nRowHeight;
    m_pFont = pFont;
    m_nRows = nRows;
    m_nColumns = nColumns;
    m_nColumnGap = nColumnGap;
    m_nRowGap = nRowGap;
    m_bHeader = bHeader;
    // The arrays start zeroed: widths of 0, formats of 0 (DT_LEFT) and empty texts. Even with no
    // rows or columns the pointers are not null, so a null m_pstrCells means that Create has not
    // succeeded.
    m_pnColWidths = std::make_unique<int[]>(static_cast<size_t>(nColumns));
    m_pnColFormats = std::make_unique<UINT[]>(static_cast<size_t>(nColumns));
    m_pstrCells = std::make_unique<std::string[]>(static_cast<size_t>(nRows) * static_cast<size_t>(nColumns));
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    if (pFont) SetFont(pFont, FALSE);  // what it draws with is what its texts are measured with
    return TRUE;
}

// With a row height of 12, a gap of 4 and a header, row 0 starts at 0, row 1 at 32 and row 2 at
// 48; without a header they start at 0, 16 and 32.
int CListStatic::RowTop(int nRow) const {
    int y = 0;
    for (int r = 0; r < nRow; ++r)
        y += (r == 0 && m_bHeader) ? 2 * (m_nRowGap + m_nRowHeight) : m_nRowGap + m_nRowHeight;
    return y;
}

CRect CListStatic::CellRect(int nRow, int nColumn, bool bHeaderFitsOneLine) const {
    int x = 0;
    for (int c = 0; c < nColumn && c < m_nColumns; ++c)
        x += m_pnColWidths[static_cast<size_t>(c)] + m_nColumnGap;
    // A column past the last one gets an empty width instead of a read beyond the array.
    const int w = nColumn < m_nColumns ? m_pnColWidths[static_cast<size_t>(nColumn)] : 0;
    const int y = RowTop(nRow);
    // With a row height of 12 and a gap of 4, a one-line header takes 16 to 28 and a two-line one
    // 4 to 28. Both end at the same height, so short and long titles line up at the bottom.
    if (nRow == 0 && m_bHeader) {
        // A header that fits one line stands in the lower of its two lines.
        if (bHeaderFitsOneLine)
            return CRect(x, y + m_nRowGap + m_nRowHeight, x + w, y + m_nRowGap + 2 * m_nRowHeight);
        return CRect(x, y + m_nRowGap, x + w, y + m_nRowGap + 2 * m_nRowHeight);
    }
    return CRect(x, y, x + w, y + m_nRowHeight);
}

std::vector<CWnd::TextCell> CListStatic::LayCells(CDC& dc) const {
    std::vector<TextCell> cells;
    if (!m_pstrCells) return cells;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c) {
            const std::string& text = m_pstrCells[static_cast<size_t>(r) * m_nColumns + c];
            const UINT format = m_pnColFormats[static_cast<size_t>(c)];
            bool fits = true;
            if (r == 0 && m_bHeader) {
                // The title is wrapped at the column's width; a measured height above one row
                // means that it needs both lines.
                CRect measure(0, 0, m_pnColWidths[static_cast<size_t>(c)], m_nRowHeight);
                dc.DrawText(text, &measure, format | DT_CALCRECT | DT_WORDBREAK);
                fits = measure.Height() <= m_nRowHeight;
            }
            // Body cells wrap too, but their rectangle is only one row high, so a text wider than
            // its column does not show whole.
            cells.push_back({text, CellRect(r, c, fits), format | DT_WORDBREAK});
        }
    }
    return cells;
}

void CListStatic::Render(CDC* pDC) {
    if (!m_pstrCells) return;
    if (m_pFont) pDC->SelectFont(*m_pFont);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->SetBkMode(TRANSPARENT);
    std::vector<TextCell> cells = LayCells(*pDC);
    for (TextCell& cell : cells) pDC->DrawText(cell.text, &cell.room, cell.format);
    SetTextCells(std::move(cells));
}

void CListStatic::UpdateTextCells() {
    CBitmap image;
    // The one-pixel bitmap only provides a drawing context to measure with; nothing is drawn on
    // it.
    image.Create(1, 1, RGB(255, 255, 255));
    CDC dc(image);
    if (m_pFont) dc.SelectFont(*m_pFont);
    SetTextCells(LayCells(dc));
}

// Widths only grow from what the owner has set, so a repeated call with the same texts changes
// nothing.
int CListStatic::FitColumnsToCells() {
    if (!m_pstrCells) return 0;
    CBitmap image;
    image.Create(1, 1, RGB(255, 255, 255));
    CDC dc(image);
    if (m_pFont) dc.SelectFont(*m_pFont);
    auto measure = [&dc](const std::string& text, int width, UINT format) {
        // A column that starts at width 0 is measured with 1, so there is a width to wrap at.
        CRect r(0, 0, std::max(1, width), 0);
        dc.DrawText(text, &r, format | DT_CALCRECT);
        return CSize(r.Width(), r.Height());
    };
    int total = 0;
    for (int c = 0; c < m_nColumns; ++c) {
        int& width = m_pnColWidths[static_cast<size_t>(c)];
        for (int r = m_bHeader ? 1 : 0; r < m_nRows; ++r) {
            const std::string& text = m_pstrCells[static_cast<size_t>(r) * m_nColumns + c];
            if (!text.empty()) width = std::max(width, measure(text, width, DT_SINGLELINE).cx);
        }
        if (m_bHeader && m_nRows > 0 && !m_pstrCells[static_cast<size_t>(c)].empty()) {
            // A header may break into its two lines, never inside a word; it widens until it fits them.
            const std::string& title = m_pstrCells[static_cast<size_t>(c)];
            const int oneLine = measure(title, width, DT_SINGLELINE).cx;
            // Each round widens by at least 1 and stops at the one-line width, so the loop ends.
            // With rows of 12, a one-line width of 90 and a start of 40, a longest word of 55
            // makes the width 55; if the title then takes 24 in height, it stays there.
            for (CSize need = measure(title, width, DT_WORDBREAK);
                 (need.cx > width || need.cy > 2 * m_nRowHeight) && width < oneLine;
                 need = measure(title, width, DT_WORDBREAK))
                width = std::min(oneLine, std::max(width + 1, need.cx));
        }
        // The gap counts before each column except the first: widths 55 and 70 with a gap of 10
        // give 135.
        total += width + (c > 0 ? m_nColumnGap : 0);
    }
    return total;
}

void CListStatic::DrawItem(LPDRAWITEMSTRUCT lpDIS) { Render(lpDIS->pDC); }

BOOL CListStatic::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

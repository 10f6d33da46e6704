// A grid of texts, rows by columns, with an optional two-line header row, for the report tables.
// The owner fills the column widths, the column formats (DT_LEFT, DT_CENTER, DT_RIGHT) and the
// cells (row r, column c at m_pstrCells[r * columns + c]), sizes and shows it, and invalidates it
// after changes. Black text on a transparent background in the owner's font.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/MyStatic.h"
#include "platform/ui/Font.h"

class CListStatic : public CMyStatic {
public:
    // Called once per control; FALSE when the window cannot be created.
    virtual BOOL Create(CWnd* pParent, int nRowHeight, const CFont* pFont, int nRows, int nColumns,
                        int nColumnGap, int nRowGap, bool bHeader);

    // The cell rectangle of row r and column c as it is drawn; bMeasuredOneLine tells whether a
    // header cell fits one line.
    CRect CellRect(int nRow, int nColumn, bool bHeaderFitsOneLine) const;
    // The top of row r.
    int RowTop(int nRow) const;
    void Render(CDC* pDC);
    // Widens each column, where its texts need it, so that every body cell shows whole on its line and
    // the header in its two lines; the columns to its right move along. Returns the width all columns
    // take together with their gaps.
    int FitColumnsToCells();
    // Tells the window where each cell's text goes (as painting does), for the text-fit check; the
    // owner calls it once the cells are filled, painting keeps it current.
    void UpdateTextCells();

    std::unique_ptr<std::string[]> m_pstrCells;
    std::unique_ptr<int[]> m_pnColWidths;
    std::unique_ptr<UINT[]> m_pnColFormats;
    int m_nRows = 0;
    int m_nColumns = 0;
    bool m_bHeader = false;
    int m_nRowHeight = 0;
    int m_nColumnGap = 0;
    int m_nRowGap = 0;
    const CFont* m_pFont = nullptr;

protected:
    std::vector<TextCell> LayCells(CDC& dc) const;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
};

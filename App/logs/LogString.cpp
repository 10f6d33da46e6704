// The report table's storage.
#include "logs/LogString.h"

#include <cwctype>

// Stores a report table as one flat array of cells, filled row by row from the left, with a count
// of filled cells for each row. SetSize must come first, since without it the cell and column
// calls are ignored or give empty results. Column titles and cells are trimmed on the way in.
// LowerColumnCount and LowerMaxRows narrow what can be reached without moving or freeing cells.
std::wstring TrimText(const std::wstring& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::iswspace(static_cast<wint_t>(s[b]))) ++b;
    while (e > b && std::iswspace(static_cast<wint_t>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

void CLogString::Clear() {
    m_strTitle.clear();
    m_strSubTitle.clear();
    m_aColumnTitles.clear();
    m_aWidths.clear();
    m_aCells.clear();
    m_aFilled.clear();
    m_nColumns = m_nMaxRows = m_nStride = 0;
}

void CLogString::SetSize(int nColumns, int nRows) {
    // A table that already has a size keeps it and its cells; the call works again once both
    // counts are zero, as Clear leaves them.
    if (m_nColumns != 0 || m_nMaxRows != 0 || nColumns <= 0 || nRows <= 0) return;
    m_nColumns = m_nStride = nColumns;
    m_nMaxRows = nRows;
    m_aColumnTitles.assign(static_cast<size_t>(nColumns), std::wstring());
    m_aWidths.assign(static_cast<size_t>(nColumns), 0);
    m_aCells.assign(static_cast<size_t>(nColumns) * static_cast<size_t>(nRows), std::wstring());
    m_aFilled.assign(static_cast<size_t>(nRows), 0);
}

void CLogString::AddCell(int nRow, const std::wstring& strText) {
    if (nRow < 0 || nRow >= m_nMaxRows) return;
    int& filled = m_aFilled[static_cast<size_t>(nRow)];
    // Cells beyond the last column are dropped and do not run on into the next row.
    if (filled >= m_nColumns) return;
    // The stride keeps the column count given to SetSize: with 5 columns lowered to 3, row 2,
    // column 1 stays at index 11.
    m_aCells[static_cast<size_t>(nRow) * static_cast<size_t>(m_nStride) + static_cast<size_t>(filled)] =
        TrimText(strText);
    ++filled;
}

std::wstring CLogString::GetColumnTitle(int i) const {
    return i >= 0 && i < m_nColumns ? m_aColumnTitles[static_cast<size_t>(i)] : std::wstring();
}

std::wstring CLogString::GetCell(int nColumn, int nRow) const {
    if (nRow < 0 || nRow >= m_nMaxRows || nColumn < 0 || nColumn >= m_nColumns) return std::wstring();
    return m_aCells[static_cast<size_t>(nRow) * static_cast<size_t>(m_nStride) +
                    static_cast<size_t>(nColumn)];
}

int CLogString::GetColumnWidth(int i) const {
    return i >= 0 && i < m_nColumns ? m_aWidths[static_cast<size_t>(i)] : 0;
}

void CLogString::SetColumn(int i, const std::wstring& strTitle, int nWidth) {
    if (i < 0 || i >= m_nColumns) return;
    m_aColumnTitles[static_cast<size_t>(i)] = TrimText(strTitle);
    m_aWidths[static_cast<size_t>(i)] = nWidth;
}

void CLogString::LowerColumnCount(int n) {
    // The count can only shrink; a negative or larger number is ignored, and 0 hides every column.
    if (n >= 0 && n < m_nColumns) m_nColumns = n;
}

void CLogString::LowerMaxRows(int n) {
    if (n >= 0 && n < m_nMaxRows) m_nMaxRows = n;
}

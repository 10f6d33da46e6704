// One report table: title, optional subtitle, column titles and widths, and rows of text cells that
// fill from the left. Texts beyond the rows or columns are dropped.
#pragma once

#include <string>
#include <vector>

class CLogString {
public:
    virtual ~CLogString() = default;

    void Clear();
    // Only on a cleared table, with non-zero sizes.
    void SetSize(int nColumns, int nRows);
    void AddCell(int nRow, const std::wstring& strText);

    std::wstring GetTitle() const { return m_strTitle; }
    std::wstring GetSubTitle() const { return m_strSubTitle; }
    std::wstring GetColumnTitle(int i) const;
    std::wstring GetCell(int nColumn, int nRow) const;
    int GetColumnCount() const { return m_nColumns; }
    int GetMaxRows() const { return m_nMaxRows; }
    int GetColumnWidth(int i) const;

    void SetTitle(const std::wstring& s) { m_strTitle = s; }
    void SetSubTitle(const std::wstring& s) { m_strSubTitle = s; }
    void SetColumn(int i, const std::wstring& strTitle, int nWidth);
    // Tables lower their limits after InitTable; never raised beyond the arrays.
    void LowerColumnCount(int n);
    void LowerMaxRows(int n);

private:
    std::wstring m_strTitle;
    std::wstring m_strSubTitle;
    std::vector<std::wstring> m_aColumnTitles;
    std::vector<int> m_aWidths;
    int m_nColumns = 0;
    std::vector<std::wstring> m_aCells;
    int m_nMaxRows = 0;
    std::vector<int> m_aFilled;
    int m_nStride = 0;  // the column count the cell array was made for
};

// White space trimmed at both ends.
std::wstring TrimText(const std::wstring& s);

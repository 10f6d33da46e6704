// The drawing interface of the maintenance-log report, shared by the dialog and the PDF report, the
// three drivers that lay a filled table out through it, and each family's order of tables.
#pragma once

#include <string>

class CLogString;
class CLogStringPlotter;

class CMainteLogLayout {
public:
    virtual ~CMainteLogLayout() = default;
    virtual void SetPlotter(CLogStringPlotter* pPlotter) { m_pPlotter = pPlotter; }
    // Coordinates and widths in layout units (dialog units, or points in the PDF).
    virtual void AddTitle(const std::wstring& strText, int x, int nWidth) = 0;
    virtual void AddPagedTitle(const std::wstring& strText, int x, int nWidth) = 0;
    virtual void AddPageTitle(const std::wstring& strText, int x, int nWidth, int nPage) = 0;
    virtual void SetColumn(int nIndex, int nWidth, int nAlign) = 0;  // 0 left, 1 centred, 2 right
    virtual void SetHeader(const std::wstring& strText, int x, int nIndex) = 0;
    virtual void SetCell(const std::wstring& strText, int x, int nRow, int nColumn) = 0;
    virtual void FillPage(CLogString& table, int nPage) = 0;
    virtual void BeginGrid(int nRows, int nColumns, bool bHeader) = 0;
    virtual void EndHeader() = 0;
    virtual void EndGrid() = 0;
    virtual void EndRow() = 0;
    virtual void EndTable() = 0;
    // The build order's step about to be laid out (the dialog picks its controls by it).
    virtual void BeginStep(int /*nStep*/) {}

    CLogStringPlotter* GetPlotter() const { return m_pPlotter; }
    int GetPageCount() const { return m_nPageCount; }

protected:
    CLogStringPlotter* m_pPlotter = nullptr;
    int m_nPageCount = 0;

    friend void BuildMainteLogGLN(CMainteLogLayout& layout);
    friend void BuildMainteLogXQ(CMainteLogLayout& layout);
    friend void BuildMainteLogZW(CMainteLogLayout& layout);
};

void LayoutGrid(CMainteLogLayout& layout, const CLogString& table);
void LayoutPagedGrid(CMainteLogLayout& layout, CLogString& table);
void LayoutKeyValue(CMainteLogLayout& layout, const CLogString& table);

// The family's tables in report order, steps 1 to 13; the layout's plotter is the family's.
void BuildMainteLogGLN(CMainteLogLayout& layout);
void BuildMainteLogXQ(CMainteLogLayout& layout);
void BuildMainteLogZW(CMainteLogLayout& layout);

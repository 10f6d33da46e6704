// The analysed maintenance log as a PDF file beside the saved logs: the report's tables laid out by
// the shared drivers as text lines.
#pragma once

#include <vector>

#include "logs/MainteLogLayout.h"
#include "logs/PdfTextWriter.h"

class CPdfMainteLog : public CMainteLogLayout {
public:
    void AddTitle(const std::wstring& strText, int x, int nWidth) override;
    void AddPagedTitle(const std::wstring& strText, int x, int nWidth) override;
    void AddPageTitle(const std::wstring& strText, int x, int nWidth, int nPage) override;
    void SetColumn(int nIndex, int nWidth, int nAlign) override;
    void SetHeader(const std::wstring& strText, int x, int nIndex) override;
    void SetCell(const std::wstring& strText, int x, int nRow, int nColumn) override;
    void BeginGrid(int nRows, int nColumns, bool bHeader) override;
    void EndHeader() override;
    void EndGrid() override {}
    void EndRow() override;
    void EndTable() override;
    virtual void BuildReport() = 0;

    PdfTextWriter& GetWriter() { return m_writer; }

protected:
    std::vector<int> m_aAlign;
    std::vector<int> m_aWidth;
    bool m_bHeader = false;
    PdfTextWriter m_writer;

private:
    int Mapped(int nIndex) const;
    float Width(int nIndex) const;
};

class CPdfMainteLogGLN : public CPdfMainteLog {
public:
    void FillPage(CLogString& table, int nPage) override;
    void BuildReport() override { BuildMainteLogGLN(*this); }
};
class CPdfMainteLogXQ : public CPdfMainteLog {
public:
    void FillPage(CLogString& table, int nPage) override;
    void BuildReport() override { BuildMainteLogXQ(*this); }
};
class CPdfMainteLogZW : public CPdfMainteLog {
public:
    void FillPage(CLogString& table, int nPage) override;
    void BuildReport() override { BuildMainteLogZW(*this); }
};

// Names, builds and saves the report of a loaded plotter: log folder + prefix + "Analyzed_Log" +
// "_ja.pdf" (Japanese user interface) or "_en.pdf". The outcome is not reported to the user; the
// result tells tests whether the file was written.
bool WriteMainteLogPdf(CPdfMainteLog& report);
// The first header line from the prefix's time stamp ("%Y%m%d%H%M%S_") in the date order.
std::string PdfDateHeader(const std::wstring& strPrefix, int nDateOrder);

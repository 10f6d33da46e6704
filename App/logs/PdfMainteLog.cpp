// The PDF report's layout operations and its writing.
#include "logs/PdfMainteLog.h"

#include <cstring>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "logs/LogStringPlotterGLN.h"
#include "logs/LogStringPlotterXQ.h"
#include "logs/LogStringPlotterZW.h"

// Lays a report's tables out as PDF text, one driver callback at a time. BeginGrid sizes the
// column arrays, SetColumn fills them, and SetHeader and SetCell look their width and alignment up
// by column. Cells carry no vertical position: those of a row share the writer's current line
// until EndRow or EndHeader moves it down. WriteMainteLogPdf needs a plotter set beforehand; it
// prepares the page headers, opens the document, has the family's build order draw everything, and
// saves.
int CPdfMainteLog::Mapped(int i) const {
    const int a = i >= 0 && static_cast<size_t>(i) < m_aAlign.size() ? m_aAlign[static_cast<size_t>(i)] : 0;
    return a == 1 ? 2 : a == 2 ? 1 : 0;  // the layout's centred and right to the library's
}

float CPdfMainteLog::Width(int i) const {
    return i >= 0 && static_cast<size_t>(i) < m_aWidth.size()
               ? static_cast<float>(m_aWidth[static_cast<size_t>(i)])
               : 0.0f;
}

void CPdfMainteLog::AddTitle(const std::wstring& strText, int x, int) {
    m_writer.WriteLine(strText, static_cast<float>(x), 0);
}

void CPdfMainteLog::AddPagedTitle(const std::wstring& strText, int x, int nWidth) {
    AddTitle(strText, x, nWidth);
    m_writer.WriteLine(L"", 0, 0);
}

void CPdfMainteLog::AddPageTitle(const std::wstring& strText, int x, int, int) {
    m_writer.WriteLine(strText, static_cast<float>(x), 0);
}

void CPdfMainteLog::SetColumn(int i, int nWidth, int nAlign) {
    // A column outside the count given to BeginGrid is dropped; Width and Mapped likewise answer 0
    // for it.
    if (i < 0 || static_cast<size_t>(i) >= m_aWidth.size()) return;
    m_aWidth[static_cast<size_t>(i)] = nWidth;
    m_aAlign[static_cast<size_t>(i)] = nAlign;
}

void CPdfMainteLog::SetHeader(const std::wstring& strText, int x, int i) {
    // A grid with bHeader gets headings up to two lines high, and EndHeader then moves down two
    // lines instead of one, so the first row clears them.
    if (m_bHeader)
        m_writer.WriteTextBlock(strText, static_cast<float>(x), Width(i), 2, Mapped(i));
    else
        m_writer.WriteText(strText, static_cast<float>(x), Width(i), Mapped(i));
}

void CPdfMainteLog::SetCell(const std::wstring& strText, int x, int, int nColumn) {
    m_writer.WriteText(strText, static_cast<float>(x), Width(nColumn), Mapped(nColumn));
}

void CPdfMainteLog::BeginGrid(int, int nColumns, bool bHeader) {
    m_bHeader = bHeader;
    // Resetting both arrays keeps widths and alignments of the previous table out of this one; a
    // negative count gives an empty grid.
    m_aAlign.assign(static_cast<size_t>(nColumns > 0 ? nColumns : 0), 0);
    m_aWidth.assign(static_cast<size_t>(nColumns > 0 ? nColumns : 0), 0);
}

void CPdfMainteLog::EndHeader() {
    m_writer.WriteLine(L"", 0, 0);
    if (m_bHeader) m_writer.WriteLine(L"", 0, 0);
}

void CPdfMainteLog::EndRow() { m_writer.WriteLine(L"", 0, 0); }
void CPdfMainteLog::EndTable() { m_writer.WriteLine(L"", 0, 0); }

void CPdfMainteLogGLN::FillPage(CLogString& t, int nPage) {
    // The cast is unchecked, so the plotter must be of this family; WriteReport tests that before
    // it sets one.
    static_cast<CLogStringPlotterGLN*>(m_pPlotter)->PlotInkExchange(t, nPage);
}
void CPdfMainteLogXQ::FillPage(CLogString& t, int nPage) {
    static_cast<CLogStringPlotterXQ*>(m_pPlotter)->PlotInkExchange(t, nPage);
}
void CPdfMainteLogZW::FillPage(CLogString& t, int nPage) {
    static_cast<CLogStringPlotterZW*>(m_pPlotter)->PlotInkExchange(t, nPage);
}

std::string PdfDateHeader(const std::wstring& strPrefix, int nDateOrder) {
    const std::string p = orvn::ToUtf8(strPrefix);
    // Ensures that every substr below starts inside the text. For example 20240131120530_ gives
    // 2024/01/31 12:05:30 in order 0, 01/31/2024 in order 1 and 31/01/2024 otherwise.
    if (p.size() < 14) return std::string();
    const std::string y = p.substr(0, 4), mo = p.substr(4, 2), d = p.substr(6, 2);
    const std::string date = nDateOrder == 0   ? y + "/" + mo + "/" + d
                             : nDateOrder == 1 ? mo + "/" + d + "/" + y
                                               : d + "/" + mo + "/" + y;
    return date + " " + p.substr(8, 2) + ":" + p.substr(10, 2) + ":" + p.substr(12, 2);
}

namespace {
void CopyHeader(char (&out)[128], const std::string& text) {
    std::memset(out, 0, sizeof out);
    // At most 127 bytes are copied into the zeroed buffer, so the text always ends in a NUL.
    std::memcpy(out, text.data(), std::min<size_t>(text.size(), 127));
}
}  // namespace

bool WriteMainteLogPdf(CPdfMainteLog& report) {
    CLogStringPlotter* plotter = report.GetPlotter();
    if (!plotter) return false;
    const bool ja = theApp.m_nLaguage == 1;
    const std::string path = orvn::ToUtf8(theApp.m_strLogFolder + plotter->GetFolder()) + "Analyzed_Log" +
                             (ja ? "_ja.pdf" : "_en.pdf");
    PdfTextWriter& w = report.GetWriter();
    // The header lines are drawn in the document's font: its encoding, cut to 127 bytes.
    w.bJapanese = ja;
    // Both headers must be filled before NewDocument, which already draws them on the first page.
    CopyHeader(w.szHeader1,
               w.Encode(orvn::FromUtf8(PdfDateHeader(plotter->GetFolder(), plotter->GetDateOrder()))));
    CopyHeader(w.szHeader2, w.Encode(theApp.m_strCurDevice + L" " + theApp.m_strCurSerial + L" " +
                                     plotter->GetFirmwareVersion()));
    if (w.NewDocument(theApp.m_nLaguage)) report.BuildReport();
    if (!w.hDoc) return false;
    const bool saved = w.Save(path);
    w.Free();
    return saved;
}

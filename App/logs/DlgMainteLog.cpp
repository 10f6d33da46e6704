// The maintenance-log dialog: the layout operations as controls made at run time.
#include "logs/DlgMainteLog.h"

#include <algorithm>

#include "core/PathText.h"
#include "logs/LogStringPlotterGLN.h"
#include "logs/LogStringPlotterXQ.h"
#include "logs/LogStringPlotterZW.h"
#include "platform/ui/Brush.h"
#include "platform/ui/DC.h"
#include "res/logs_ids.h"

namespace {
constexpr int kScrollUnit = 50;  // pixels per scroll unit
}

CDlgMainteLog::CDlgMainteLog(CWnd* pParent) : CDialog(IDD_MAINTE_LOG, pParent) {}

// The layout is given in dialog units and converted here, while m_y and the control positions are
// kept in pixels.
int CDlgMainteLog::X(int du) const { return DluToPixelX(du); }
int CDlgMainteLog::Y(int du) const { return DluToPixelY(du); }

BOOL CDlgMainteLog::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pFont = GetFont();
    return TRUE;
}

// Builds the report at the first show that has a plotter; m_bBuilt keeps later shows from building
// it again. BuildReport moves m_y down as it adds controls, so afterwards m_y is the report's
// height. A height of 1230 pixels in a client of 620 gives 24 and 12 scroll units, the remainders
// being dropped.
void CDlgMainteLog::OnShowWindow(BOOL bShow, UINT nStatus) {
    CDialog::OnShowWindow(bShow, nStatus);
    if (!bShow || m_bBuilt || !m_pPlotter) return;
    m_bBuilt = true;
    m_y = Y(10);
    BuildReport();
    CRect client;
    GetClientRect(&client);
    m_scroll = {m_y / kScrollUnit, client.Height() / kScrollUnit, 0};
    UpdateScrollBar();
    Invalidate();
}

// Text of child controls is drawn transparently, so the white brush shows behind it.
const CBrush* CDlgMainteLog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT) {
    if (pWnd != this && pDC) pDC->SetBkMode(TRANSPARENT);
    return CBrush::GetStockBrush(WHITE_BRUSH);
}

void CDlgMainteLog::UpdateScrollBar() {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    info.nMin = 0;
    info.nMax = m_scroll.nMax;
    // A negative page would turn into a huge number when converted to UINT.
    info.nPage = static_cast<UINT>(std::max(0, m_scroll.nPage));
    info.nPos = m_scroll.nPos;
    SetScrollInfo(SB_VERT, info);
}

void CDlgMainteLog::OnVScroll(UINT nSBCode, UINT nPos, CWnd*) {
    int step = 0;
    switch (nSBCode) {
        case SB_LINEUP:
            step = -1;
            break;
        case SB_LINEDOWN:
            step = 1;
            break;
        case SB_PAGEUP:
            step = -m_scroll.nPage;
            break;
        case SB_PAGEDOWN:
            step = m_scroll.nPage;
            break;
        case SB_THUMBPOSITION:
            // The thumb reports an absolute position, but ScrollBy expects a distance. Codes not
            // handled here leave the step at 0, which scrolls nothing.
            step = static_cast<int>(nPos) - m_scroll.nPos;
            break;
        default:
            break;
    }
    ScrollBy(step);
}

BOOL CDlgMainteLog::OnMouseWheel(UINT, short zDelta, CPoint) {
    ScrollBy(zDelta < 0 ? 2 : -2);  // two units a notch, towards the user down the report
    return TRUE;
}

// Selects the title and grid that the following calls fill. A step outside 1 to 13 selects none,
// and AddTitle and the grid calls then do nothing.
void CDlgMainteLog::BeginStep(int nStep) { m_pCur = nStep >= 1 && nStep <= 13 ? &m_pairs[nStep] : nullptr; }

// The title is 12 units high and m_y advances by 15, which leaves a gap of 3 before the grid.
void CDlgMainteLog::AddTitle(const std::wstring& strText, int x, int nWidth) {
    if (!m_pCur) return;
    CGroupTitleStatic& t = m_pCur->title;
    if (!t.GetSafeHwnd()) t.Create(this, orvn::ToUtf8(strText));
    t.MoveWindow(X(x + 17), m_y, X(nWidth), Y(12));
    t.ShowWindow(SW_SHOW);
    m_y += Y(15);
}

// The common title above the pages has its own control, so it needs no selected step and leaves
// the selection unchanged.
void CDlgMainteLog::AddPagedTitle(const std::wstring& strText, int x, int nWidth) {
    if (!m_pagedTitle.GetSafeHwnd()) m_pagedTitle.Create(this, orvn::ToUtf8(strText));
    m_pagedTitle.MoveWindow(X(x + 17), m_y, X(nWidth), Y(12));
    m_pagedTitle.ShowWindow(SW_SHOW);
    m_y += Y(15) + Y(10);
}

// Selects page 0 to 7 as the target of the grid calls that follow. For another page the selection
// is cleared, so its grid calls are dropped instead of landing in the previous page.
void CDlgMainteLog::AddPageTitle(const std::wstring& strText, int x, int nWidth, int nPage) {
    if (nPage < 0 || nPage >= 8) {
        m_pCur = nullptr;
        return;
    }
    m_pCur = &m_pages[nPage];
    CStatic& s = m_pageTitles[nPage];
    const CRect rc(X(x + 17), m_y, X(x + nWidth + 17), m_y + Y(8));
    if (!s.GetSafeHwnd())
        s.Create("Static", orvn::ToUtf8(strText), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, rc, this,
                 0xFFFF);
    if (m_pFont) s.SetFont(m_pFont);
    m_y += Y(10);
}

// Creates the grid hidden from the layout's point of view: EndGrid shows it once the texts are in.
// Each row takes 8 units plus 2 of spacing, so 5 rows and a header take 60. m_y advances here,
// before any cell is filled, so the height must not depend on the texts. An existing grid is left
// as it is.
void CDlgMainteLog::BeginGrid(int nRows, int nColumns, bool bHeader) {
    if (!m_pCur) return;
    CListStatic& g = m_pCur->grid;
    if (g.GetSafeHwnd() || !g.Create(this, Y(8), m_pFont, nRows, nColumns, X(10), Y(2), bHeader)) return;
    const int height = Y((bHeader ? nRows + 1 : nRows) * (8 + 2));
    g.MoveWindow(X(34), m_y, X(579), height);
    m_y += height;
}

// Alignment 1 centres and 2 aligns right; other values align left.
void CDlgMainteLog::SetColumn(int i, int nWidth, int nAlign) {
    if (!m_pCur || i < 0 || i >= m_pCur->grid.m_nColumns) return;
    m_pCur->grid.m_pnColWidths[static_cast<size_t>(i)] = X(nWidth);
    m_pCur->grid.m_pnColFormats[static_cast<size_t>(i)] = nAlign == 1   ? DT_CENTER
                                                          : nAlign == 2 ? DT_RIGHT
                                                                        : DT_LEFT;
}

// Header texts go into the first row of the cell array, the same cells that SetCell addresses as
// row 0.
void CDlgMainteLog::SetHeader(const std::wstring& strText, int, int i) {
    if (!m_pCur || i < 0 || i >= m_pCur->grid.m_nColumns || m_pCur->grid.m_nRows < 1) return;
    m_pCur->grid.m_pstrCells[static_cast<size_t>(i)] = orvn::ToUtf8(strText);
}

// Cells are stored row by row: with 3 columns, row 2 and column 1 give index 7. The range check
// comes first because the index alone would accept a column that belongs to the next row.
void CDlgMainteLog::SetCell(const std::wstring& strText, int, int nRow, int nColumn) {
    if (!m_pCur) return;
    CListStatic& g = m_pCur->grid;
    if (nRow < 0 || nRow >= g.m_nRows || nColumn < 0 || nColumn >= g.m_nColumns) return;
    g.m_pstrCells[static_cast<size_t>(nRow) * static_cast<size_t>(g.m_nColumns) +
                  static_cast<size_t>(nColumn)] = orvn::ToUtf8(strText);
}

void CDlgMainteLog::EndGrid() {
    if (!m_pCur || !m_pCur->grid.GetSafeHwnd()) return;
    // The widths are made for the target system's font: a column whose texts need more gets it, so
    // no identifier, date or count is cut (the PDF prints them whole in its own font).
    CListStatic& g = m_pCur->grid;
    const int width = g.FitColumnsToCells();
    // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's
    // client area. The grid is only ever widened here.
    CRect rc;
    g.GetWindowRect(&rc);
    ScreenToClient(&rc);
    if (width > rc.Width()) g.MoveWindow(rc.left, rc.top, width, rc.Height());
    g.UpdateTextCells();
    g.ShowWindow(SW_SHOW);
    g.Invalidate();
}

void CDlgMainteLog::EndTable() { m_y += Y(15); }

// Limits a step so that the position stays between 0 and the last useful unit. The extra 1 makes
// up for the dropped remainders: with 24 units, a page of 12 and position 0, the largest step is
// 13, or 650 pixels, which brings the end of a 1230 pixel report into a 620 pixel client. A report
// shorter than the page gives no step downwards.
int CDlgMainteLog::LimitStep(const ScrollState& s, int nStep) {
    return std::clamp(nStep, -s.nPos, std::max(-s.nPos, s.nMax - s.nPage - s.nPos + 1));
}

// Moves the child windows themselves by the limited step, so a step of 2 shifts them up by 100
// pixels. Position and windows must change by the same step, or the scroll bar no longer matches
// the report.
void CDlgMainteLog::ScrollBy(int nStep) {
    const int step = LimitStep(m_scroll, nStep);
    if (step == 0) return;
    m_scroll.nPos += step;
    UpdateScrollBar();
    for (CWnd* child : GetChildren()) {
        CRect rc;
        child->GetWindowRect(&rc);
        ScreenToClient(&rc);
        rc.OffsetRect(0, -step * kScrollUnit);
        child->MoveWindow(rc);
    }
    Invalidate();
}

// The cast is unchecked, so this dialog must be given a GLN plotter; the XQ and ZW dialogs below
// depend on their own plotter types in the same way.
void CDlgMainteLogGLN::FillPage(CLogString& t, int nPage) {
    static_cast<CLogStringPlotterGLN*>(m_pPlotter)->PlotInkExchange(t, nPage);
}
void CDlgMainteLogXQ::FillPage(CLogString& t, int nPage) {
    static_cast<CLogStringPlotterXQ*>(m_pPlotter)->PlotInkExchange(t, nPage);
}
void CDlgMainteLogZW::FillPage(CLogString& t, int nPage) {
    static_cast<CLogStringPlotterZW*>(m_pPlotter)->PlotInkExchange(t, nPage);
}

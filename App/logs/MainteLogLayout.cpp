// The layout drivers and the families' report orders.
#include "logs/MainteLogLayout.h"

#include "core/PrinterKind.h"
#include "logs/LogString.h"
#include "logs/LogStringPlotterGLN.h"
#include "logs/LogStringPlotterXQ.h"
#include "logs/LogStringPlotterZW.h"

namespace {

// Draws plotted tables into the maintenance report and fixes the order of its sections for each
// family. A Build function sets the page count, then sends one table object through the steps: the
// plotter fills it and a driver turns it into grid calls. Drivers exist for a plain grid, a grid
// repeated for each page, and a list of titles with values.
void GridBody(CMainteLogLayout& layout, const CLogString& table) {
    // The extra row is the header's; the data rows therefore start at grid row 1.
    layout.BeginGrid(table.GetMaxRows() + 1, table.GetColumnCount(), true);
    int x = 17;
    for (int i = 0; i < table.GetColumnCount(); ++i) {
        layout.SetColumn(i, table.GetColumnWidth(i), 0);
        layout.SetHeader(table.GetColumnTitle(i), x, i);
        // Columns are 10 apart: widths 17 and 22 put the first three at 17, 44 and 76. The data
        // rows repeat the same sum so that cells stand under their headers.
        x += table.GetColumnWidth(i) + 10;
    }
    layout.EndHeader();
    for (int r = 0; r < table.GetMaxRows(); ++r) {
        x = 17;
        for (int j = 0; j < table.GetColumnCount(); ++j) {
            layout.SetCell(table.GetCell(j, r), x, r + 1, j);
            x += table.GetColumnWidth(j) + 10;
        }
        layout.EndRow();
    }
    layout.EndGrid();
    layout.EndTable();
}

// A step: fill through the plotter, then lay out.
template <class P, class Fill>
void Step(CMainteLogLayout& layout, CLogString& t, int nStep, Fill fill,
          void (*driver)(CMainteLogLayout&, const CLogString&), P& plotter) {
    // The step is opened before the table is filled and drawn. The table still holds the previous
    // step's content at this point, so the fill has to clear it.
    layout.BeginStep(nStep);
    (plotter.*fill)(t);
    driver(layout, t);
}

}  // namespace

void LayoutGrid(CMainteLogLayout& layout, const CLogString& table) {
    layout.AddTitle(table.GetTitle(), 0, 596);
    GridBody(layout, table);
}

void LayoutPagedGrid(CMainteLogLayout& layout, CLogString& table) {
    // Page 0 is filled ahead of the loop only so that the title can be read from the table; the
    // loop fills it again to draw it.
    layout.FillPage(table, 0);
    layout.AddPagedTitle(table.GetTitle(), 0, 596);
    for (int p = 0; p < layout.GetPageCount(); ++p) {
        layout.FillPage(table, p);
        // Read after FillPage, because the subtitle changes with the page, as with the slot name
        // set for ink exchanges.
        layout.AddPageTitle(table.GetSubTitle(), 17, 50, p);
        GridBody(layout, table);
    }
}

// Turns the table on its side: each column becomes a line of title, colon and value, and only row
// 0 is shown. There is no header, so lines start at grid row 0. The positions follow from the
// widths plus 10: 17 + 132 + 10 = 159, and 159 + 5 + 10 = 174.
void LayoutKeyValue(CMainteLogLayout& layout, const CLogString& table) {
    layout.AddTitle(table.GetTitle(), 0, 596);
    layout.BeginGrid(table.GetColumnCount(), 3, false);
    layout.SetColumn(0, 132, 2);
    layout.SetColumn(1, 5, 1);
    layout.SetColumn(2, 125, 0);
    for (int b = 0; b < table.GetColumnCount(); ++b) {
        layout.SetCell(table.GetColumnTitle(b), 17, b, 0);
        layout.SetCell(L":", 159, b, 1);
        layout.SetCell(table.GetCell(b, 0), 174, b, 2);
        layout.EndRow();
    }
    layout.EndGrid();
    layout.EndTable();
}

// Step numbers name the same section in each family, so they are skipped and not renumbered:
// without head replacements and total maintenance, 5 and 10 are missing here.
void BuildMainteLogGLN(CMainteLogLayout& layout) {
    // The cast is unchecked, so the caller must pick the builder that matches the plotter's real
    // class; this holds for the other two builders as well.
    auto& p = *static_cast<CLogStringPlotterGLN*>(layout.GetPlotter());
    using P = CLogStringPlotterGLN;
    layout.m_nPageCount = p.GetSlotCount();
    CLogString t;
    Step(layout, t, 1, &P::PlotPrinterInfo, LayoutKeyValue, p);
    Step(layout, t, 2, &P::PlotInkInfo, LayoutGrid, p);
    Step(layout, t, 3, &P::PlotHeadInfo, LayoutGrid, p);
    Step(layout, t, 4, &P::PlotSnm, LayoutGrid, p);
    layout.BeginStep(6);
    LayoutPagedGrid(layout, t);
    Step(layout, t, 7, &P::PlotLogPeriod, LayoutGrid, p);
    Step(layout, t, 8, &P::PlotCleaningCounts, LayoutGrid, p);
    Step(layout, t, 9, &P::PlotMainteLog, LayoutGrid, p);
    Step(layout, t, 11, &P::PlotSkewJam, LayoutGrid, p);
    Step(layout, t, 12, &P::PlotFatalErrors, LayoutGrid, p);
    Step(layout, t, 13, &P::PlotIllegalPowerOff, LayoutGrid, p);
}

void BuildMainteLogXQ(CMainteLogLayout& layout) {
    auto& p = *static_cast<CLogStringPlotterXQ*>(layout.GetPlotter());
    using P = CLogStringPlotterXQ;
    // Fixed at eight, the number of slots AddInkExchangeRows accepts, where the other families ask
    // their plotter.
    layout.m_nPageCount = 8;
    CLogString t;
    Step(layout, t, 1, &P::PlotPrinterInfo, LayoutKeyValue, p);
    Step(layout, t, 2, &P::PlotInkInfo, LayoutGrid, p);
    Step(layout, t, 3, &P::PlotHeadInfo, LayoutGrid, p);
    Step(layout, t, 4, &P::PlotSnm, LayoutGrid, p);
    Step(layout, t, 5, &P::PlotHeadReplacement, LayoutGrid, p);
    // With the bit set, step 6 is one table of 160 chip rows; otherwise it is a page of exchanges
    // for each slot. The paged form bypasses Step because the table is refilled for every page.
    if (p.m_Printer.GetUInt32(8) & PrinterKind::kModelVariantBit) {  // expansion chips
        Step(layout, t, 6, &P::PlotExpansionChips, LayoutGrid, p);
    } else {
        layout.BeginStep(6);
        LayoutPagedGrid(layout, t);
    }
    Step(layout, t, 7, &P::PlotLogPeriod, LayoutGrid, p);
    Step(layout, t, 8, &P::PlotCleaningCounts, LayoutGrid, p);
    Step(layout, t, 9, &P::PlotMainteLog, LayoutGrid, p);
    Step(layout, t, 10, &P::PlotTotalMainteLog, LayoutGrid, p);
    Step(layout, t, 11, &P::PlotSkewJam, LayoutGrid, p);
    Step(layout, t, 12, &P::PlotFatalErrors, LayoutGrid, p);
    Step(layout, t, 13, &P::PlotIllegalPowerOff, LayoutGrid, p);
}

void BuildMainteLogZW(CMainteLogLayout& layout) {
    auto& p = *static_cast<CLogStringPlotterZW*>(layout.GetPlotter());
    using P = CLogStringPlotterZW;
    layout.m_nPageCount = p.GetSlotCount();
    CLogString t;
    Step(layout, t, 1, &P::PlotPrinterInfo, LayoutKeyValue, p);
    Step(layout, t, 2, &P::PlotInkInfo, LayoutGrid, p);
    Step(layout, t, 3, &P::PlotHeadInfo, LayoutGrid, p);
    Step(layout, t, 4, &P::PlotSnm, LayoutGrid, p);
    Step(layout, t, 5, &P::PlotHeadReplacement, LayoutGrid, p);
    // The same byte that PlotPrinterInfo shows as the ink system; 1 stands for IDS_LCIS and
    // selects the chip table, other values the slot pages.
    if (p.m_Printer.GetUInt8(303) == 1) {
        Step(layout, t, 6, &P::PlotExpansionChips, LayoutGrid, p);
    } else {
        layout.BeginStep(6);
        LayoutPagedGrid(layout, t);
    }
    Step(layout, t, 7, &P::PlotLogPeriod, LayoutGrid, p);
    Step(layout, t, 8, &P::PlotCleaningCounts, LayoutGrid, p);
    Step(layout, t, 9, &P::PlotMainteLog, LayoutGrid, p);
    // Step 10, the total maintenance of the XQ report, has no ZW table, so the numbers go from 9
    // to 11.
    Step(layout, t, 11, &P::PlotSkewJam, LayoutGrid, p);
    Step(layout, t, 12, &P::PlotFatalErrors, LayoutGrid, p);
    Step(layout, t, 13, &P::PlotIllegalPowerOff, LayoutGrid, p);
}

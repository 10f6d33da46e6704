// The report tables from hand-filled records (host order, as after a load): the improper power-off
// rule of each family, the fatal-error filter, the marked SNM values, the XQ3 rows, the scores and
// the printer times.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/OrvnApp.h"
#include "logs/LogString.h"
#include "logs/LogStringPlotterGLN.h"
#include "logs/LogStringPlotterXQ.h"
#include "logs/LogStringPlotterZW.h"
#include "records/InfoHead.h"

namespace {

// The protected state a load would set.
template <class P>
struct Plotter : P {
    using P::m_nSlots;
    using P::m_nTimeZone;
};

void SetPrinter(const wchar_t* model, uint32_t capability) {
    theApp.m_strCurDevice = model;
    theApp.m_dwCapability = capability;
}

// Maintenance events given oldest first become entries newest first, a second apart.
void FillEvents(CInfoData& log, const std::vector<uint32_t>& oldestFirst) {
    log.Clear();
    const int n = static_cast<int>(oldestFirst.size());
    for (int i = 0; i < n; ++i) {
        log.SetUInt32(4 + 8 * i, static_cast<uint32_t>(1000 + n - i));
        log.SetUInt32(8 + 8 * i, oldestFirst[static_cast<size_t>(n - 1 - i)]);
    }
}
// The time of the event at position k (oldest first) of n.
uint32_t TimeOf(int k) { return static_cast<uint32_t>(1000 + k + 1); }

std::wstring DateTime(uint32_t t) {
    std::wstring s;
    theApp.FormatDateTime(0, t, true, s);
    return s;
}

struct PowerCase {
    const char* name;
    std::vector<uint32_t> events;
    std::vector<std::pair<int, int>> pairs;  // positions (oldest first) of off and on, newest pair first
};

void ExpectPairs(const CLogString& t, const PowerCase& c) {
    ASSERT_EQ(t.GetMaxRows(), static_cast<int>(c.pairs.size())) << c.name;
    for (size_t j = 0; j < c.pairs.size(); ++j) {
        EXPECT_EQ(t.GetCell(1, static_cast<int>(j)), DateTime(TimeOf(c.pairs[j].first))) << c.name;
        EXPECT_EQ(t.GetCell(2, static_cast<int>(j)), DateTime(TimeOf(c.pairs[j].second))) << c.name;
    }
}

TEST(LogPlotter, ImproperPowerOffsOfEachFamily) {
    SetPrinter(L"VRQKT-4100", 1);
    const PowerCase xq[] = {
        {"off on off on", {16, 15, 16, 15}, {}},
        {"off on event on", {16, 15, 5, 15}, {{2, 3}}},
        {"on event on", {15, 5, 15}, {{1, 2}}},
        {"event on on", {5, 15, 15}, {{0, 1}}},
        {"two pairs, newest first", {5, 15, 7, 15}, {{2, 3}, {0, 1}}},
    };
    for (const auto& c : xq) {
        CLogStringPlotterXQ p;
        FillEvents(p.m_MainteLog1, c.events);
        CLogString t;
        p.PlotIllegalPowerOff(t);
        ExpectPairs(t, c);
    }
    // ZW compares whole words with its own codes; the XQ codes are plain events there.
    SetPrinter(L"VRQKT-2200", 4);
    const PowerCase zw[] = {
        {"zw off on event on", {0x98, 0x97, 0x05, 0x97}, {{2, 3}}},
        {"xq codes are no power events", {16, 15, 16, 15}, {}},
        {"a word with the code in its low bits", {0x05, 0x197}, {}},
    };
    for (const auto& c : zw) {
        CLogStringPlotterZW p;
        FillEvents(p.m_MainteLog, c.events);
        CLogString t;
        p.PlotIllegalPowerOff(t);
        ExpectPairs(t, c);
    }
    SetPrinter(L"VRQKT-1600", 2);
    CLogStringPlotterGLN gln;
    FillEvents(gln.m_MainteLog, {15, 16, 15, 15, 7, 15});
    CLogString t;
    gln.PlotIllegalPowerOff(t);
    ExpectPairs(t, {"gln", {}, {{4, 5}}});
}

TEST(LogPlotter, FatalErrorsSkipTheCommonCodesAndAreSortedByCode) {
    SetPrinter(L"VRQKT-2200", 4);
    CLogStringPlotterZW p;
    const uint32_t codes[] = {0x4501, 0x2000, 0, 0x7140, 0x1000, 0x4501, 0x9999};
    for (int i = 0; i < 7; ++i) {
        p.m_ErrorLog.SetUInt32(4 + 44 * i, static_cast<uint32_t>(5000 - i));
        p.m_ErrorLog.SetUInt32(4 + 44 * i + 12, 0xAB0000u | codes[i]);  // the code is the low 16 bits
    }
    CLogString t;
    p.PlotFatalErrors(t);
    ASSERT_EQ(t.GetMaxRows(), 2);
    EXPECT_EQ(t.GetCell(1, 0), L"0x1000 : CPUエラー");
    EXPECT_EQ(t.GetCell(1, 1), L"0x4501 : 自動SNM計算タイムアウト");
    EXPECT_EQ(t.GetCell(2, 1), L"2");
    EXPECT_EQ(t.GetCell(3, 1).substr(0, 10), L"1970/01/01");
    EXPECT_EQ(p.GetErrorText(0x1234), L"0x1234 : -");
    // 0x7140 is a skew for ZW, counted there and not as a fatal error.
    p.PlotSkewJam(t);
    EXPECT_EQ(t.GetCell(2, 1), L"1");
}

TEST(LogPlotter, MarkedSnmValuesAndSixColours) {
    SetPrinter(L"VRQKT-2200", 4);
    Plotter<CLogStringPlotterZW> p;
    p.m_nSlots = 6;
    const int e = CInfoHead::EntryOffset(0);
    p.m_Head.SetUInt16(e + 60 + 2 * 3, 12);
    p.m_Head.SetUInt16(e + 60 + 2 * 5, 7);
    p.m_Head.SetUInt16(e + 82, (1 << 3) | (1 << 4));  // bit 4 marks a zero value: nothing shows
    CLogString t;
    p.PlotSnm(t);
    EXPECT_EQ(t.GetMaxRows(), 6);
    EXPECT_EQ(t.GetCell(1, 0), L"Lc");
    EXPECT_EQ(t.GetCell(2, 0), L"*12");
    EXPECT_EQ(t.GetCell(3, 0), L"7");
    EXPECT_EQ(t.GetCell(4, 0), L"");
}

TEST(LogPlotter, Xq3GroupRowsColumnsAndScores) {
    struct Case {
        const wchar_t* model;
        uint32_t capability;
        int inkColumns, mainteRows, skewRows;
    } cases[] = {
        {L"VRQKT-4100-2x", 0x20000001, 3, 4, 4}, {L"VRQKT-4100-2x", 1, 4, 3, 3}, {L"VRQKT-4300", 1, 4, 3, 3}};
    for (const auto& c : cases) {
        SetPrinter(c.model, c.capability);
        CLogStringPlotterXQ p;
        CLogString t;
        p.PlotInkInfo(t);
        EXPECT_EQ(t.GetColumnCount(), c.inkColumns);
        p.PlotMainteLog(t);
        EXPECT_EQ(t.GetMaxRows(), c.mainteRows);
        EXPECT_EQ(t.GetCell(3, 0), L"-");  // cap cleaning has no warning mask
        p.PlotSkewJam(t);
        EXPECT_EQ(t.GetMaxRows(), c.skewRows);
    }
    CLogStringPlotterXQ p;
    p.m_TotalMainte.SetUInt8(20964 + 10, 0xFF);  // row 0: overall score of item 10
    p.m_TotalMainte.SetUInt8(20932 + 10, 0);
    p.m_TotalMainte.SetUInt8(20997, 91);
    CLogString t;
    p.PlotTotalMainteLog(t);
    EXPECT_EQ(t.GetCell(2, 0), L"-");
    EXPECT_EQ(t.GetCell(3, 0), L"0");
    EXPECT_EQ(t.GetCell(2, 12), L"91");
}

TEST(LogPlotter, PrinterTimesShiftByTheTimeZoneBeforeTheBreakdown) {
    SetPrinter(L"VRQKT-1600", 2);
    Plotter<CLogStringPlotterGLN> p;
    p.m_nSlots = 4;
    p.m_nTimeZone = 9;
    p.m_Printer.SetUInt32(256, 86399);
    CLogString t;
    p.PlotPrinterInfo(t);
    EXPECT_EQ(t.GetCell(2, 0), L"1970/01/02 08:59:59 +9");
    EXPECT_EQ(t.GetCell(10, 0), L"4色");
    p.m_nTimeZone = -5;
    p.m_Printer.SetUInt32(256, 0);
    p.PlotPrinterInfo(t);
    EXPECT_EQ(t.GetCell(2, 0), L"----/--/-- --:--:-- -5");
    p.PlotInkInfo(t);
    EXPECT_EQ(t.GetMaxRows(), 4);
    EXPECT_EQ(t.GetColumnTitle(2), L"トータルインク使用量[ml]");  // the string table's blanks trimmed
    p.PlotInkExchange(t, 0);
    EXPECT_EQ(t.GetSubTitle(), L"Slot1");
    EXPECT_EQ(t.GetCell(1, 0), L"-");
    EXPECT_EQ(t.GetCell(4, 0), L"0");
}

// The rows the XQ and ZW tables share, filled the same for both: the head's use count, the SNM values
// (a mark shows on ZW only) and a used ink-exchange entry with its amount in thousandths rounded.
template <class P>
void ExpectSharedRows(const wchar_t* model, uint32_t capability, const wchar_t* marked) {
    SetPrinter(model, capability);
    Plotter<P> p;
    p.m_nSlots = 8;
    const int e = CInfoHead::EntryOffset(1);
    p.m_Head.SetUInt16(e + 44, 1234);
    p.m_Head.SetUInt16(e + 60, 12);
    p.m_Head.SetUInt16(e + 82, 1);
    const int x = 256 + 640 * 2 + 32 * 3;  // slot 3, entry 4
    p.m_InkHis.SetUInt32(x + 24, 2500);
    CLogString t;
    p.PlotHeadInfo(t);
    EXPECT_EQ(t.GetCell(0, 1), L"2");
    EXPECT_EQ(t.GetCell(3, 1), L"1,234");
    p.PlotSnm(t);
    EXPECT_EQ(t.GetCell(2, 1), marked);
    EXPECT_EQ(t.GetCell(3, 1), L"");
    p.PlotInkExchange(t, 2);
    EXPECT_EQ(t.GetSubTitle(), L"Slot3");
    EXPECT_EQ(t.GetCell(5, 3), L"3");
    EXPECT_EQ(t.GetCell(5, 2), L"0") << "an unused entry";
    p.PlotExpansionChips(t);
    EXPECT_EQ(t.GetCell(5, 43), L"2,500") << "a chip's amount as it is";
}

TEST(LogPlotter, HeadAndInkRowsOfTheXQAndZWTables) {
    ExpectSharedRows<CLogStringPlotterXQ>(L"VRQKT-4100-2x", 1, L"12");
    ExpectSharedRows<CLogStringPlotterZW>(L"VRQKT-2200", 4, L"*12");
}

}  // namespace

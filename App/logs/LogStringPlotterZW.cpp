// The ZW report tables.
#include "logs/LogStringPlotterZW.h"

#include "core/OrvnApp.h"
#include "logs/LogErrorCodes.h"
#include "logs/LogStringPlotterXQ.h"
#include "res/named_ids.h"

namespace {

#define COLS(...) \
    { __VA_ARGS__ }
const LogTableDef kTablesZW[13] = {
    {38801, 15, 1,
     COLS({39404, 0}, {39405, 0}, {39406, 0}, {39407, 0}, {39408, 0}, {39411, 0}, {39412, 0}, {39413, 0},
          {39414, 0}, {39415, 0}, {39544, 0}, {39416, 0}, {39417, 0}, {39418, 0}, {39419, 0})},
    {38802, 3, 7, COLS({39465, 17}, {39420, 22}, {39421, 106})},
    {38803, 6, 7, COLS({39465, 17}, {39420, 22}, {39426, 64}, {39427, 68}, {39428, 76}, {39429, 68})},
    {38804, 12, 7,
     COLS({39465, 17}, {39420, 22}, {39430, 17}, {39431, 17}, {39432, 17}, {39433, 17}, {39434, 17},
          {39435, 17}, {39436, 17}, {39437, 17}, {39438, 17}, {39439, 17})},
    {38805, 8, 256,
     COLS({39465, 17}, {39440, 80}, {39420, 22}, {39426, 64}, {39428, 76}, {39427, 68}, {39441, 68},
          {39444, 64})},
    {38806, 7, 20,
     COLS({39465, 13}, {39420, 47}, {39445, 68}, {39428, 55}, {39446, 60}, {39447, 84}, {39448, 64})},
    {38807, 7, 160,
     COLS({39465, 13}, {39523, 47}, {39445, 68}, {39428, 55}, {39524, 60}, {39525, 84}, {39526, 64})},
    {38808, 3, 2, COLS({39449, 64}, {39450, 43}, {39451, 43})},
    {38809, 4, 3, COLS({39465, 17}, {39452, 76}, {39453, 64}, {39454, 84})},
    {38810, 5, 5, COLS({39465, 17}, {39455, 135}, {39453, 64}, {39456, 63}, {39457, 84})},
    {38812, 4, 3, COLS({39465, 17}, {39458, 34}, {39459, 64}, {39460, 95})},
    {38813, 4, 224, COLS({39465, 17}, {39461, 312}, {39548, 34}, {39462, 70})},
    {38814, 3, 3000, COLS({39465, 17}, {39463, 110}, {39464, 106})},
};
#undef COLS

struct CountKind {
    int nName;
    std::initializer_list<uint32_t> codes;
    uint32_t dwWarning;
};
const CountKind kCleanings[3] = {{39489, {18}, 0}, {39490, {19}, 0}, {39492, {31, 33, 32}, 0}};
const CountKind kMainte[5] = {{39498, {2}, 0x40000},
                              {39494, {1}, 0x80000},
                              {39495, {4}, 0x400},
                              {39496, {5}, 0x800},
                              {39497, {3}, 0x40}};
const CountKind kSkewJams[3] = {
    {39511, {0x8140}, 0}, {39512, {0x7140}, 0}, {39513, {0x7210, 0x7211, 0x7212, 0x7213, 0x7214, 0x7215}, 0}};

}  // namespace

void CLogStringPlotterZW::InitTable(CLogString& table, int nIndex) const {
    InitTableFrom(kTablesZW, table, nIndex);
}

bool CLogStringPlotterZW::Load() { return LoadOnceWith(this, &CLogStringPlotterZW::ReadAll); }

bool CLogStringPlotterZW::ReadAll() {
    if (!ReadBin(m_Printer.GetData(), m_Printer.GetSize(), "PRINTER.BIN")) return false;
    m_nTimeZone = m_Printer.GetInt8(37);
    m_strFirmware = CharsToString(m_Printer.GetData() + 260, 16);
    m_nSlots = m_Printer.GetUInt8(28) == 0 ? 6 : 7;
    if (!ReadBin(m_InkHis.GetData(), m_InkHis.GetSize(), "INKLOG.BIN")) return false;
    if (!ReadBin(m_Head.GetData(), m_Head.GetSize(), "HEADINFO.BIN")) return false;
    if (!ReadBin(m_ErrorLog.GetData(), m_ErrorLog.GetSize(), "ERROR.BIN")) return false;
    CInfoErrorLogZW::ToHostOrder(m_ErrorLog);
    if (!ReadBin(m_MainteLog.GetData(), m_MainteLog.GetSize(), "MAINTE.BIN")) return false;
    CInfoMainteLogZW::ToHostOrder(m_MainteLog);
    if (!ReadBin(m_HeadLog.GetData(), m_HeadLog.GetSize(), "HEADREP.BIN")) return false;
    CInfoHeadLogZW::ToHostOrder(m_HeadLog);
    return true;
}

std::wstring CLogStringPlotterZW::GetColorName(int nSlot) {
    static const int kIds[7] = {16104, 16105, 16102, 16100, 16103, 16101, 16106};
    return nSlot >= 0 && nSlot < 7 ? String(kIds[nSlot]) : L"-";
}

std::wstring CLogStringPlotterZW::GetErrorText(int nCode) const {
    return ErrorText(nCode, kErrorCodesZW, IDS_CPU_ERROR_4, IDS_F_W_MAIN_BOARD_MISMATCH_2);
}

void CLogStringPlotterZW::LowerSixColours(CLogString& t) const {
    if (m_nSlots == 6) t.LowerMaxRows(6);
}

void CLogStringPlotterZW::PlotPrinterInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 0);
    const uint8_t* p = m_Printer.GetData();
    wchar_t tz[16];
    std::swprintf(tz, 16, L" %+d", m_nTimeZone);
    t.AddCell(0, CharsToString(p + 320, 32));
    t.AddCell(0, CharsToString(p + 12, 8));
    t.AddCell(0, DateTime(m_Printer.GetUInt32(256), true) + tz);
    for (int at : {260, 276, 384, 400, 416}) t.AddCell(0, CharsToString(p + at, 16));
    t.AddCell(0, FormatNumber(m_InkHis.GetInt32(4), true));
    t.AddCell(0, FormatNumber(m_InkHis.GetInt32(8), true));
    t.AddCell(0, p[303] == 0 ? String(IDS_CIS) : p[303] == 1 ? String(IDS_LCIS) : L"-");
    t.AddCell(0, p[29] == 0 ? String(IDS_ZF) : p[29] == 1 ? String(IDS_QJ) : L"-");
    t.AddCell(0, p[28] == 0 ? String(IDS_6_COLOURS) : p[28] == 1 ? String(IDS_7_COLOURS) : L"-");
    t.AddCell(0, FormatNumber(p[367], false));
    t.AddCell(0, DateTime(m_InkHis.GetUInt32(12), true));
}

void CLogStringPlotterZW::PlotInkInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 1);
    LowerSixColours(t);
    for (int c = 0; c < t.GetMaxRows(); ++c) {
        t.AddCell(c, RowNumber(c + 1));
        t.AddCell(c, GetColorName(c));
        t.AddCell(c, FormatNumber(m_InkHis.GetInt32(32 + 24 * c), true));
    }
}

void CLogStringPlotterZW::PlotHeadInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 2);
    LowerSixColours(t);
    AddHeadInfoRows(t, m_Head, GetColorName);
}

void CLogStringPlotterZW::PlotSnm(CLogString& t) {
    t.Clear();
    InitTable(t, 3);
    LowerSixColours(t);
    AddSnmRows(t, m_Head, GetColorName, true);
}

void CLogStringPlotterZW::PlotHeadReplacement(CLogString& t) {
    t.Clear();
    InitTable(t, 4);
    for (int i = 0; i < t.GetMaxRows(); ++i) {
        const int e = CInfoHeadLog::EntryOffset(i);
        const uint32_t replaced = m_HeadLog.GetUInt32(e + 12);
        if (replaced == 0) {
            t.LowerMaxRows(i);
            break;
        }
        std::wstring serial, made, colours;
        CInfoHeadLog::FormatSerialNumber(m_HeadLog, i, serial);
        theApp.FormatYearMonth(m_nDateOrder, PackedMonthEnd(m_HeadLog.GetUInt16(e)), made);
        CInfoHeadLogZW::FormatColors(i, m_HeadLog, colours);
        t.AddCell(i, RowNumber(i + 1));
        t.AddCell(i, DateTime(replaced, true));
        t.AddCell(i, GetColorName(m_HeadLog.GetUInt16(e + 6) - 1));
        t.AddCell(i, serial);
        t.AddCell(i, made);
        t.AddCell(i, FormatNumber(m_HeadLog.GetUInt16(e + 16), true));
        t.AddCell(i, colours);
        t.AddCell(i, FormatNumber(m_HeadLog.GetUInt16(e + 20) * 10, true));
    }
}

void CLogStringPlotterZW::PlotCleaningCounts(CLogString& t) {
    t.Clear();
    InitTable(t, 8);
    for (int n = 0; n < 3; ++n) {
        uint32_t newest = 0;
        const int count = CountMatches(Mainte(), 4, 0xFFFFFFFFu, kCleanings[n].codes, newest);
        AddCountRow(t, n, kCleanings[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterZW::PlotMainteLog(CLogString& t) {
    t.Clear();
    InitTable(t, 9);
    for (int n = 0; n < 5; ++n) {
        uint32_t newest = 0;
        const int count = CountMatches(Mainte(), 4, 0xFFFFFFFFu, kMainte[n].codes, newest);
        AddCountRow(t, n, kMainte[n].nName, count, newest,
                    AnyWarning(Errors(), kMainte[n].dwWarning) ? L"1" : L"0");
    }
}

void CLogStringPlotterZW::PlotSkewJam(CLogString& t) {
    t.Clear();
    InitTable(t, 10);
    for (int n = 0; n < 3; ++n) {
        uint32_t newest = 0;
        const int count = CountMatches(Errors(), 12, 0xFFFF, kSkewJams[n].codes, newest);
        AddCountRow(t, n, kSkewJams[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterZW::BuildFatalList() { BuildFatalListFrom(Errors(), -1, kErrorCodesZW, 39180, 39181); }
void CLogStringPlotterZW::BuildPowerOffList() {
    BuildPowerOffListFrom(Mainte(), 0x97, 0x98, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

// The GLN report tables.
#include "logs/LogStringPlotterGLN.h"

#include <cmath>

#include "logs/LogErrorCodes.h"
#include "res/named_ids.h"

namespace {

#define COLS(...) \
    { __VA_ARGS__ }
const LogTableDef kTablesGLN[11] = {
    {38801, 12, 1,
     COLS({39404, 0}, {39405, 0}, {39406, 0}, {39407, 0}, {39408, 0}, {39409, 0}, {39410, 0}, {39414, 0},
          {39415, 0}, {39416, 0}, {39417, 0}, {39418, 0})},
    {38802, 4, 6, COLS({39465, 17}, {39420, 22}, {39421, 106}, {39425, 80})},
    {38803, 4, 6, COLS({39465, 17}, {39420, 22}, {39426, 64}, {39427, 68})},
    {38804, 12, 6,
     COLS({39465, 17}, {39420, 22}, {39430, 17}, {39431, 17}, {39432, 17}, {39433, 17}, {39434, 17},
          {39435, 17}, {39436, 17}, {39437, 17}, {39438, 17}, {39439, 17})},
    {38806, 6, 20, COLS({39465, 13}, {39445, 68}, {39428, 55}, {39446, 60}, {39447, 84}, {39416, 64})},
    {38808, 3, 2, COLS({39449, 64}, {39450, 43}, {39451, 43})},
    {38809, 4, 3, COLS({39465, 17}, {39452, 76}, {39453, 64}, {39454, 84})},
    {38810, 5, 4, COLS({39465, 17}, {39455, 135}, {39453, 64}, {39456, 63}, {39457, 84})},
    {38812, 4, 3, COLS({39465, 17}, {39458, 34}, {39459, 64}, {39460, 95})},
    {38813, 4, 106, COLS({39465, 17}, {39461, 262}, {39548, 34}, {39462, 70})},
    {38814, 3, 1023, COLS({39465, 17}, {39463, 110}, {39464, 106})},
};
#undef COLS

struct CountKind {
    int nName;
    std::initializer_list<uint32_t> codes;
    uint32_t dwWarning;
};
const CountKind kCleanings[3] = {{39489, {8}, 0}, {39490, {10}, 0}, {39492, {12, 13, 14}, 0}};
const CountKind kMaintenance[4] = {
    {39493, {4}, 0x4}, {39495, {22}, 0x100}, {39496, {21}, 0x80}, {39497, {5}, 0x40}};
const CountKind kSkewJams[3] = {{39511, {0x8120}, 0}, {39512, {0x7120}, 0}, {39513, {0x7140}, 0}};

int InkAt(int s, int k) { return 256 + 800 * s + 40 * k; }

}  // namespace

void CLogStringPlotterGLN::InitTable(CLogString& table, int nIndex) const {
    InitTableFrom(kTablesGLN, table, nIndex);
}

bool CLogStringPlotterGLN::Load() { return LoadOnceWith(this, &CLogStringPlotterGLN::ReadAll); }

bool CLogStringPlotterGLN::ReadAll() {
    if (!ReadBin(m_Printer.GetData(), m_Printer.GetSize(), "OV_PRINTER.BIN")) return false;
    m_nTimeZone = m_Printer.GetInt8(37);
    m_strFirmware = CharsToString(m_Printer.GetData() + 260, 16);
    if (!ReadBin(m_InkHis.GetData(), m_InkHis.GetSize(), "OV_INKLOG.BIN")) return false;
    CInfoInkHisGLN::ToHostOrder(m_InkHis);
    if (!ReadBin(m_Head.GetData(), m_Head.GetSize(), "OV_HEAD.BIN")) return false;
    m_nSlots = (m_Head.GetUInt8(342) != 0 || m_Head.GetUInt8(426) != 0) ? 6 : 4;
    if (!ReadBin(m_ErrorLog.GetData(), m_ErrorLog.GetSize(), "OV_ERROR.BIN")) return false;
    CInfoErrorLogGLN::ToHostOrder(m_ErrorLog);
    if (!ReadBin(m_MainteLog.GetData(), m_MainteLog.GetSize(), "OV_MAINTE.BIN")) return false;
    CInfoMainteLogGLN::ToHostOrder(m_MainteLog);
    return true;
}

std::wstring CLogStringPlotterGLN::GetColorName(int nSlot) {
    static const int kIds[6] = {16100, 16101, 16102, 16103, 16105, 16104};
    return nSlot >= 0 && nSlot < 6 ? String(kIds[nSlot]) : L"-";
}

std::wstring CLogStringPlotterGLN::GetInkUseMarkText(uint32_t dwBits) {
    static const int kMarks[5][2] = {
        {0x01, 39471}, {0x02, 39472}, {0x04, 39468}, {0x08, 39469}, {0x10, 39473}};
    std::wstring out;
    for (const auto& m : kMarks)
        if (dwBits & static_cast<uint32_t>(m[0])) out += String(m[1]) + L",";
    if (out.empty()) return L"-";
    out.pop_back();
    return out;
}

std::wstring CLogStringPlotterGLN::GetInkKindName(int nCode) {
    switch (nCode) {
        case 1:
            return String(IDS_ZF);
        case 2:
            return String(IDS_YW);
        case 4:
            return String(IDS_WF);
        case 8:
            return String(IDS_LORV);
        default:
            return L"-";
    }
}

bool CLogStringPlotterGLN::IsInkEntryUsed(int s, int k) const {
    const int e = InkAt(s, k);
    return m_InkHis.GetUInt32(e + 8) != 0 || m_InkHis.GetUInt32(e + 12) != 0 ||
           m_InkHis.GetUInt32(e + 16) != 0 || m_InkHis.GetUInt16(e + 24) != 0 ||
           !CharsToString(m_InkHis.GetData() + e, 8).empty();
}

std::wstring CLogStringPlotterGLN::GetErrorText(int nCode) const {
    return ErrorText(nCode, kErrorCodesGLN, IDS_CPU_ERROR, IDS_CPU_ERROR_2);
}

void CLogStringPlotterGLN::PlotPrinterInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 0);
    const uint8_t* p = m_Printer.GetData();
    wchar_t tz[16];
    std::swprintf(tz, 16, L" %+d", m_nTimeZone);
    t.AddCell(0, CharsToString(p + 370, 32));
    t.AddCell(0, CharsToString(p + 12, 8));
    t.AddCell(0, DateTime(m_Printer.GetUInt32(256), true) + tz);
    for (int at : {260, 276, 308, 324}) t.AddCell(0, CharsToString(p + at, 16));
    t.AddCell(0, FormatNumber(m_InkHis.GetInt32(4), true));
    t.AddCell(0, FormatNumber(m_InkHis.GetInt32(8), true));
    const int inkType = p[45];
    t.AddCell(0, inkType == 0   ? String(IDS_ZF)
                 : inkType == 1 ? String(IDS_YW)
                 : inkType == 2 ? String(IDS_LORV)
                                : L"-");
    t.AddCell(0, String(m_nSlots == 4 ? IDS_4_COLOURS : IDS_6_COLOURS));
    t.AddCell(0, FormatNumber(p[403], false));
}

void CLogStringPlotterGLN::PlotInkInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 1);
    t.LowerMaxRows(Rows());
    for (int c = 0; c < t.GetMaxRows(); ++c) {
        t.AddCell(c, RowNumber(c + 1));
        t.AddCell(c, GetColorName(c));
        t.AddCell(c, FormatNumber(m_InkHis.GetInt32(24 + 20 * c), true));
        t.AddCell(c, GetInkUseMarkText(m_InkHis.GetUInt32(144 + 8 * c) & 0xFF));
    }
}

void CLogStringPlotterGLN::PlotHeadInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 2);
    t.LowerMaxRows(Rows());
    for (int h = 0; h < t.GetMaxRows(); ++h) {
        const int e = CInfoHead::EntryOffset(h);
        t.AddCell(h, RowNumber(h + 1));
        t.AddCell(h, GetColorName(h));
        t.AddCell(h, CharsToString(m_Head.GetData() + e + 2, 10));
        t.AddCell(h, FormatNumber(m_Head.GetUInt16(e + 40), true));
    }
}

void CLogStringPlotterGLN::PlotSnm(CLogString& t) {
    t.Clear();
    InitTable(t, 3);
    t.LowerMaxRows(Rows());
    for (int h = 0; h < t.GetMaxRows(); ++h) {
        const int e = CInfoHead::EntryOffset(h);
        t.AddCell(h, RowNumber(h + 1));
        t.AddCell(h, GetColorName(h));
        int cells = 0;
        for (int k = 0; k < 10; ++k) {
            const uint16_t v = m_Head.GetUInt16(e + 58 + 2 * k);
            if (v == 0) continue;
            t.AddCell(h, FormatNumber(v, false));
            ++cells;
        }
        for (; cells < 10; ++cells) t.AddCell(h, L"");
    }
}

void CLogStringPlotterGLN::PlotInkExchange(CLogString& t, int s) {
    t.Clear();
    InitTable(t, 4);
    t.SetSubTitle(String(IDS_SLOT1 + s));
    for (int k = 0; k < t.GetMaxRows(); ++k) {
        const int e = InkAt(s, k);
        t.AddCell(k, RowNumber(k + 1));
        if (s < 0 || s > 5 || !IsInkEntryUsed(s, k)) {
            for (const std::wstring& c :
                 {std::wstring(L"-"), Date(0), Date(0), std::wstring(L"0"), std::wstring(L"-")})
                t.AddCell(k, c);
            continue;
        }
        t.AddCell(k, FormatSid(m_InkHis.GetData() + e));
        t.AddCell(k, Date(m_InkHis.GetUInt32(e + 12)));
        t.AddCell(k, Date(m_InkHis.GetUInt32(e + 8)));
        t.AddCell(k, FormatNumber(static_cast<int32_t>(m_InkHis.GetUInt32(e + 16) / 1000.0 + 0.5), true));
        t.AddCell(k, GetInkKindName(m_InkHis.GetUInt16(e + 24)));
    }
}

void CLogStringPlotterGLN::PlotLogPeriod(CLogString& t) {
    t.Clear();
    InitTable(t, 5);
    AddPeriodRows(t, Mainte(), Errors());
}

void CLogStringPlotterGLN::PlotCleaningCounts(CLogString& t) {
    t.Clear();
    InitTable(t, 6);
    for (int n = 0; n < 3; ++n) {
        uint32_t newest = 0;
        const int count = CountMatches(Mainte(), 4, 0xFFFFFFFFu, kCleanings[n].codes, newest);
        AddCountRow(t, n, kCleanings[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterGLN::PlotMainteLog(CLogString& t) {
    t.Clear();
    InitTable(t, 7);
    for (int n = 0; n < 4; ++n) {
        uint32_t newest = 0;
        const int count = CountMatches(Mainte(), 4, 0xFFFFFFFFu, kMaintenance[n].codes, newest);
        const bool warned = AnyWarning(Errors(), kMaintenance[n].dwWarning) != 0;
        AddCountRow(t, n, kMaintenance[n].nName, count, newest, warned ? L"1" : L"0");
    }
}

void CLogStringPlotterGLN::PlotSkewJam(CLogString& t) {
    t.Clear();
    InitTable(t, 8);
    for (int n = 0; n < 3; ++n) {
        uint32_t newest = 0;
        const int count = CountMatches(Errors(), 12, 0xFFFF, kSkewJams[n].codes, newest, 0x300);
        AddCountRow(t, n, kSkewJams[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterGLN::BuildFatalList() {
    BuildFatalListFrom(Errors(), 0x300, kErrorCodesGLN, 38820, 38821);
}
void CLogStringPlotterGLN::BuildPowerOffList() {
    BuildPowerOffListFrom(Mainte(), 15, 16, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

void CLogStringPlotterGLN::PlotFatalErrors(CLogString& t) {
    BuildFatalList();
    t.Clear();
    InitTable(t, 9);
    AddFatalRows(t);
}

void CLogStringPlotterGLN::PlotIllegalPowerOff(CLogString& t) {
    BuildPowerOffList();
    t.Clear();
    InitTable(t, 10);
    AddPowerOffRows(t);
}

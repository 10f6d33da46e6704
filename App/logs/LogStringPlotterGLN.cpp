// The GLN report tables.
#include "logs/LogStringPlotterGLN.h"

#include <cmath>

#include "logs/LogErrorCodes.h"
#include "res/named_ids.h"

namespace {

// Builds the GLN family's report tables from five log records. Load reads and converts the records
// once and must succeed before the plot methods give meaningful cells. Each plot method clears its
// table, sets it up by its index in the definitions and adds cells in column order. The count
// tables run a row of code lists against the maintenance or error log through the base class, and
// the fatal-error and power-off tables first build their lists there. The slot count found while
// loading decides whether the per-colour tables have four or six rows.
#define COLS(...) \
    { __VA_ARGS__ }
// The plot methods pass positions in this array as plain numbers, so a row inserted or moved here
// needs the same change in their InitTable calls. The row counts are upper limits that some plots
// lower.
const LogTableDef kTablesGLN[11] = {
    {IDS_PRINTER_INFORMATION, 12, 1,
     COLS({IDS_DEVICE_ID, 0}, {IDS_SERIAL_NO, 0}, {IDS_SYSTEM_DATE_AND_TIME, 0}, {IDS_F_W_VER, 0},
          {IDS_BOOT_VER, 0}, {IDS_LEE_VER, 0}, {IDS_LEC_VER, 0}, {IDS_PRINT_DISTANCE_1_MM, 0},
          {IDS_PRINT_DISTANCE_2_MM, 0}, {IDS_INK_TYPE_2, 0}, {IDS_INK_COLOURS, 0},
          {IDS_MAINTENANCE_RATE, 0})},
    {IDS_INK_INFORMATION, 4, 6,
     COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_TOTAL_INK_USED_ML, 106}, {IDS_INK_USE_MARKS, 80})},
    {IDS_HEAD_INFORMATION, 4, 6,
     COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_SERIAL_NO_2, 64}, {IDS_JAM_COUNTER, 68})},
    {IDS_SNM, 12, 6,
     COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_01, 17}, {IDS_02, 17}, {IDS_03, 17}, {IDS_04, 17},
          {IDS_05, 17}, {IDS_06, 17}, {IDS_07, 17}, {IDS_08, 17}, {IDS_09, 17}, {IDS_10, 17})},
    {IDS_INK_EXCHANGES, 6, 20,
     COLS({IDS_NO_13, 13}, {IDS_SID, 68}, {IDS_MANUFACTURED, 55}, {IDS_FIRST_USED_2, 60},
          {IDS_INK_USED_AT_EXCHANGE_ML, 84}, {IDS_INK_TYPE_2, 64})},
    {IDS_PERIOD_OF_THE_ANALYSED_LOGS, 3, 2, COLS({IDS_LOG, 64}, {IDS_FROM, 43}, {IDS_TO, 43})},
    {IDS_CLEANINGS_PERFORMED, 4, 3,
     COLS({IDS_NO_13, 17}, {IDS_CLEANING_2, 76}, {IDS_TIMES, 64}, {IDS_LAST_CLEANING, 84})},
    {IDS_MAINTENANCE_LOG, 5, 4,
     COLS({IDS_NO_13, 17}, {IDS_MAINTENANCE_4, 135}, {IDS_TIMES, 64}, {IDS_WARNING, 63},
          {IDS_LAST_MAINTENANCE, 84})},
    {IDS_SKEWS_AND_JAMS, 4, 3,
     COLS({IDS_NO_13, 17}, {IDS_KIND, 34}, {IDS_TIMES_2, 64}, {IDS_LAST_SKEW_JAM, 95})},
    {IDS_FATAL_ERRORS, 4, 106,
     COLS({IDS_NO_13, 17}, {IDS_ERROR_CODE_ERROR, 262}, {IDS_TIMES_3, 34}, {IDS_LAST_OCCURRENCE, 70})},
    {IDS_ILLEGAL_POWER_OFFS, 3, 1023,
     COLS({IDS_NO_13, 17}, {IDS_ILLEGAL_POWER_OFF, 110}, {IDS_FOLLOWING_POWER_ON, 106})},
};
#undef COLS

// One row of a count table. The codes are only a view of an array that lives as long as the braced
// constant, so rows belong in constant tables like these and not in values returned from a
// function.
struct CountKind {
    int nName;
    std::initializer_list<uint32_t> codes;
    uint32_t dwWarning;
};
// The row position is the nKind of CountCleaning. Three codes share the automatic row, so its last
// time is the newest of all three.
const CountKind kCleanings[3] = {
    {IDS_NORMAL_5, {8}, 0}, {IDS_STRONG, {10}, 0}, {IDS_AUTOMATIC, {12, 13, 14}, 0}};
// The last value is a bit mask, tested against the warning word of every error-log entry and not
// against the maintenance log.
const CountKind kMaintenance[4] = {{IDS_CAP_CLEANING_2, {4}, 0x4},
                                   {IDS_WIPER_CLEANING_LIQUID_REPLACED, {22}, 0x100},
                                   {IDS_WIPER_SPONGE_REPLACED, {21}, 0x80},
                                   {IDS_WIPER_BLADE_REPLACED, {5}, 0x40}};
// These codes are compared with the low 16 bits of the error word.
const CountKind kSkewJams[3] = {{IDS_SKEW_2, {0x8120}, 0}, {IDS_SKEW_1, {0x7120}, 0}, {IDS_JAM, {0x7140}, 0}};

// Each slot has 20 entries of 40 bytes, 800 in all, after 256 bytes of header and totals: slot 2,
// entry 3 is at 256 + 1600 + 120 = 1976. The range is not checked here.
int InkAt(int s, int k) { return 256 + 800 * s + 40 * k; }

}  // namespace

void CLogStringPlotterGLN::InitTable(CLogString& table, int nIndex) const {
    InitTableFrom(kTablesGLN, table, nIndex);
}

// The first outcome is kept, so a failed load is not tried again by the same object.
bool CLogStringPlotterGLN::Load() { return LoadOnceWith(this, &CLogStringPlotterGLN::ReadAll); }

// Stops at the first file that cannot be read in full. Time zone and firmware text are set right
// after the printer file, so they stay available when a later file fails.
bool CLogStringPlotterGLN::ReadAll() {
    if (!ReadBin(m_Printer.GetData(), m_Printer.GetSize(), "OV_PRINTER.BIN")) return false;
    // Read as a signed byte, so that zones behind the reference time come out negative.
    m_nTimeZone = m_Printer.GetInt8(37);
    m_strFirmware = CharsToString(m_Printer.GetData() + 260, 16);
    if (!ReadBin(m_InkHis.GetData(), m_InkHis.GetSize(), "OV_INKLOG.BIN")) return false;
    CInfoInkHisGLN::SwapInkHisGLN(m_InkHis);
    if (!ReadBin(m_Head.GetData(), m_Head.GetSize(), "OV_HEAD.BIN")) return false;
    // Either byte being non-zero means six slots. Rows and the colour cell of the printer table
    // depend on this value.
    m_nSlots = (m_Head.GetUInt8(342) != 0 || m_Head.GetUInt8(426) != 0) ? 6 : 4;
    if (!ReadBin(m_ErrorLog.GetData(), m_ErrorLog.GetSize(), "OV_ERROR.BIN")) return false;
    // The base statistics expect host order, so the conversion must come before any of them runs,
    // and just once for each read.
    CInfoErrorLogGLN::SwapErrorLogGLN(m_ErrorLog);
    if (!ReadBin(m_MainteLog.GetData(), m_MainteLog.GetSize(), "OV_MAINTE.BIN")) return false;
    CInfoMainteLogGLN::SwapMainteLog(m_MainteLog);
    return true;
}

std::wstring CLogStringPlotterGLN::GetColorName(int nSlot) {
    static const int kIds[6] = {IDS_Y, IDS_M_2, IDS_C_2, IDS_K, IDS_LM, IDS_LC};
    // With four slots the first four names are used; the last two belong to six-colour printers.
    return nSlot >= 0 && nSlot < 6 ? String(kIds[nSlot]) : L"-";
}

// Joins the texts of all set bits with commas: 0x05 gives the first and third mark. Bits above
// 0x10 are ignored.
std::wstring CLogStringPlotterGLN::GetInkUseMarkText(uint32_t dwBits) {
    static const int kMarks[5][2] = {
        {0x01, IDS_3RDPARTY}, {0x02, IDS_EXPIRED}, {0x04, IDS_ZF}, {0x08, IDS_YW}, {0x10, IDS_WF}};
    std::wstring out;
    for (const auto& m : kMarks)
        if (dwBits & static_cast<uint32_t>(m[0])) out += String(m[1]) + L",";
    // This test must come before pop_back, which needs a string that is not empty.
    if (out.empty()) return L"-";
    out.pop_back();
    return out;
}

// The codes are compared as whole values and not as bits, so 3 gives a dash. They are numbered
// differently from the ink type byte in PlotPrinterInfo.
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

// One filled field is enough to make an entry used. The slot must already be checked by the
// caller, as the offset is taken without a test.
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
    // The sign is always written: zone 9 gives " +9" and zone 0 gives " +0".
    std::swprintf(tz, 16, L" %+d", m_nTimeZone);
    t.AddCell(0, CharsToString(p + 370, 32));
    t.AddCell(0, CharsToString(p + 12, 8));
    // The time is already shifted by the zone; the suffix tells the reader by how much.
    t.AddCell(0, DateTime(m_Printer.GetUInt32(256), true) + tz);
    // The four version texts, in the order of their columns.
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
    // The definition has six rows; a four-slot printer keeps four.
    t.LowerMaxRows(Rows());
    for (int c = 0; c < t.GetMaxRows(); ++c) {
        t.AddCell(c, RowNumber(c + 1));
        t.AddCell(c, GetColorName(c));
        // The totals are 20 bytes apart and the marks below 8 bytes apart: slot 3 reads 84 and
        // 168. The six totals end at 144, where the marks begin.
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
            // Zero values are passed over and the rest move left: 0, 12, 0, 30 shows 12 and 30,
            // followed by eight blanks.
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
        // The slot is tested first, so that IsInkEntryUsed is never called with one outside 0 to
        // 5. An unused entry still gets its number and placeholders, and the table keeps its 20
        // rows.
        if (s < 0 || s > 5 || !IsInkEntryUsed(s, k)) {
            for (const std::wstring& c :
                 {std::wstring(L"-"), Date(0), Date(0), std::wstring(L"0"), std::wstring(L"-")})
                t.AddCell(k, c);
            continue;
        }
        t.AddCell(k, FormatSid(m_InkHis.GetData() + e));
        // The manufacturing date is stored after the date of first use, so the two offsets run
        // against the column order.
        t.AddCell(k, Date(m_InkHis.GetUInt32(e + 12)));
        t.AddCell(k, Date(m_InkHis.GetUInt32(e + 8)));
        // Thousandths are rounded to the nearest whole unit: 12499 gives 12 and 12500 gives 13.
        t.AddCell(k, FormatNumber(static_cast<int32_t>(m_InkHis.GetUInt32(e + 16) / 1000.0 + 0.5), true));
        t.AddCell(k, GetInkKindName(m_InkHis.GetUInt16(e + 24)));
    }
}

void CLogStringPlotterGLN::PlotLogPeriod(CLogString& t) {
    t.Clear();
    InitTable(t, 5);
    AddPeriodRows(t, Mainte(), Errors());
}

int CLogStringPlotterGLN::CountCleaning(int nKind, uint32_t& tNewest) const {
    // The full mask means the whole code word must match. nKind is used as an index unchecked and
    // must be 0 to 2.
    return CountMatches(Mainte(), 4, 0xFFFFFFFFu, kCleanings[nKind].codes, tNewest);
}

int CLogStringPlotterGLN::CountMainte(int nKind, uint32_t& tNewest, bool& bWarned) const {
    // Warning and count come from different logs, so a row can show a warning with a count of 0.
    bWarned = AnyWarning(Errors(), kMaintenance[nKind].dwWarning) != 0;
    return CountMatches(Mainte(), 4, 0xFFFFFFFFu, kMaintenance[nKind].codes, tNewest);
}

int CLogStringPlotterGLN::CountSkewJam(int nKind, uint32_t& tNewest) const {
    // The last argument limits the count to error entries of kind 0x300, the same kind that
    // BuildFatalList takes.
    return CountMatches(Errors(), 12, 0xFFFF, kSkewJams[nKind].codes, tNewest, 0x300);
}

void CLogStringPlotterGLN::PlotCleaningCounts(CLogString& t) {
    t.Clear();
    InitTable(t, 6);
    for (int n = 0; n < 3; ++n) {
        uint32_t newest = 0;
        const int count = CountCleaning(n, newest);
        // Table 6 has no warning column, hence the null.
        AddCountRow(t, n, kCleanings[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterGLN::PlotMainteLog(CLogString& t) {
    t.Clear();
    InitTable(t, 7);
    for (int n = 0; n < 4; ++n) {
        uint32_t newest = 0;
        bool warned = false;
        const int count = CountMainte(n, newest, warned);
        AddCountRow(t, n, kMaintenance[n].nName, count, newest, warned ? L"1" : L"0");
    }
}

void CLogStringPlotterGLN::PlotSkewJam(CLogString& t) {
    t.Clear();
    InitTable(t, 8);
    for (int n = 0; n < 3; ++n) {
        uint32_t newest = 0;
        const int count = CountSkewJam(n, newest);
        AddCountRow(t, n, kSkewJams[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterGLN::BuildFatalList() {
    BuildFatalListFrom(Errors(), 0x300, kErrorCodesGLN, IDS_CPU_ERROR, IDS_CPU_ERROR_2);
}
void CLogStringPlotterGLN::BuildPowerOffList() {
    // Code 15 is the power-on and 16 the power-off, both compared as whole words.
    BuildPowerOffListFrom(Mainte(), 15, 16, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

void CLogStringPlotterGLN::PlotFatalErrors(CLogString& t) {
    // The list must be ready before AddFatalRows sizes the table by it. A filled list is reused by
    // later plots.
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

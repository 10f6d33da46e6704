// The ZW report tables.
#include "logs/LogStringPlotterZW.h"

#include "core/OrvnApp.h"
#include "logs/LogErrorCodes.h"
#include "logs/LogStringPlotterXQ.h"
#include "res/named_ids.h"

namespace {

// Reads the ZW log files into records and lays their contents out as report tables. ReadAll fills
// the records and takes the time zone, firmware text and number of colours from the printer
// record. Each Plot method then clears its table, sets it up from kTablesZW by index, and adds
// cells in the order of the columns listed there. Counted tables pair a list of codes with the
// error or maintenance log, and the tables shared with the XQ family are filled by the base class.
#define COLS(...) \
    { __VA_ARGS__ }
// The position in this array is the index given to InitTable: 0 to 4 and 8 to 10 here, 5 to 7 in
// the base, 11 and 12 through the constructor. A new entry in the middle shifts them all. The
// first number must equal the count of columns listed; the second is the number of rows, such as
// 20 exchanges for a slot.
const LogTableDef kTablesZW[13] = {
    {IDS_PRINTER_INFORMATION, 15, 1,
     COLS({IDS_DEVICE_ID, 0}, {IDS_SERIAL_NO, 0}, {IDS_SYSTEM_DATE_AND_TIME, 0}, {IDS_F_W_VER, 0},
          {IDS_BOOT_VER, 0}, {IDS_IPB_VER, 0}, {IDS_ACT_VER, 0}, {IDS_HCB_VER, 0},
          {IDS_PRINT_DISTANCE_1_MM, 0}, {IDS_PRINT_DISTANCE_2_MM, 0}, {IDS_INK_SYSTEM, 0},
          {IDS_INK_TYPE_2, 0}, {IDS_INK_COLOURS, 0}, {IDS_MAINTENANCE_RATE, 0}, {IDS_INSTALLED, 0})},
    {IDS_INK_INFORMATION, 3, 7, COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_TOTAL_INK_USED_ML, 106})},
    {IDS_HEAD_INFORMATION, 6, 7,
     COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_SERIAL_NO_2, 64}, {IDS_JAM_COUNTER, 68},
          {IDS_MANUFACTURED, 76}, {IDS_FIRST_USED, 68})},
    {IDS_SNM, 12, 7,
     COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_01, 17}, {IDS_02, 17}, {IDS_03, 17}, {IDS_04, 17},
          {IDS_05, 17}, {IDS_06, 17}, {IDS_07, 17}, {IDS_08, 17}, {IDS_09, 17}, {IDS_10, 17})},
    {IDS_HEAD_REPLACEMENTS, 8, 256,
     COLS({IDS_NO_13, 17}, {IDS_REPLACED, 80}, {IDS_COL, 22}, {IDS_SERIAL_NO_2, 64}, {IDS_MANUFACTURED, 76},
          {IDS_JAM_COUNTER, 68}, {IDS_COLOUR_HISTORY, 68}, {IDS_DISTANCE_M, 64})},
    {IDS_INK_EXCHANGES, 7, 20,
     COLS({IDS_NO_13, 13}, {IDS_COL, 47}, {IDS_SID, 68}, {IDS_MANUFACTURED, 55}, {IDS_FIRST_USED_2, 60},
          {IDS_INK_USED_AT_EXCHANGE_ML, 84}, {IDS_CARTRIDGE_TYPE, 64})},
    {IDS_EXPANSION_CHIPS, 7, 160,
     COLS({IDS_NO_13, 13}, {IDS_KIND_2, 47}, {IDS_SID, 68}, {IDS_MANUFACTURED, 55},
          {IDS_EXPANSION_CHIP_USED, 60}, {IDS_TOTAL_INK_USED_WITH_THE, 84}, {IDS_CHIP_KIND, 64})},
    {IDS_PERIOD_OF_THE_ANALYSED_LOGS, 3, 2, COLS({IDS_LOG, 64}, {IDS_FROM, 43}, {IDS_TO, 43})},
    {IDS_CLEANINGS_PERFORMED, 4, 3,
     COLS({IDS_NO_13, 17}, {IDS_CLEANING_2, 76}, {IDS_TIMES, 64}, {IDS_LAST_CLEANING, 84})},
    {IDS_MAINTENANCE_LOG, 5, 5,
     COLS({IDS_NO_13, 17}, {IDS_MAINTENANCE_4, 135}, {IDS_TIMES, 64}, {IDS_WARNING, 63},
          {IDS_LAST_MAINTENANCE, 84})},
    {IDS_SKEWS_AND_JAMS, 4, 3,
     COLS({IDS_NO_13, 17}, {IDS_KIND, 34}, {IDS_TIMES_2, 64}, {IDS_LAST_SKEW_JAM, 95})},
    {IDS_FATAL_ERRORS, 4, 224,
     COLS({IDS_NO_13, 17}, {IDS_ERROR_CODE_ERROR, 312}, {IDS_TIMES_3, 34}, {IDS_LAST_OCCURRENCE, 70})},
    {IDS_ILLEGAL_POWER_OFFS, 3, 3000,
     COLS({IDS_NO_13, 17}, {IDS_ILLEGAL_POWER_OFF, 110}, {IDS_FOLLOWING_POWER_ON, 106})},
};
#undef COLS

struct CountKind {
    int nName;
    // An initializer_list does not own its elements. They last here because the lists are written
    // directly into namespace-scope constants.
    std::initializer_list<uint32_t> codes;
    // Only PlotMainteLog reads this value; kinds whose tables have no warning column carry 0.
    uint32_t dwWarning;
};
// The order of the entries is the order of the rows, and the automatic row adds up three codes.
// The loops below use literal bounds, so a new kind also needs a higher bound and another row in
// kTablesZW.
const CountKind kCleanings[3] = {
    {IDS_NORMAL_5, {18}, 0}, {IDS_STRONG, {19}, 0}, {IDS_AUTOMATIC, {31, 33, 32}, 0}};
const CountKind kMainte[5] = {{IDS_MAINTENANCE_BEFORE_STARTING, {2}, 0x40000},
                              {IDS_SHEET_MOUNT_CLEANING_2, {1}, 0x80000},
                              {IDS_WIPER_CLEANING_LIQUID_REPLACED, {4}, 0x400},
                              {IDS_WIPER_SPONGE_REPLACED, {5}, 0x800},
                              {IDS_WIPER_BLADE_REPLACED, {3}, 0x40}};
const CountKind kSkewJams[3] = {{IDS_SKEW_2, {0x8140}, 0},
                                {IDS_SKEW_1, {0x7140}, 0},
                                {IDS_JAM, {0x7210, 0x7211, 0x7212, 0x7213, 0x7214, 0x7215}, 0}};

}  // namespace

void CLogStringPlotterZW::InitTable(CLogString& table, int nIndex) const {
    InitTableFrom(kTablesZW, table, nIndex);
}

bool CLogStringPlotterZW::Load() { return LoadOnceWith(this, &CLogStringPlotterZW::ReadAll); }

// The first failed read returns false at once: records read before it stay filled, and later ones
// are neither read nor swapped.
bool CLogStringPlotterZW::ReadAll() {
    if (!ReadBin(m_Printer.GetData(), m_Printer.GetSize(), "PRINTER.BIN")) return false;
    // The zone byte is signed, and PlotPrinterInfo prints it with its sign, so 9 shows as +9 and
    // -5 as -5.
    m_nTimeZone = m_Printer.GetInt8(37);
    m_strFirmware = CharsToString(m_Printer.GetData() + 260, 16);
    // Only 0 means six colours; other values give seven rows, although PlotPrinterInfo names the
    // seven-colour kind for 1 alone and shows a dash beyond that.
    m_nSlots = m_Printer.GetUInt8(28) == 0 ? 6 : 7;
    if (!ReadBin(m_InkHis.GetData(), m_InkHis.GetSize(), "INKLOG.BIN")) return false;
    if (!ReadBin(m_Head.GetData(), m_Head.GetSize(), "HEADINFO.BIN")) return false;
    if (!ReadBin(m_ErrorLog.GetData(), m_ErrorLog.GetSize(), "ERROR.BIN")) return false;
    // The swap changes the record itself right after its read, so whatever goes through Errors()
    // sees swapped entries. The maintenance and head logs are handled alike, while the printer,
    // ink and head records are used as read.
    CInfoErrorLogZW::SwapErrorLogXQ(m_ErrorLog);
    if (!ReadBin(m_MainteLog.GetData(), m_MainteLog.GetSize(), "MAINTE.BIN")) return false;
    CInfoMainteLogZW::SwapLogEntries3000(m_MainteLog);
    if (!ReadBin(m_HeadLog.GetData(), m_HeadLog.GetSize(), "HEADREP.BIN")) return false;
    CInfoHeadLogZW::SwapHeadLogZW(m_HeadLog);
    return true;
}

std::wstring CLogStringPlotterZW::GetColorName(int nSlot) {
    // The order is that of the slots in the records. GY stands last, so a six-colour printer drops
    // it simply by having one row fewer.
    static const int kIds[7] = {IDS_LC, IDS_LM, IDS_C_2, IDS_Y, IDS_K, IDS_M_2, IDS_GY};
    return nSlot >= 0 && nSlot < 7 ? String(kIds[nSlot]) : L"-";
}

std::wstring CLogStringPlotterZW::GetErrorText(int nCode) const {
    return ErrorText(nCode, kErrorCodesZW, IDS_CPU_ERROR_4, IDS_F_W_MAIN_BOARD_MISMATCH_2);
}

// Must run after InitTable, which sets seven rows, and before the loops that take their bound from
// GetMaxRows.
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
    // The offsets follow the column order: F/W, boot, IPB, ACT and HCB. The first is the same text
    // that ReadAll keeps as the firmware.
    for (int at : {260, 276, 384, 400, 416}) t.AddCell(0, CharsToString(p + at, 16));
    // The two print distances, like the installation date at the end, come from the ink history
    // and not from the printer record.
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
        // The colours' totals lie 24 bytes apart from offset 32, so the seventh is at 176.
        t.AddCell(c, FormatNumber(m_InkHis.GetInt32(32 + 24 * c), true));
    }
}

void CLogStringPlotterZW::PlotHeadInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 2);
    LowerSixColours(t);
    // GetColorName is static here, so it can be handed over as the name function without binding
    // an object.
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
        // An entry without a replacement time ends the list, and the table shrinks to the rows
        // before it. An empty log leaves no rows, a full one keeps all 256.
        if (replaced == 0) {
            t.LowerMaxRows(i);
            break;
        }
        std::wstring serial, made, colours;
        CInfoHeadLog::FormatHeadSerialXQ(m_HeadLog, i, serial);
        theApp.FormatYearMonth(m_nDateOrder, PackedMonthEnd(m_HeadLog.GetUInt16(e)), made);
        CInfoHeadLogZW::InkMaskToTextGLN(i, m_HeadLog, colours);
        t.AddCell(i, RowNumber(i + 1));
        t.AddCell(i, DateTime(replaced, true));
        // The stored colour counts from 1, so 1 is slot 0 (LC). A stored 0 becomes -1, since the
        // arithmetic is done in int, and shows a dash.
        t.AddCell(i, GetColorName(m_HeadLog.GetUInt16(e + 6) - 1));
        t.AddCell(i, serial);
        t.AddCell(i, made);
        t.AddCell(i, FormatNumber(m_HeadLog.GetUInt16(e + 16), true));
        t.AddCell(i, colours);
        // The distance is stored in tens: 123 is shown as 1230. The product is an int, so even
        // 65535 fits.
        t.AddCell(i, FormatNumber(m_HeadLog.GetUInt16(e + 20) * 10, true));
    }
}

void CLogStringPlotterZW::PlotCleaningCounts(CLogString& t) {
    t.Clear();
    InitTable(t, 8);
    for (int n = 0; n < 3; ++n) {
        // Reset for each kind, so that one without matches cannot show the time of the kind before
        // it.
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
        // Passes 0xFFFF where the maintenance counts pass all 32 bits; the codes in kSkewJams fit
        // in 16 bits and new ones must too.
        const int count = CountMatches(Errors(), 12, 0xFFFF, kSkewJams[n].codes, newest);
        AddCountRow(t, n, kSkewJams[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterZW::BuildFatalList() {
    // Uses the same code table and the same two text ids as GetErrorText; change them together, or
    // the list and a single lookup would name an error differently.
    BuildFatalListFrom(Errors(), -1, kErrorCodesZW, IDS_CPU_ERROR_4, IDS_F_W_MAIN_BOARD_MISMATCH_2);
}
void CLogStringPlotterZW::BuildPowerOffList() {
    BuildPowerOffListFrom(Mainte(), 0x97, 0x98, 0xFFFFFFFFu, 0xFFFFFFFFu);
}

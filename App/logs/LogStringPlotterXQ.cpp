// The XQ report tables, with the log statistics of the same class.
#include "logs/LogStringPlotterXQ.h"

#include <cstring>
#include <ctime>

#include "core/OrvnApp.h"
#include "logs/LogErrorCodes.h"
#include "res/named_ids.h"

namespace {

// Builds the XQ family's report tables and their log statistics. Load reads the printer, ink and
// head records, then one of two pairs of error and maintenance records, chosen by the printer's
// revision, and last two logs that the first layout may lack. The plot methods clear a table, set
// it up by index and add cells from the left, lowering rows or columns where the printer has
// fewer. Revision and group are asked from the application at each use and not stored, so the
// selected printer must stay the same from Load to the last plot.
#define COLS(...) \
    { __VA_ARGS__ }
// The position in this array is the number each plot method passes to InitTable. Widths and row
// counts are for the fullest printer; the plots lower them where needed.
const LogTableDef kTablesXQ[14] = {
    {IDS_PRINTER_INFORMATION, 12, 1,
     COLS({IDS_DEVICE_ID, 0}, {IDS_SERIAL_NO, 0}, {IDS_SYSTEM_DATE_AND_TIME, 0}, {IDS_F_W_VER, 0},
          {IDS_BOOT_VER, 0}, {IDS_IPB_VER, 0}, {IDS_ACT_VER, 0}, {IDS_HCB_VER, 0},
          {IDS_PRINT_DISTANCE_1_MM, 0}, {IDS_PRINT_DISTANCE_2_MM, 0}, {IDS_INK_TYPE_2, 0},
          {IDS_INK_COLOURS, 0})},
    {IDS_INK_INFORMATION, 4, 8,
     COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_TOTAL_INK_USED_8C_ML, 118}, {IDS_TOTAL_INK_USED_4C_ML, 118})},
    {IDS_HEAD_INFORMATION, 6, 8,
     COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_SERIAL_NO_2, 64}, {IDS_JAM_COUNTER, 68},
          {IDS_MANUFACTURED, 76}, {IDS_FIRST_USED, 68})},
    {IDS_SNM, 12, 8,
     COLS({IDS_NO_13, 17}, {IDS_COL, 22}, {IDS_01, 17}, {IDS_02, 17}, {IDS_03, 17}, {IDS_04, 17},
          {IDS_05, 17}, {IDS_06, 17}, {IDS_07, 17}, {IDS_08, 17}, {IDS_09, 17}, {IDS_10, 17})},
    {IDS_HEAD_REPLACEMENTS, 9, 256,
     COLS({IDS_NO_13, 17}, {IDS_REPLACED, 80}, {IDS_COL, 30}, {IDS_SERIAL_NO_2, 43}, {IDS_MANUFACTURED, 55},
          {IDS_JAM_COUNTER, 49}, {IDS_COLOURS_QJ, 51}, {IDS_COLOURS_ZF, 51}, {IDS_DISTANCE_M, 51})},
    {IDS_INK_EXCHANGES, 7, 20,
     COLS({IDS_NO_13, 13}, {IDS_COL, 47}, {IDS_SID, 68}, {IDS_MANUFACTURED, 55}, {IDS_FIRST_USED_2, 60},
          {IDS_INK_USED_AT_EXCHANGE_ML, 84}, {IDS_CARTRIDGE_TYPE, 64})},
    {IDS_EXPANSION_CHIPS, 7, 160,
     COLS({IDS_NO_13, 13}, {IDS_KIND_2, 47}, {IDS_SID, 68}, {IDS_MANUFACTURED, 55},
          {IDS_EXPANSION_CHIP_USED, 60}, {IDS_TOTAL_INK_USED_WITH_THE, 84}, {IDS_CHIP_KIND, 64})},
    {IDS_PERIOD_OF_THE_ANALYSED_LOGS, 3, 2, COLS({IDS_LOG, 64}, {IDS_FROM, 43}, {IDS_TO, 43})},
    {IDS_CLEANINGS_PERFORMED, 4, 3,
     COLS({IDS_NO_13, 17}, {IDS_CLEANING_2, 76}, {IDS_TIMES, 64}, {IDS_LAST_CLEANING, 84})},
    {IDS_MAINTENANCE_LOG, 5, 4,
     COLS({IDS_NO_13, 17}, {IDS_MAINTENANCE_4, 135}, {IDS_TIMES, 64}, {IDS_WARNING, 63},
          {IDS_LAST_MAINTENANCE, 84})},
    {IDS_AGGREGATED_MAINTENANCE_LOG, 4, 13,
     COLS({IDS_NO_13, 17}, {IDS_MAINTENANCE_ITEM, 144}, {IDS_SCORE, 22}, {IDS_SCORE_MONTH, 55})},
    {IDS_SKEWS_AND_JAMS, 4, 4,
     COLS({IDS_NO_13, 17}, {IDS_KIND, 34}, {IDS_TIMES_2, 64}, {IDS_LAST_SKEW_JAM, 95})},
    {IDS_FATAL_ERRORS, 4, 253,
     COLS({IDS_NO_13, 17}, {IDS_ERROR_CODE_ERROR, 350}, {IDS_TIMES_3, 34}, {IDS_LAST_OCCURRENCE, 70})},
    {IDS_ILLEGAL_POWER_OFFS, 3, 3000,
     COLS({IDS_NO_13, 17}, {IDS_ILLEGAL_POWER_OFF, 110}, {IDS_FOLLOWING_POWER_ON, 106})},
};
#undef COLS

// The colours by slot of an eight-colour printer.
const char* const kNames8[8] = {"Y", "Lm", "C", "Gy", "K", "Lc", "M", "Lg"};
// The same slots with four colours: each colour appears twice, in mirrored order.
const char* const kNames4[8] = {"Y", "M", "C", "K", "K", "C", "M", "Y"};
// Compares the text and not the pointers, so equal names from either table are found. An unknown
// name gives 0.
int ColorId(const char* name) {
    static const struct {
        const char* n;
        int id;
    } ids[] = {{"Y", IDS_Y},   {"M", IDS_M_2}, {"C", IDS_C_2}, {"K", IDS_K},
               {"Lc", IDS_LC}, {"Lm", IDS_LM}, {"Gy", IDS_GY}, {"Lg", IDS_LG}};
    for (const auto& i : ids)
        if (std::string(i.n) == name) return i.id;
    return 0;
}

// One row of a count table. A warning mask of 0 means the row has no warning to look up, which
// PlotMainteLog shows as a dash.
struct CountKind {
    int nName;
    std::initializer_list<uint32_t> codes;
    uint32_t dwWarning;
};
// The order of codes within a row has no effect, as a match with any of them counts.
const CountKind kCleanings[3] = {
    {IDS_NORMAL_5, {8}, 0}, {IDS_STRONG, {10}, 0}, {IDS_AUTOMATIC, {12, 14, 13}, 0}};
// Three rows for printers outside the XQ3 group, one fewer than table 9 defines.
const CountKind kMainte[3] = {{IDS_CAP_CLEANING_2, {4}, 0},
                              {IDS_SHEET_MOUNT_CLEANING_2, {0x81}, 0x400},
                              {IDS_WIPER_BLADE_REPLACED, {5}, 0x80000}};
// The XQ3 group adds the cleaning liquid as the third row, so the blade moves to the fourth.
const CountKind kMainteXQ3[4] = {{IDS_CAP_CLEANING_2, {4}, 0},
                                 {IDS_SHEET_MOUNT_CLEANING_2, {0x81}, 0x400},
                                 {IDS_WIPER_CLEANING_LIQUID_REPLACED, {22}, 0x100000},
                                 {IDS_WIPER_BLADE_REPLACED, {5}, 0x80000}};
// The jam row gathers the six codes 0x7210 to 0x7215. The last row, 0x7216, is shown for the XQ3
// group alone.
const CountKind kSkewJams[4] = {{IDS_SKEW_2, {0x8140}, 0},
                                {IDS_SKEW_1, {0x7140}, 0},
                                {IDS_JAM, {0x7210, 0x7211, 0x7212, 0x7213, 0x7214, 0x7215}, 0},
                                {IDS_WRINKLE, {0x7216}, 0}};

}  // namespace

// Any feature level other than 0 selects the second record layout and makes the two optional files
// required.
bool CLogStringPlotterXQ::IsRev1() { return theApp.Kind().FeatureLevel() != 0; }

bool CLogStringPlotterXQ::IsXQ3Group() { return theApp.Kind().IsXQ3(); }

void CLogStringPlotterXQ::InitTable(CLogString& table, int nIndex) const {
    InitTableFrom(kTablesXQ, table, nIndex);
}

// Later calls return the first result without reading, so the byte-order conversions in ReadAll
// are not run twice over the same data.
bool CLogStringPlotterXQ::Load() { return LoadOnceWith(this, &CLogStringPlotterXQ::ReadAll); }

bool CLogStringPlotterXQ::ReadAll() {
    if (!ReadBin(m_Printer.GetData(), m_Printer.GetSize(), "OV_PRINTER.BIN")) return false;
    m_nTimeZone = m_Printer.GetInt8(37);
    m_strFirmware = CharsToString(m_Printer.GetData() + 260, 16);
    // Zero means eight slots and any other value four. PlotPrinterInfo reads the same byte more
    // strictly and shows a dash for values above 1.
    m_nSlots = m_Printer.GetUInt8(28) == 0 ? 8 : 4;
    if (!ReadBin(m_InkHis.GetData(), m_InkHis.GetSize(), "OV_INKLOG.BIN")) return false;
    if (!ReadBin(m_Head.GetData(), m_Head.GetSize(), "OV_HEAD.BIN")) return false;
    // The two layouts have records of their own, and ReadBin needs the full size of the one
    // chosen. Each log is converted before the statistics read its words.
    if (IsRev1()) {
        if (!ReadBin(m_ErrorLog1.GetData(), m_ErrorLog1.GetSize(), "OV_ERROR.BIN")) return false;
        CInfoErrorLogZW::SwapErrorLogXQ(m_ErrorLog1);
        if (!ReadBin(m_MainteLog1.GetData(), m_MainteLog1.GetSize(), "OV_MAINTE.BIN")) return false;
        CInfoMainteLogZW::SwapLogEntries3000(m_MainteLog1);
    } else {
        if (!ReadBin(m_ErrorLog0.GetData(), m_ErrorLog0.GetSize(), "OV_ERROR.BIN")) return false;
        CInfoErrorLogGLN::SwapErrorLogGLN(m_ErrorLog0);
        if (!ReadBin(m_MainteLog0.GetData(), m_MainteLog0.GetSize(), "OV_MAINTE.BIN")) return false;
        CInfoMainteLogGLN::SwapMainteLog(m_MainteLog0);
    }
    // A printer of the first layout keeps neither file: its report shows those tables empty.
    if (!ReadBin(m_HeadLog.GetData(), m_HeadLog.GetSize(), "OV_HEADREPLACEMENT.BIN")) {
        // With the second layout a missing file fails the whole load; with the first the record is
        // emptied and loading goes on.
        if (IsRev1()) return false;
        m_HeadLog.Clear();
    }
    CInfoHeadLogXQ::SwapHeadLogXQ(m_HeadLog);
    if (!ReadBin(m_TotalMainte.GetData(), m_TotalMainte.GetSize(), "OV_TOTALMAINTE.BIN")) {
        if (IsRev1()) return false;
        m_TotalMainte.Clear();
        // Must follow Clear. The score cells show 0xFF as a dash, so this fill marks every score
        // as absent. The 66 bytes run from 20932 to 20997 and so take in both blocks of item
        // scores and the two totals at the end.
        std::memset(m_TotalMainte.GetData() + 20932, 0xFF, 66);  // no scores
    }
    return true;
}

std::wstring CLogStringPlotterXQ::GetColorName(int nSlot) const {
    if (nSlot < 0 || nSlot > 7) return L"-";
    // Two slots share each colour here, so the slot number is added to tell them apart: slots 0
    // and 7 are both Y and get 1 and 8.
    if (m_nSlots == 4) return String(ColorId(kNames4[nSlot])) + std::to_wstring(nSlot + 1);
    return String(ColorId(kNames8[nSlot]));
}

// Gives both names of a position whatever the current slot count: index 1 gives "2:" and the texts
// for Lm and M.
std::wstring CLogStringPlotterXQ::GetColorPairName(int i) {
    if (i < 0 || i > 7) return L"-";
    return std::to_wstring(i + 1) + L":" + String(ColorId(kNames8[i])) + L"/" + String(ColorId(kNames4[i]));
}

std::wstring CLogStringPlotterXQ::GetErrorText(int nCode) const {
    return ErrorText(nCode, kErrorCodesXQ, IDS_CPU_ERROR_3, IDS_F_W_MAIN_BOARD_MISMATCH);
}

void CLogStringPlotterXQ::PlotPrinterInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 0);
    const uint8_t* p = m_Printer.GetData();
    wchar_t tz[16];
    std::swprintf(tz, 16, L" %+d", m_nTimeZone);
    t.AddCell(0, CharsToString(p + 320, 32));
    t.AddCell(0, CharsToString(p + 12, 8));
    t.AddCell(0, DateTime(m_Printer.GetUInt32(256), true) + tz);
    // Five version texts, in the order of their columns.
    for (int at : {260, 276, 384, 400, 416}) t.AddCell(0, CharsToString(p + at, 16));
    t.AddCell(0, FormatNumber(m_InkHis.GetInt32(4), true));
    t.AddCell(0, FormatNumber(m_InkHis.GetInt32(8), true));
    // Here 0 and 1 are the known ink types; other values show a dash.
    t.AddCell(0, p[29] == 0 ? String(IDS_ZF) : p[29] == 1 ? String(IDS_QJ) : L"-");
    t.AddCell(0, p[28] == 0 ? String(IDS_8_COLOURS) : p[28] == 1 ? String(IDS_4_COLOURS) : L"-");
}

void CLogStringPlotterXQ::PlotInkInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 1);
    // The XQ3 group has no separate four-colour total. The loop still adds that fourth cell, and
    // the table drops it because it lies beyond the lowered column count.
    if (IsXQ3Group()) t.LowerColumnCount(3);
    for (int c = 0; c < 8; ++c) {
        t.AddCell(c, RowNumber(c + 1));
        t.AddCell(c, GetColorName(c));
        // Slots are 24 bytes apart, with the four-colour total right behind the eight-colour one:
        // slot 2 reads 80 and 84.
        t.AddCell(c, FormatNumber(m_InkHis.GetInt32(32 + 24 * c), true));
        t.AddCell(c, FormatNumber(m_InkHis.GetInt32(36 + 24 * c), true));
    }
}

void CLogStringPlotterXQ::PlotHeadInfo(CLogString& t) {
    t.Clear();
    InitTable(t, 2);
    // The name is passed as a function because it depends on this object's slot count.
    AddHeadInfoRows(t, m_Head, [this](int h) { return GetColorName(h); });
}

void CLogStringPlotterXQ::PlotSnm(CLogString& t) {
    t.Clear();
    InitTable(t, 3);
    AddSnmRows(
        t, m_Head, [this](int h) { return GetColorName(h); }, false);
}

void CLogStringPlotterXQ::PlotHeadReplacement(CLogString& t) {
    t.Clear();
    InitTable(t, 4);
    for (int i = 0; i < t.GetMaxRows(); ++i) {
        const int e = CInfoHeadLog::EntryOffset(i);
        const uint32_t replaced = m_HeadLog.GetUInt32(e + 12);
        // The first entry without a replacement time ends the list, and the table is cut to the
        // rows before it. An empty log leaves no rows at all.
        if (replaced == 0) {
            t.LowerMaxRows(i);
            break;
        }
        std::wstring serial, made, qj, zf;
        CInfoHeadLog::FormatHeadSerialXQ(m_HeadLog, i, serial);
        theApp.FormatYearMonth(m_nDateOrder, PackedMonthEnd(m_HeadLog.GetUInt16(e)), made);
        // The two ink masks lie on either side of the distance at offset 20, which is shown last.
        CInfoHeadLog::InkMaskToTextXQ(m_HeadLog.GetUInt16(e + 18), qj);
        CInfoHeadLog::InkMaskToTextXQ(m_HeadLog.GetUInt16(e + 22), zf);
        t.AddCell(i, RowNumber(i + 1));
        t.AddCell(i, DateTime(replaced, true));
        // The stored position counts from 1. A stored 0 becomes -1, for which GetColorPairName
        // gives a dash.
        t.AddCell(i, GetColorPairName(m_HeadLog.GetUInt16(e + 6) - 1));
        t.AddCell(i, serial);
        t.AddCell(i, made);
        t.AddCell(i, FormatNumber(m_HeadLog.GetUInt16(e + 16), true));
        t.AddCell(i, qj);
        t.AddCell(i, zf);
        // The distance is stored in tens of metres: 123 shows as 1,230. The largest 16-bit value
        // gives 655,350, well within the number range.
        t.AddCell(i, FormatNumber(m_HeadLog.GetUInt16(e + 20) * 10, true));
    }
}

void CLogStringPlotterXQ::PlotCleaningCounts(CLogString& t) {
    t.Clear();
    InitTable(t, 8);
    for (int n = 0; n < 3; ++n) {
        uint32_t newest = 0;
        // Only the low byte of the code word is compared, so 0x0108 counts as code 8.
        const int count = CountMatches(Mainte(), 4, 0xFF, kCleanings[n].codes, newest);
        AddCountRow(t, n, kCleanings[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterXQ::PlotMainteLog(CLogString& t) {
    t.Clear();
    InitTable(t, 9);
    const bool xq3 = IsXQ3Group();
    // Must come before the loop: the row limit also keeps the index inside kMainte, which has
    // three rows.
    if (!xq3) t.LowerMaxRows(3);
    for (int n = 0; n < t.GetMaxRows(); ++n) {
        const CountKind& k = xq3 ? kMainteXQ3[n] : kMainte[n];
        uint32_t newest = 0;
        const int count = CountMatches(Mainte(), 4, 0xFF, k.codes, newest);
        // A dash for a row without a mask, otherwise 1 when any error entry carries the warning
        // bit and 0 when none does.
        const wchar_t* warning = k.dwWarning == 0 ? L"-" : AnyWarning(Errors(), k.dwWarning) ? L"1" : L"0";
        AddCountRow(t, n, k.nName, count, newest, warning);
    }
}

// Turns a table row into its name and its place in the score blocks. The names follow the row
// order, while the scores are stored in another: row 2 has score index 6. A row outside 0 to 11
// gives index -1, which must not be used as an offset.
void CLogStringPlotterXQ::GetTotalMainteItem(int nRow, int& nNameId, int& nScoreIndex) {
    static const int kItems[12] = {10, 11, 6, 7, 8, 1, 2, 3, 4, 5, 0, 9};
    if (nRow < 0 || nRow > 11) {
        nNameId = 0;
        nScoreIndex = -1;
        return;
    }
    nNameId = IDS_SPIT_CASE_UNIT_REPLACED + nRow;
    nScoreIndex = kItems[nRow];
}

void CLogStringPlotterXQ::PlotTotalMainteLog(CLogString& t) {
    t.Clear();
    InitTable(t, 10);
    // 0xFF means no score, so a real score of 0 still shows as 0.
    auto score = [](uint8_t b) { return b == 0xFF ? std::wstring(L"-") : FormatNumber(b, false); };
    for (int r = 0; r < 13; ++r) {
        // These defaults serve row 12, the total, which GetTotalMainteItem does not know and would
        // give no name.
        int name = IDS_TOTAL_SCORE, index = -1;
        if (r < 12) GetTotalMainteItem(r, name, index);
        t.AddCell(r, RowNumber(r + 1));
        t.AddCell(r, String(name));
        // The first score column reads the block at 20964 and the month column the earlier one at
        // 20932: row 2, with index 6, reads 20970 and 20938. The totals of the last row are at
        // 20997 and 20996.
        t.AddCell(r, score(m_TotalMainte.GetUInt8(r < 12 ? 20964 + index : 20997)));
        t.AddCell(r, score(m_TotalMainte.GetUInt8(r < 12 ? 20932 + index : 20996)));
    }
}

void CLogStringPlotterXQ::PlotSkewJam(CLogString& t) {
    t.Clear();
    InitTable(t, 11);
    // Leaves out the wrinkle row; its code is then not counted in any other row either.
    if (!IsXQ3Group()) t.LowerMaxRows(3);
    for (int n = 0; n < t.GetMaxRows(); ++n) {
        uint32_t newest = 0;
        // No kind is passed, so error entries of every kind are counted.
        const int count = CountMatches(Errors(), 12, 0xFFFF, kSkewJams[n].codes, newest);
        AddCountRow(t, n, kSkewJams[n].nName, count, newest, nullptr);
    }
}

void CLogStringPlotterXQ::BuildFatalList() {
    // The -1 likewise takes entries of every kind.
    BuildFatalListFrom(Errors(), -1, kErrorCodesXQ, IDS_CPU_ERROR_3, IDS_F_W_MAIN_BOARD_MISMATCH);
}

void CLogStringPlotterXQ::BuildPowerOffList() {
    // While armed, the second layout compares the low byte and the first layout the low ten bits:
    // 0x110 is a power-off, code 16, in the second but not in the first. After a power-off both
    // look for the power-on in the low byte.
    BuildPowerOffListFrom(Mainte(), 15, 16, IsRev1() ? 0xFFu : 0x3FFu, 0xFFu);
}

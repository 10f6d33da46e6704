// The rows the XQ and ZW report tables share: head information, SNM values and ink exchanges from
// their common head and ink-history layouts, with the names and times they show.
#include "logs/LogStringPlotterXQFamily.h"

#include <ctime>

#include "core/OrvnApp.h"
#include "records/InfoHead.h"
#include "res/named_ids.h"

// Fills the rows that both families' reports have in common, reading fixed offsets in the head and
// ink-history records. The Plot methods clear the table, let the family's InitTable set it up,
// then add cells strictly in column order. Records, logs and the fatal and power-off lists come
// through virtual calls, so the same code serves each family.
std::wstring CLogStringPlotterXQFamily::GetColorCodeName(int32_t nCode) {
    switch (nCode) {
        case 0:
            return String(IDS_K);
        case 1:
            return String(IDS_C_2);
        case 2:
            return String(IDS_M_2);
        case 3:
            return String(IDS_Y);
        case 4:
            return String(IDS_LC);
        case 5:
            return String(IDS_LM);
        case 10:
            return String(IDS_GY);
        case 11:
            return String(IDS_LG);
        case 0x8000:
            return String(IDS_MAINTENANCE_2);
        default:
            return L"-";
    }
}

std::wstring CLogStringPlotterXQFamily::GetCartridgeTypeName(int nType) {
    // The ids from 0x8001 up are compared as positive ints, so the type must be read unsigned, as
    // AddInkExchangeRow does; a sign-extended 16-bit value would end as a dash.
    static const int kTypes[][2] = {{1, IDS_KV},
                                    {2, IDS_QJ_2},
                                    {0x8001, IDS_KV_CLEANING_LIQUID},
                                    {0x8002, IDS_QJ_CLEANING_LIQUID},
                                    {0x8040, IDS_DUMMY_CARTRIDGE},
                                    {0x8080, IDS_STORAGE_LIQUID},
                                    {0x9000, IDS_EXPANSION_CHIP_JQ},
                                    {0x9001, IDS_EXPANSION_CHIP_VQ}};
    for (const auto& t : kTypes)
        if (t[0] == nType) return String(t[1]);
    return L"-";
}

// Colour code 0 is K, so the colour alone cannot tell a K cartridge from an empty entry. One
// filled field out of the six is enough to count as used.
bool CLogStringPlotterXQFamily::IsInkEntryUsed(const CInfoData& h, int e) {
    return h.GetUInt32(e + 8) != 0 || !CharsToString(h.GetData() + e, 8).empty() ||
           h.GetUInt32(e + 20) != 0 || h.GetUInt32(e + 16) != 0 || h.GetUInt32(e + 24) != 0 ||
           h.GetUInt16(e + 12) != 0;
}

void CLogStringPlotterXQFamily::AddInkExchangeRow(CLogString& t, const CInfoData& h, int r, int e,
                                                  bool bChip) {
    t.AddCell(r, RowNumber(r + 1));
    if (!IsInkEntryUsed(h, e)) {
        // An unused entry still gets its number and six more cells, which keeps the row at seven
        // columns.
        for (const std::wstring& c : {std::wstring(L"-"), std::wstring(L"-"), Date(0), Date(0),
                                      std::wstring(L"0"), std::wstring(L"-")})
            t.AddCell(r, c);
        return;
    }
    t.AddCell(r, GetColorCodeName(h.GetInt32(e + 8)));
    t.AddCell(r, FormatSid(h.GetData() + e));
    t.AddCell(r, Date(h.GetUInt32(e + 20)));
    t.AddCell(r, Date(h.GetUInt32(e + 16)));
    const uint32_t amount = h.GetUInt32(e + 24);
    // Adding 0.5 before the cast, which cuts off the fraction, rounds to the nearest whole: 1499
    // gives 1 and 1500 gives 2. A chip's amount skips the division.
    t.AddCell(r, bChip ? FormatNumber(static_cast<int32_t>(amount), true)
                       : FormatNumber(static_cast<int32_t>(amount / 1000.0 + 0.5), true));
    t.AddCell(r, GetCartridgeTypeName(h.GetUInt16(e + 12)));
}

// The stored month counts from 1 but tm_mon from 0, so it names the following month, and day 0
// makes mktime step back one day. For example 11840 holds year 23 and month 2: tm_mon 2 is March,
// and the result is 28 February 2023 in local time.
uint32_t CLogStringPlotterXQFamily::PackedMonthEnd(uint16_t v) {
    std::tm tm{};
    tm.tm_year = 2000 + (v >> 9) - 1900;
    tm.tm_mon = (v >> 5) & 15;
    tm.tm_mday = 0;  // the last day of the stored month
    tm.tm_isdst = -1;
    const time_t t = std::mktime(&tm);
    // A failed mktime returns -1 and becomes 0 here, as does a time at or before the epoch.
    return t <= 0 ? 0u : static_cast<uint32_t>(t);
}

void CLogStringPlotterXQFamily::AddHeadInfoRows(CLogString& t, CInfoHead& head, const NameOf& name) const {
    for (int h = 0; h < t.GetMaxRows(); ++h) {
        const int e = CInfoHead::EntryOffset(h);
        std::wstring serial, made;
        CInfoHead::FormatHeadSerial(h, serial, head);
        const uint32_t manufactured = head.GetUInt32(e);
        // Zero and values with the top bit set are passed on as 0, so only a positive signed time
        // is formatted as a month.
        theApp.FormatYearMonth(m_nDateOrder, static_cast<int32_t>(manufactured) >= 1 ? manufactured : 0,
                               made);
        t.AddCell(h, RowNumber(h + 1));
        t.AddCell(h, name(h));
        t.AddCell(h, serial);
        t.AddCell(h, FormatNumber(head.GetUInt16(e + 44), true));
        t.AddCell(h, made);
        t.AddCell(h, Date(head.GetUInt32(e + 12)));
    }
}

void CLogStringPlotterXQFamily::AddSnmRows(CLogString& t, const CInfoData& head, const NameOf& name,
                                           bool bMarks) {
    for (int h = 0; h < t.GetMaxRows(); ++h) {
        const int e = CInfoHead::EntryOffset(h);
        const uint16_t marks = bMarks ? head.GetUInt16(e + 82) : 0;
        t.AddCell(h, RowNumber(h + 1));
        t.AddCell(h, name(h));
        int cells = 0;
        for (int n = 0; n < 10; ++n) {
            const uint16_t v = head.GetUInt16(e + 60 + 2 * n);
            if (v == 0) continue;
            // The mark bit follows the value's place in the record, not the cell it lands in. With
            // values only at places 0 and 3 and marks 8, the second cell gets the star.
            t.AddCell(h, ((marks >> n) & 1 ? L"*" : L"") + FormatNumber(v, false));
            ++cells;
        }
        // Skipped zeros are made up for at the end, so each row has ten value cells.
        for (; cells < 10; ++cells) t.AddCell(h, L"");
    }
}

void CLogStringPlotterXQFamily::AddInkExchangeRows(CLogString& t, const CInfoData& inkHis, int nSlot) {
    // The subtitle is the first slot's id plus nSlot, so the slot strings need consecutive ids.
    t.SetSubTitle(String(IDS_SLOT1 + nSlot));
    if (nSlot < 0 || nSlot > 7) return;
    // A slot takes 640 bytes, twenty entries of 32, after the first 256 bytes: slot 2, exchange 3
    // lies at 256 + 1280 + 96 = 1632.
    for (int k = 0; k < 20; ++k) AddInkExchangeRow(t, inkHis, k, 256 + 640 * nSlot + 32 * k, false);
}

void CLogStringPlotterXQFamily::AddExpansionChipRows(CLogString& t, const CInfoData& inkHis) {
    // Walks the same entries as the slot pages in one run of eight slots by twenty: row 45 is slot
    // 2, entry 5, at offset 1696.
    for (int r = 0; r < 160; ++r) AddInkExchangeRow(t, inkHis, r, 256 + 640 * (r / 20) + 32 * (r % 20), true);
}

void CLogStringPlotterXQFamily::PlotInkExchange(CLogString& t, int nSlot) {
    t.Clear();
    // The indices 5, 6 and 7 used here and below are fixed, so both families must keep these
    // tables at the same places in their lists.
    InitTable(t, 5);
    AddInkExchangeRows(t, InkHistory(), nSlot);
}

void CLogStringPlotterXQFamily::PlotExpansionChips(CLogString& t) {
    t.Clear();
    InitTable(t, 6);
    AddExpansionChipRows(t, InkHistory());
}

void CLogStringPlotterXQFamily::PlotLogPeriod(CLogString& t) {
    t.Clear();
    InitTable(t, 7);
    AddPeriodRows(t, Mainte(), Errors());
}

void CLogStringPlotterXQFamily::PlotFatalErrors(CLogString& t) {
    // The list has to be built first, because AddFatalRows receives nothing but the table.
    BuildFatalList();
    t.Clear();
    InitTable(t, m_nFatalTable);
    AddFatalRows(t);
}

void CLogStringPlotterXQFamily::PlotIllegalPowerOff(CLogString& t) {
    BuildPowerOffList();
    t.Clear();
    InitTable(t, m_nFatalTable + 1);
    AddPowerOffRows(t);
}

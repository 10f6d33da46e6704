// Base of the XQ and ZW report-table plotters: the rows their tables share, from the head and
// ink-history layouts the two families have in common.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "logs/LogStringPlotter.h"

class CInfoHead;

class CLogStringPlotterXQFamily : public CLogStringPlotter {
public:
    // The tables both families fill alike from their own logs.
    void PlotInkExchange(CLogString& t, int nSlot);
    void PlotExpansionChips(CLogString& t);
    void PlotLogPeriod(CLogString& t);
    void PlotFatalErrors(CLogString& t);
    void PlotIllegalPowerOff(CLogString& t);

    virtual void InitTable(CLogString& table, int nIndex) const = 0;
    virtual void BuildFatalList() = 0;
    virtual void BuildPowerOffList() = 0;

    static std::wstring GetColorCodeName(int32_t nCode);
    static std::wstring GetCartridgeTypeName(int nType);
    // An exchange entry (32 bytes at nOffset of an XQ or ZW ink history) holds anything.
    static bool IsInkEntryUsed(const CInfoData& inkHis, int nOffset);
    // The last day of a packed year and month (7 bits of years since 2000, 4 bits of months).
    static uint32_t PackedMonthEnd(uint16_t wPacked);
    // One ink-exchange row; bChip: an expansion chip's amount as it is, else in thousandths rounded.
    void AddInkExchangeRow(CLogString& t, const CInfoData& inkHis, int nRow, int nOffset, bool bChip);

protected:
    // Where the fatal-error table stands in the family's list; the illegal power-offs follow it.
    explicit CLogStringPlotterXQFamily(int nFatalTable) : m_nFatalTable(nFatalTable) {}
    virtual const CInfoData& InkHistory() const = 0;
    virtual LogShape Errors() const = 0;
    virtual LogShape Mainte() const = 0;

    using NameOf = std::function<std::wstring(int)>;
    // Head information of each head: No., name, serial, count, month made, date fitted.
    void AddHeadInfoRows(CLogString& t, CInfoHead& head, const NameOf& name) const;
    // The ten SNM values of each head (zeros left out, blanks after); with bMarks the values marked
    // at 82 get a "*".
    void AddSnmRows(CLogString& t, const CInfoData& head, const NameOf& name, bool bMarks);
    // The twenty exchanges of a slot, under the slot's subtitle.
    void AddInkExchangeRows(CLogString& t, const CInfoData& inkHis, int nSlot);
    // The 160 expansion-chip rows of all slots.
    void AddExpansionChipRows(CLogString& t, const CInfoData& inkHis);

private:
    int m_nFatalTable;
};

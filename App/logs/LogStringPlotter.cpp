// The shared parts of the plotters: loading once, table set-up and the cell formats.
#include "logs/LogStringPlotter.h"

#include <algorithm>
#include <cstdio>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "logs/Log.h"
#include "platform/res/Resources.h"
#include "res/named_ids.h"

// Turns saved printer logs into the text cells of report tables. A family's Load fills its records
// through ReadBin; its plot methods then set a cleared table up with InitTableFrom and add cells
// from left to right. The log statistics read through EntryWord and rely on entry 0 being the
// newest. The fatal-error and power-off lists are kept in members and must be built before
// AddFatalRows or AddPowerOffRows writes them out. The date order is taken at construction, so a
// later change in the application does not reach an existing plotter.
CLogStringPlotter::CLogStringPlotter() { m_nDateOrder = theApp.GetDateFormat(); }

bool CLogStringPlotter::ReadBin(void* pBuffer, int nSize, const char* pszName) {
    // A negative size would turn into a huge count in the cast to size_t below.
    if (nSize < 0) return false;
    // No separator is put between folder and name, so the folder text must bring its own.
    return ReadLogFile(orvn::ToUtf8(theApp.m_strLogFolder) + pszName, pBuffer, static_cast<size_t>(nSize));
}

std::wstring CLogStringPlotter::CharsToString(const uint8_t* p, int nLength) {
    std::string bytes;
    // Stops at the first zero byte or at nLength, so a fixed field filled to its last byte needs
    // no terminator.
    for (int i = 0; i < nLength && p[i]; ++i) bytes += static_cast<char>(p[i]);
    // The printer's single-byte texts: ASCII as it is, any other byte as its Latin-1 character, so
    // no byte is lost to a failed conversion.
    std::wstring out;
    // The bytes must be read as unsigned: a signed 0xE9 would widen to a negative value instead of
    // U+00E9.
    for (unsigned char c : bytes) out += static_cast<wchar_t>(c);
    return out;
}

std::wstring CLogStringPlotter::FormatNumber(int32_t nValue, bool bThousands) {
    // The magnitude in 64 bits, so the most negative value keeps its digits.
    const int64_t magnitude = nValue < 0 ? -static_cast<int64_t>(nValue) : nValue;
    std::wstring digits = std::to_wstring(magnitude);
    std::wstring body;
    if (bThousands) {
        // Takes three digits at a time off the end: 1234567 gives ",567", then ",234,567", and the
        // remaining "1" goes in front.
        while (digits.size() > 3) {
            body = L"," + digits.substr(digits.size() - 3) + body;
            digits.resize(digits.size() - 3);
        }
    }
    body = digits + body;
    return nValue < 0 ? L"-" + body : body;
}

std::wstring CLogStringPlotter::FormatSid(const uint8_t* p) {
    wchar_t buf[20];
    std::swprintf(buf, 20, L"%02X%02X%02X%02X%02X%02X%02X%02X", p[0], p[1], p[2], p[3], p[4], p[5], p[6],
                  p[7]);
    std::wstring s = buf;
    // Eight zero bytes mean no id and show as a dash.
    return s == L"0000000000000000" ? L"-" : s;
}

void CLogStringPlotter::InitTableFrom(std::span<const LogTableDef> defs, CLogString& table,
                                      int nIndex) const {
    // An index outside the definitions leaves the table as it was.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= defs.size()) return;
    const LogTableDef& d = defs[static_cast<size_t>(nIndex)];
    table.SetTitle(String(d.nTitleId));
    table.SetSize(d.nColumns, d.nMaxRows);
    // The bound of 32 is the size of the definition's column array.
    for (int i = 0; i < d.nColumns && i < 32; ++i)
        table.SetColumn(i, String(d.columns[i].nTitleId), d.columns[i].nWidth);
}

uint32_t CLogStringPlotter::ShownTime(uint32_t tStored) const {
    // A stored value with the top bit set counts as negative and gives 0, like an unset time.
    if (static_cast<int32_t>(tStored) <= 0) return 0;
    // The sum is signed and 64 bits wide so that a negative zone subtracts: 10000 with zone -2
    // gives 2800.
    return static_cast<uint32_t>(static_cast<int64_t>(tStored) + int64_t{m_nTimeZone} * 3600);
}

std::wstring CLogStringPlotter::Date(uint32_t tStored) const {
    std::wstring s;
    theApp.FormatDate(m_nDateOrder, ShownTime(tStored), s);
    return s;
}

std::wstring CLogStringPlotter::DateTime(uint32_t tStored, bool bSeconds) const {
    std::wstring s;
    theApp.FormatDateTime(m_nDateOrder, ShownTime(tStored), bSeconds, s);
    return s;
}

std::wstring CLogStringPlotter::String(int nId) {
    return TrimText(orvn::FromUtf8(res::Resources::LoadString(nId)));
}

// ---- the shared log statistics ----

uint32_t CLogStringPlotter::EntryWord(const LogShape& log, int nEntry, int nOffset) {
    // Entries start after a 4-byte header: with 44-byte entries, entry 2 at offset 12 is read at 4
    // + 88 + 12 = 104.
    const int at = 4 + log.nEntrySize * nEntry + nOffset;
    // The whole word must lie inside the record. Outside it the result is 0, which the statistics
    // take as no time or no code.
    if (at < 0 || at + 4 > const_cast<CInfoData*>(log.pLog)->GetSize()) return 0;
    return log.pLog->GetUInt32(at);
}

void CLogStringPlotter::GetLogPeriod(const LogShape& log, uint32_t& tOldest, uint32_t& tNewest) {
    tNewest = EntryWord(log, 0, 0);
    tOldest = 0;
    // Searching from the end passes over unused entries: times 500, 300, 0, 0 give 300 as the
    // oldest.
    for (int i = log.nEntries - 1; i >= 0; --i) {
        const uint32_t t = EntryWord(log, i, 0);
        if (t != 0) {
            tOldest = t;
            break;
        }
    }
}

int CLogStringPlotter::CountMatches(const LogShape& log, int nCodeAt, uint32_t dwMask,
                                    std::initializer_list<uint32_t> codes, uint32_t& tNewest, int nKind) {
    int count = 0;
    tNewest = 0;
    for (int i = 0; i < log.nEntries; ++i) {
        if (nKind >= 0 && EntryWord(log, i, 4) != static_cast<uint32_t>(nKind)) continue;
        // The mask is applied to the log's word and not to the listed codes, so a listed code with
        // bits outside the mask can never match.
        const uint32_t code = EntryWord(log, i, nCodeAt) & dwMask;
        bool match = false;
        // A listed 0 is ignored, since empty entries and reads past the record also give code 0.
        for (uint32_t c : codes) match = match || (c != 0 && c == code);
        if (!match) continue;
        ++count;
        const uint32_t t = EntryWord(log, i, 0);
        // Entries run from new to old, so the first matching time that is not 0 is the newest.
        if (tNewest == 0 && t != 0) tNewest = t;
    }
    return count;
}

int CLogStringPlotter::AnyWarning(const LogShape& errors, uint32_t dwMask) {
    for (int i = 0; i < errors.nEntries; ++i)
        if (EntryWord(errors, i, 20) & dwMask) return 1;
    return 0;
}

std::wstring CLogStringPlotter::ErrorText(int nCode, std::span<const uint16_t> codes, int nFirstId,
                                          int nSecondId) {
    wchar_t head[24];
    std::swprintf(head, 24, L"0x%04x : ", static_cast<unsigned>(nCode));
    std::wstring name = L"-";
    // Row 0 has a text id of its own; row 3 uses nSecondId + 2, so those ids must be consecutive
    // and in the order of the codes.
    for (size_t row = 0; row < codes.size(); ++row)  // a later row with the same code wins
        if (codes[row] == nCode) name = String(row == 0 ? nFirstId : nSecondId + static_cast<int>(row) - 1);
    return head + name;
}

void CLogStringPlotter::BuildFatalListFrom(const LogShape& errors, int nKind, std::span<const uint16_t> codes,
                                           int nFirstId, int nSecondId) {
    // A filled list is kept, so plotting again does not add the same errors twice.
    if (!m_FatalList.empty()) return;
    struct Seen {
        int32_t nCount = 0;
        uint32_t tTime = 0;
    };
    // One slot for each code from 0 to 0x6FFF; the range test below keeps the index inside.
    std::vector<Seen> seen(0x7000);
    for (int i = 0; i < errors.nEntries; ++i) {
        if (nKind >= 0 && EntryWord(errors, i, 4) != static_cast<uint32_t>(nKind)) continue;
        const uint32_t code = EntryWord(errors, i, 12) & 0xFFFF;
        if (code > 0x6FFF || code == 0 || code == 0x2000) continue;
        Seen& s = seen[code];
        // The first entry met for a code is its newest, so later ones raise the count but leave
        // the time alone.
        if (s.nCount++ == 0) s.tTime = EntryWord(errors, i, 0);
    }
    for (uint32_t code = 0; code < seen.size(); ++code) {
        if (seen[code].nCount == 0) continue;
        m_FatalList.push_back({static_cast<int32_t>(code),
                               ErrorText(static_cast<int>(code), codes, nFirstId, nSecondId),
                               seen[code].nCount, seen[code].tTime});
    }
}

void CLogStringPlotter::BuildPowerOffListFrom(const LogShape& mainte, uint32_t dwOn, uint32_t dwOff,
                                              uint32_t dwArmedMask, uint32_t dwDisarmedMask) {
    if (!m_PowerOffList.empty()) return;
    int n = 0;
    while (n < mainte.nEntries && EntryWord(mainte, n, 0) != 0) ++n;
    // The walk runs from the oldest timed entry to the newest. Armed means that no orderly
    // power-off is pending: dwOff disarms, and the next dwOn arms again without a report. Other
    // work at 200 followed by a power-on at 300 gives the pair 200, 300; with a power-off in
    // between there is none.
    bool armed = true;
    for (int i = n - 1; i >= 0; --i) {
        const uint32_t code = EntryWord(mainte, i, 4);
        if (armed) {
            const uint32_t c = code & dwArmedMask;
            if (c == dwOff) armed = false;
            // The oldest entry has no older neighbour to take a time from, so it is left out.
            if (c == dwOn && i != n - 1 && EntryWord(mainte, i + 1, 4) != dwOn)
                m_PowerOffList.push_back({EntryWord(mainte, i + 1, 0), EntryWord(mainte, i, 0)});
        } else if ((code & dwDisarmedMask) == dwOn) {
            armed = true;
        }
    }
    std::reverse(m_PowerOffList.begin(), m_PowerOffList.end());
}

void CLogStringPlotter::AddCountRow(CLogString& t, int nRow, int nNameId, int nCount, uint32_t tNewest,
                                    const wchar_t* pszWarning) {
    // Cells fill from the left, so this order must match the column definitions. A null warning
    // adds no cell at all, as a table without that column would otherwise show its time one column
    // too far right.
    t.AddCell(nRow, RowNumber(nRow + 1));
    t.AddCell(nRow, String(nNameId));
    t.AddCell(nRow, FormatNumber(nCount, true));
    if (pszWarning) t.AddCell(nRow, pszWarning);
    t.AddCell(nRow, DateTime(nCount > 0 ? tNewest : 0, false));
}

void CLogStringPlotter::AddFatalRows(CLogString& t) {
    // An empty list leaves no rows. The loop follows the table's own limit, so a list longer than
    // the table is cut.
    t.LowerMaxRows(static_cast<int>(m_FatalList.size()));
    for (int j = 0; j < t.GetMaxRows(); ++j) {
        const FatalError& f = m_FatalList[static_cast<size_t>(j)];
        t.AddCell(j, RowNumber(j + 1));
        t.AddCell(j, f.strText);
        t.AddCell(j, FormatNumber(f.nCount, true));
        t.AddCell(j, DateTime(f.tTime, false));
    }
}

void CLogStringPlotter::AddPowerOffRows(CLogString& t) {
    t.LowerMaxRows(static_cast<int>(m_PowerOffList.size()));
    // The list starts with the newest, so a cut drops the oldest power-offs.
    for (int j = 0; j < t.GetMaxRows(); ++j) {
        const PowerOff& p = m_PowerOffList[static_cast<size_t>(j)];
        t.AddCell(j, RowNumber(j + 1));
        t.AddCell(j, DateTime(p.tOff, true));
        t.AddCell(j, DateTime(p.tOn, true));
    }
}

void CLogStringPlotter::AddPeriodRows(CLogString& t, const LogShape& mainte, const LogShape& errors) {
    // Both arrays go by row: the maintenance log in row 0, the error log in row 1.
    const LogShape* logs[2] = {&mainte, &errors};
    const int names[2] = {IDS_MAINTENANCE_LOG_2, IDS_ERROR_LOG};
    for (int r = 0; r < 2; ++r) {
        uint32_t oldest = 0, newest = 0;
        GetLogPeriod(*logs[r], oldest, newest);
        t.AddCell(r, String(names[r]));
        t.AddCell(r, Date(oldest));
        t.AddCell(r, Date(newest));
    }
}

// Base of the family report-table plotters: reads the family's working copies once, remembers the
// outcome, and sets tables up from the family's constant rows of definitions. Plotters are created
// by the panels and pages and deleted through this base.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "logs/LogString.h"
#include "records/InfoData.h"

struct LogTableDef {
    int32_t nTitleId;
    int32_t nColumns;  // at most 32
    int32_t nMaxRows;
    struct {
        int32_t nTitleId;
        int32_t nWidth;
    } columns[32];
};

class CLogStringPlotter {
public:
    CLogStringPlotter();
    virtual ~CLogStringPlotter() = default;
    CLogStringPlotter(const CLogStringPlotter&) = delete;
    CLogStringPlotter& operator=(const CLogStringPlotter&) = delete;

    virtual bool Load() = 0;

    void SetFolder(const std::wstring& strPrefix) { m_strPrefix = strPrefix; }
    const std::wstring& GetFolder() const { return m_strPrefix; }
    std::wstring GetFirmwareVersion() const { return m_strFirmware; }
    int GetSlotCount() const { return m_nSlots; }
    int GetDateOrder() const { return m_nDateOrder; }
    int GetTimeZoneHours() const { return m_nTimeZone; }

    // The file from the current printer's log folder; true only when nSize bytes were read (a longer
    // file loads, its tail ignored).
    static bool ReadBin(void* pBuffer, int nSize, const char* pszName);

    static std::wstring CharsToString(const uint8_t* p, int nLength);
    static std::wstring FormatNumber(int32_t nValue, bool bThousands);
    static std::wstring FormatSid(const uint8_t* p);

    struct FatalError {
        int32_t nCode;
        std::wstring strText;
        int32_t nCount;
        uint32_t tTime;
    };
    struct PowerOff {
        uint32_t tOff;
        uint32_t tOn;
    };

protected:
    // Load's once-only frame: runs the family's reads the first time and keeps their result.
    template <class T>
    bool LoadOnceWith(T* self, bool (T::*pfnRead)()) {
        if (m_bLoaded) return m_bLoadResult;
        m_bLoaded = true;
        m_bLoadResult = (self->*pfnRead)();
        return m_bLoadResult;
    }
    void InitTableFrom(std::span<const LogTableDef> defs, CLogString& table, int nIndex) const;
    // A printer time as shown: 0 for 0 and negative values, else shifted by the time-zone hours.
    uint32_t ShownTime(uint32_t tStored) const;
    std::wstring Date(uint32_t tStored) const;
    std::wstring DateTime(uint32_t tStored, bool bSeconds) const;
    static std::wstring String(int nId);

    // ---- the log statistics every family shares (entries of host-order logs, entry 0 the newest) ----
    struct LogShape {
        const CInfoData* pLog;
        int nEntrySize;
        int nEntries;
    };
    static uint32_t EntryWord(const LogShape& log, int nEntry, int nOffset);
    // Newest = entry 0's time; oldest = the last entry with a time, searched from the end (0 when none).
    static void GetLogPeriod(const LogShape& log, uint32_t& tOldest, uint32_t& tNewest);
    // Entries whose code (the word at nCodeAt, masked) is one of codes; the newest matching time that
    // is not 0. With nKind >= 0 only entries whose word at 4 is nKind count.
    static int CountMatches(const LogShape& log, int nCodeAt, uint32_t dwMask,
                            std::initializer_list<uint32_t> codes, uint32_t& tNewest, int nKind = -1);
    // 1 when any entry's warning word at 20 shares a bit with dwMask.
    static int AnyWarning(const LogShape& errors, uint32_t dwMask);
    // The fatal errors by ascending code: counted entries have a code (low 16 bits of the word at 12)
    // of at most 0x6FFF that is neither 0 nor 0x2000 (and the kind nKind when it is not negative).
    void BuildFatalListFrom(const LogShape& errors, int nKind, std::span<const uint16_t> codes, int nFirstId,
                            int nSecondId);
    static std::wstring ErrorText(int nCode, std::span<const uint16_t> codes, int nFirstId, int nSecondId);
    // The illegal power-offs, newest first: a power-on while no orderly power-off came since the one
    // before, whose older neighbour is not itself a power-on, pairs that neighbour's time with its own.
    void BuildPowerOffListFrom(const LogShape& mainte, uint32_t dwOn, uint32_t dwOff, uint32_t dwArmedMask,
                               uint32_t dwDisarmedMask);
    // The three count tables' cells: "No.", name, count, [warning], last time without seconds.
    void AddCountRow(CLogString& t, int nRow, int nNameId, int nCount, uint32_t tNewest,
                     const wchar_t* pszWarning);
    void AddFatalRows(CLogString& t);
    void AddPowerOffRows(CLogString& t);
    void AddPeriodRows(CLogString& t, const LogShape& mainte, const LogShape& errors);
    static std::wstring RowNumber(int n) { return FormatNumber(n, false); }

    std::wstring m_strPrefix;
    std::vector<FatalError> m_FatalList;
    std::vector<PowerOff> m_PowerOffList;
    int32_t m_nTimeZone = 0;
    int32_t m_nDateOrder = 0;
    int32_t m_nSlots = 0;
    std::wstring m_strFirmware;
    bool m_bLoaded = false;
    bool m_bLoadResult = false;
};

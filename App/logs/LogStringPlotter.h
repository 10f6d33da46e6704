// Base of the family report-table plotters: reads the family's working copies once, remembers the
// outcome, and sets tables up from the family's constant rows of definitions. Plotters are created
// by the panels and pages and deleted through this base.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "logs/LogString.h"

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

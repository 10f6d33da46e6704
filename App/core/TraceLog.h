// The program's diagnostic memory: a boot text written line by line during start-up and a ring of
// fixed-size records that any thread adds to when an operation fails. Nothing reaches the disk until
// Save, which appends both to a text file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

// One ring entry, 96 bytes. The time is a local-time FILETIME (100 ns units since 1601-01-01,
// taken from the local calendar time as if it were universal time); a slot whose halves are both 0
// has never been written.
struct TraceRecord {
    uint32_t dwLowDateTime;
    uint32_t dwHighDateTime;
    char16_t szName[40];  // at most 39 characters plus terminator
    int32_t nValue1;      // by convention the source line or site number, or -1
    int32_t nValue2;      // by convention a result, error code or attempt number
};
static_assert(sizeof(TraceRecord) == 96, "TraceRecord is a 96-byte ring entry");

// Local calendar time with milliseconds, as the trace keeps it.
struct TraceTime {
    int nYear, nMonth, nDay, nHour, nMinute, nSecond, nMilliseconds;
};

class CTraceLog {
public:
    static constexpr int kBootChars = 2048;
    static constexpr int kNameChars = 39;

    CTraceLog() = default;
    virtual ~CTraceLog();
    CTraceLog(const CTraceLog&) = delete;
    CTraceLog& operator=(const CTraceLog&) = delete;

    // Allocates the ring once. FALSE (0) for a count that is not positive or when the ring cannot be
    // allocated; records added before a successful Init are lost.
    virtual int Init(int nCount);

    // Appends formatted text to the boot text (UI thread only). The format follows the wide printf of
    // the original platform: %s and %c take wide arguments, %S and %C narrow ones; %d, %x, %p and their
    // widths as usual. Text that does not fit is cut and the boot text is closed for good.
    virtual void BootLog(const wchar_t* pszFormat, ...);

    // Writes one record; safe from every thread, allocates nothing and does no I/O. A null name gives
    // an empty text; longer names are cut to 39 characters.
    virtual void Add(const char16_t* pszName, int nValue1, int nValue2);
    void Add(const wchar_t* pszName, int nValue1, int nValue2);
    void Add(const char* pszName, int nValue1, int nValue2);

    // Appends the boot text and the ring (oldest first) to the file, then clears the ring. Returns
    // true when the file was written; a failed save leaves the ring as it was (there is nowhere to
    // report it, so callers may ignore the result).
    virtual bool Save(const std::wstring& strPath);
    bool Save(const std::string& strPath);

    // Zeroes every record and rewinds the ring; the boot text stays.
    virtual void Clear();

    // Read access for the crash handler and for tests.
    int GetCapacity() const { return m_nCapacity; }
    int GetNext() const { return m_nNext; }
    int GetBootLength() const { return m_nBootLength; }
    const wchar_t* GetBootText() const { return m_szBoot; }
    const TraceRecord* GetRing() const { return m_pRing; }

    // The line Save writes for one record, "%04d/%02d/%2d %02d:%02d:%02d.%-3d,%s,%d,%d\n".
    static std::string FormatRecord(const TraceRecord& record);
    // Conversions between a local calendar time and the record's FILETIME halves.
    static void TimeToFileTime(const TraceTime& time, uint32_t& dwLow, uint32_t& dwHigh);
    static TraceTime FileTimeToTime(uint32_t dwLow, uint32_t dwHigh);

    // Where Add takes its time from; tests replace it to get fixed times. Must not allocate.
    using NowFunction = TraceTime (*)();
    static NowFunction SetNowFunction(NowFunction pfnNow);

private:
    // The text Save appends: the boot text, then the ring oldest first.
    std::string FormatSave() const;

    int m_nBootLength = 0;
    int m_nCapacity = 0;
    int m_nNext = 0;
    wchar_t m_szBoot[kBootChars] = {};
    TraceRecord* m_pRing = nullptr;
    std::mutex m_csRing;  // taking a position and filling it happen as one step
};

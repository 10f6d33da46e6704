#pragma once
// Calendar time in the two forms the program stores: broken-down local time and the 64-bit count of
// 100 ns intervals since 1601-01-01, split in two 32-bit halves. Both come from the clock in use.

#include <cstdint>

struct SYSTEMTIME {
    uint16_t wYear;
    uint16_t wMonth;      // 1..12
    uint16_t wDayOfWeek;  // 0 = Sunday
    uint16_t wDay;        // 1..31
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};

struct FILETIME {
    uint32_t dwLowDateTime;
    uint32_t dwHighDateTime;
};

// The local time now (time zone of the process).
void GetLocalTime(SYSTEMTIME& st);
// The UTC time now.
void GetSystemTime(SYSTEMTIME& st);
// Field-by-field conversion with no time-zone shift, as the Windows functions do. False for a date out of
// range (month 0 or 13, day 32, year before 1601 ...).
bool SystemTimeToFileTime(const SYSTEMTIME& st, FILETIME& ft);
bool FileTimeToSystemTime(const FILETIME& ft, SYSTEMTIME& st);
// Seconds since 1970-01-01 UTC from the clock in use.
int64_t GetUnixTime();

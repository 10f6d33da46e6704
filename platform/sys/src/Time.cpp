/*
 * Converts between clock milliseconds, SYSTEMTIME fields and FILETIME ticks of 100 ns since 1601.
 * The current-time functions read GetClock(), so they follow whichever clock it supplies. The
 * FILETIME conversions go through a day count, with DaysFromCivil and CivilFromDays as inverses
 * and kDaysFrom1601To1970 shifting between the two epochs.
 */
#include "platform/sys/Time.h"

#include <ctime>

#include "platform/sys/Clock.h"

namespace {

constexpr int64_t kDaysFrom1601To1970 = 134774;
constexpr int64_t kTicksPerMs = 10000;
constexpr int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count towards the previous year, which puts the leap day at the very
    // end of the year.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, so yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01, y is 1969, era 4, yoe 369 and doy 306,
    // so doe is 135080 and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing, so the last day of a leap year does not spill into
    // the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

void FromMs(int64_t ms, bool local, SYSTEMTIME& st) {
    int64_t sec = ms / 1000;
    int64_t rem = ms % 1000;
    // Division truncates towards zero, so -1 ms arrives as 0 s and -1 ms; this makes it -1 s and
    // 999 ms.
    if (rem < 0) {
        rem += 1000;
        --sec;
    }
    const time_t t = static_cast<time_t>(sec);
    struct tm tm {};
    if (local)
        localtime_r(&t, &tm);
    else
        gmtime_r(&t, &tm);
    st.wYear = static_cast<uint16_t>(tm.tm_year + 1900);
    st.wMonth = static_cast<uint16_t>(tm.tm_mon + 1);
    st.wDayOfWeek = static_cast<uint16_t>(tm.tm_wday);
    st.wDay = static_cast<uint16_t>(tm.tm_mday);
    st.wHour = static_cast<uint16_t>(tm.tm_hour);
    st.wMinute = static_cast<uint16_t>(tm.tm_min);
    st.wSecond = static_cast<uint16_t>(tm.tm_sec);
    st.wMilliseconds = static_cast<uint16_t>(rem);
}

}  // namespace

void GetLocalTime(SYSTEMTIME& st) { FromMs(GetClock().GetSystemTimeMs(), true, st); }

void GetSystemTime(SYSTEMTIME& st) { FromMs(GetClock().GetSystemTimeMs(), false, st); }

int64_t GetUnixTime() {
    const int64_t ms = GetClock().GetSystemTimeMs();
    // Rounds down before 1970 as well: -1 ms gives -1, not 0.
    return ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
}

bool SystemTimeToFileTime(const SYSTEMTIME& st, FILETIME& ft) {
    // The month is tested before DaysInMonth uses it. wDayOfWeek is ignored, and ft stays
    // untouched on failure.
    if (st.wYear < 1601 || st.wYear > 30827 || st.wMonth < 1 || st.wMonth > 12 || st.wDay < 1 ||
        st.wDay > DaysInMonth(st.wYear, st.wMonth) || st.wHour > 23 || st.wMinute > 59 || st.wSecond > 59 ||
        st.wMilliseconds > 999)
        return false;
    const int64_t days = DaysFromCivil(st.wYear, st.wMonth, st.wDay) + kDaysFrom1601To1970;
    const int64_t ms =
        days * kMsPerDay + ((st.wHour * 60 + st.wMinute) * 60 + st.wSecond) * 1000LL + st.wMilliseconds;
    const uint64_t ticks = static_cast<uint64_t>(ms) * kTicksPerMs;
    ft.dwLowDateTime = static_cast<uint32_t>(ticks);
    ft.dwHighDateTime = static_cast<uint32_t>(ticks >> 32);
    return true;
}

bool FileTimeToSystemTime(const FILETIME& ft, SYSTEMTIME& st) {
    const uint64_t ticks = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    // Values with the top bit set are refused, so the day and millisecond counts below are never
    // negative.
    if (ticks >= 0x8000000000000000ULL) return false;
    // Ticks below a whole millisecond are dropped.
    const int64_t ms = static_cast<int64_t>(ticks / kTicksPerMs);
    const int64_t days = ms / kMsPerDay;
    int64_t msOfDay = ms % kMsPerDay;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days - kDaysFrom1601To1970, y, m, d);
    st.wYear = static_cast<uint16_t>(y);
    st.wMonth = static_cast<uint16_t>(m);
    st.wDay = static_cast<uint16_t>(d);
    // Day 0 gives 1, Monday; 1970-01-01 is day 134774 and gives 134775 % 7 = 4, Thursday.
    st.wDayOfWeek = static_cast<uint16_t>((days + 1) % 7);  // 1601-01-01 was a Monday
    st.wMilliseconds = static_cast<uint16_t>(msOfDay % 1000);
    msOfDay /= 1000;
    st.wSecond = static_cast<uint16_t>(msOfDay % 60);
    msOfDay /= 60;
    st.wMinute = static_cast<uint16_t>(msOfDay % 60);
    st.wHour = static_cast<uint16_t>(msOfDay / 60);
    return true;
}

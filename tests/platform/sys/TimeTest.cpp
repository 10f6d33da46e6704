/*
 * Checks the conversion between calendar fields and 100-nanosecond ticks since 1601 in both
 * directions, and that impossible dates are refused.
 */
#include <gtest/gtest.h>

#include "platform/sys/Time.h"

namespace {

uint64_t Ticks(const FILETIME& ft) {
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
    return (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

}  // namespace

// The fields run year, month, day of week, day, so the second case is Sunday, 4 January 1970:
// 116444736000000000 ticks for 1 January plus 3 days of 864000000000.
TEST(SysTime, FileTimeOfKnownDatesAndBack) {
    struct Case {
        SYSTEMTIME st;
        uint64_t ticks;
    } cases[] = {
        {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 0, 4, 0, 0, 0, 0}, 116447328000000000ULL},
        {{2026, 3, 3, 4, 5, 6, 7, 89}, 134170743670890000ULL},
        {{2000, 2, 2, 29, 23, 59, 59, 999}, 125963423999990000ULL},
    };
    for (const auto& c : cases) {
        FILETIME ft{};
        ASSERT_TRUE(SystemTimeToFileTime(c.st, ft)) << c.st.wYear;
        EXPECT_EQ(Ticks(ft), c.ticks) << c.st.wYear;
        SYSTEMTIME back{};
        ASSERT_TRUE(FileTimeToSystemTime(ft, back));
        EXPECT_EQ(back.wYear, c.st.wYear);
        EXPECT_EQ(back.wMonth, c.st.wMonth);
        EXPECT_EQ(back.wDay, c.st.wDay);
        // Ticks carry no weekday, so this one has to be computed from the date.
        EXPECT_EQ(back.wDayOfWeek, c.st.wDayOfWeek) << c.st.wYear;
        EXPECT_EQ(back.wHour, c.st.wHour);
        EXPECT_EQ(back.wMinute, c.st.wMinute);
        EXPECT_EQ(back.wSecond, c.st.wSecond);
        EXPECT_EQ(back.wMilliseconds, c.st.wMilliseconds);
    }
}

// 2026 is no leap year, and 1600 lies before tick zero.
TEST(SysTime, DatesOutOfRangeAreRefused) {
    const SYSTEMTIME bad[] = {
        {2026, 0, 0, 1, 0, 0, 0, 0},   {2026, 13, 0, 1, 0, 0, 0, 0}, {2026, 2, 0, 29, 0, 0, 0, 0},
        {2026, 4, 0, 31, 0, 0, 0, 0},  {2026, 1, 0, 1, 24, 0, 0, 0}, {2026, 1, 0, 1, 0, 0, 0, 1000},
        {1600, 12, 0, 31, 0, 0, 0, 0},
    };
    for (const auto& st : bad) {
        FILETIME ft{};
        EXPECT_FALSE(SystemTimeToFileTime(st, ft)) << st.wYear << "-" << st.wMonth << "-" << st.wDay;
    }
}

/*
 * Collects diagnostics in memory and turns them into text on request. Add stamps a record with the
 * time from g_pfnNow, packs it as FILETIME halves and overwrites the oldest slot once the ring is
 * full; BootLog fills a separate fixed buffer. Save formats both, appends them to the file and
 * clears the ring only after the write and flush succeeded. Init has to come before the first Add,
 * and m_csRing guards the ring in Init, Add and Clear.
 */
#include "core/TraceLog.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <cwchar>
#include <filesystem>
#include <new>

#include "platform/sys/CodePage.h"
#include "platform/sys/DenyWriteFile.h"

namespace {

// Seconds between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochDelta = 11644473600LL;

TraceTime LocalNow() {
    using namespace std::chrono;
    // Seconds and milliseconds come from one clock reading, so they belong to the same instant.
    const auto now = system_clock::now();
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&secs, &tm);
    return TraceTime{tm.tm_year + 1900,          tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                     static_cast<int>(ms % 1000)};
}

// Add calls this without a null test; SetNowFunction keeps it non-null.
CTraceLog::NowFunction g_pfnNow = &LocalNow;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day last, so January and February belong
    // to the year before. 1970-01-01 becomes year 1969, day 306: era 4, day 135080 of the era, and
    // 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 gives year 1969, day 306 and month index 10 counted from
// March, which is January, so the year goes up to 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// The file is ANSI text; on this platform the system code page is UTF-8. Pairs of UTF-16 surrogates
// join into one character; what is not a character (a lone surrogate) becomes U+FFFD.
std::string Utf16ToUtf8(const char16_t* s) {
    std::wstring wide;
    for (; *s; ++s) {
        char32_t c = *s;
        // Reading s[1] stays inside the text, as it is at worst the terminator. The pair D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && s[1] >= 0xDC00 && s[1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[1] - 0xDC00);
            ++s;
        }
        wide += static_cast<wchar_t>(c);
    }
    return ToUtf8(wide);
}

std::string WideToUtf8(const wchar_t* s, int n) {
    // Stops at a null or after n characters, so a buffer without a terminator is not read past its
    // end.
    int len = 0;
    while (len < n && s[len]) ++len;
    return ToUtf8(std::wstring_view(s, static_cast<size_t>(len)));
}

// The Windows wide printf reads %s and %c as wide and %S and %C as narrow; glibc wants %ls/%lc and
// %s/%c. Rewrites the conversions so callers keep writing the formats in their Windows form.
std::wstring TranslateFormat(const wchar_t* f) {
    std::wstring out;
    for (; *f; ++f) {
        out += *f;
        if (*f != L'%') continue;
        ++f;
        if (*f == L'%') {
            out += L'%';
            continue;
        }
        // flags, width, precision, length
        while (*f && std::wcschr(L"-+ #0123456789.*hlLqjzt", *f)) out += *f++;
        // A format that ends inside a conversion stops here; the loop's own step would otherwise
        // move past the terminator.
        if (!*f) break;
        // The flags and width are already copied, so only the letter changes: %-8s becomes %-8ls
        // and %S becomes %s.
        switch (*f) {
            case L's':
                out += L"ls";
                break;
            case L'c':
                out += L"lc";
                break;
            case L'S':
                out += L's';
                break;
            case L'C':
                out += L'c';
                break;
            default:
                out += *f;
                break;
        }
    }
    return out;
}

// Copies code units without decoding them. At most 39 are taken and the rest is zeroed, so the
// name is terminated and keeps nothing of the record that was in the slot before.
template <typename Char>
void CopyName(char16_t (&dst)[40], const Char* src) {
    int i = 0;
    if (src) {
        for (; i < CTraceLog::kNameChars && src[i]; ++i) dst[i] = static_cast<char16_t>(src[i]);
    }
    for (; i < 40; ++i) dst[i] = 0;
}

}  // namespace

CTraceLog::~CTraceLog() { delete[] m_pRing; }

int CTraceLog::Init(int nCount) {
    if (nCount <= 0) return 0;
    // Allocated before the old ring is freed, so a failed allocation leaves the log working as
    // before.
    TraceRecord* pRing = new (std::nothrow) TraceRecord[static_cast<size_t>(nCount)];
    if (!pRing) return 0;
    {
        std::lock_guard<std::mutex> lock(m_csRing);
        delete[] m_pRing;
        m_pRing = pRing;
        m_nCapacity = nCount;
    }
    // Runs after the lock is released because Clear takes the same mutex, which is not recursive.
    // It also zeroes the new records, which new left uninitialized.
    Clear();
    return 1;
}

void CTraceLog::BootLog(const wchar_t* pszFormat, ...) {
    // A length of kBootChars marks a closed boot text and fails this test.
    if (!pszFormat || m_nBootLength < 0 || m_nBootLength > kBootChars - 1) return;
    const std::wstring format = TranslateFormat(pszFormat);
    const size_t room = static_cast<size_t>(kBootChars - 1 - m_nBootLength);
    wchar_t* dst = m_szBoot + m_nBootLength;
    va_list args;
    va_start(args, pszFormat);
    // glibc's vswprintf returns -1 when the text had to be cut (and for a format it cannot use):
    // keep what was written and close the boot text for good.
    const int n = std::vswprintf(dst, room + 1, format.c_str(), args);
    va_end(args);
    if (n >= 0) {
        // n does not count the terminator, so the next call writes over it and the texts join.
        m_nBootLength += n;
        return;
    }
    m_szBoot[kBootChars - 1] = 0;
    m_nBootLength = kBootChars;
}

void CTraceLog::Add(const char16_t* pszName, int nValue1, int nValue2) {
    // Taken before the lock to hold that briefly; two threads may therefore store their records
    // slightly out of time order.
    const TraceTime now = g_pfnNow();
    std::lock_guard<std::mutex> lock(m_csRing);
    if (!m_pRing || m_nCapacity <= 0) return;
    TraceRecord& r = m_pRing[m_nNext];
    TimeToFileTime(now, r.dwLowDateTime, r.dwHighDateTime);
    CopyName(r.szName, pszName);
    r.nValue1 = nValue1;
    r.nValue2 = nValue2;
    // m_nNext is the slot to fill next and, in a full ring, the oldest record. With a capacity of
    // 4 it goes from 3 back to 0.
    m_nNext = (m_nNext + 1) % m_nCapacity;
}

void CTraceLog::Add(const wchar_t* pszName, int nValue1, int nValue2) {
    char16_t name[40];
    CopyName(name, pszName);
    Add(name, nValue1, nValue2);
}

void CTraceLog::Add(const char* pszName, int nValue1, int nValue2) {
    char16_t name[40];
    // The unsigned cast keeps byte 0xE9 as 0x00E9; a signed char would turn into 0xFFE9.
    CopyName(name, reinterpret_cast<const unsigned char*>(pszName));
    Add(name, nValue1, nValue2);
}

bool CTraceLog::Save(const std::wstring& strPath) {
    return Save(WideToUtf8(strPath.c_str(), static_cast<int>(strPath.size())));
}

bool CTraceLog::Save(const std::string& strPath) {
    // Appended, other writers denied while it is written; any failure leaves the ring as it was.
    CDenyWriteFile file;
    if (!file.Open(std::filesystem::path(strPath), CDenyWriteFile::Mode::OpenAlways) || !file.SeekToEnd())
        return false;
    const std::string text = FormatSave();
    const bool ok = file.Write(text.data(), text.size()) && file.Flush();
    file.Close();
    if (!ok) return false;
    Clear();
    return true;
}

std::string CTraceLog::FormatSave() const {
    std::string text = "*** Boot Log ***\n";
    if (m_nBootLength >= 1 && m_nBootLength <= kBootChars) text += WideToUtf8(m_szBoot, kBootChars);
    text += "\n*** Normal Log ***\n";
    if (m_pRing) {
        for (int i = 0; i < m_nCapacity; ++i) {
            // Starts at the oldest slot: with a capacity of 4 and m_nNext 2 the order is 2, 3, 0,
            // 1. In a ring not yet full, the slots from m_nNext on are still zero and are skipped.
            const TraceRecord& r = m_pRing[(m_nNext + i) % m_nCapacity];
            if (r.dwLowDateTime == 0 || r.dwHighDateTime == 0) continue;
            text += FormatRecord(r);
        }
    } else {
        text += "TraceLog not initialized.\n";
    }
    return text;
}

void CTraceLog::Clear() {
    std::lock_guard<std::mutex> lock(m_csRing);
    if (m_pRing) {
        for (int i = 0; i < m_nCapacity; ++i) m_pRing[i] = TraceRecord{};
    }
    m_nNext = 0;
}

std::string CTraceLog::FormatRecord(const TraceRecord& record) {
    const TraceTime t = FileTimeToTime(record.dwLowDateTime, record.dwHighDateTime);
    char16_t name[40];
    // Copied through the bounded helper so that a name without a terminator cannot run on into the
    // values.
    CopyName(name, record.szName);
    const std::string strName = Utf16ToUtf8(name);
    char head[64];
    std::snprintf(head, sizeof head, "%04d/%02d/%2d %02d:%02d:%02d.%-3d,", t.nYear, t.nMonth, t.nDay, t.nHour,
                  t.nMinute, t.nSecond, t.nMilliseconds);
    char tail[32];
    std::snprintf(tail, sizeof tail, ",%d,%d\n", record.nValue1, record.nValue2);
    return head + strName + tail;
}

void CTraceLog::TimeToFileTime(const TraceTime& t, uint32_t& dwLow, uint32_t& dwHigh) {
    const int64_t days =
        DaysFromCivil(t.nYear, static_cast<unsigned>(t.nMonth), static_cast<unsigned>(t.nDay));
    const int64_t secs = days * 86400 + t.nHour * 3600 + t.nMinute * 60 + t.nSecond + kEpochDelta;
    const uint64_t ticks =
        static_cast<uint64_t>(secs) * 10000000ULL + static_cast<uint64_t>(t.nMilliseconds) * 10000ULL;
    dwLow = static_cast<uint32_t>(ticks);
    dwHigh = static_cast<uint32_t>(ticks >> 32);
}

TraceTime CTraceLog::FileTimeToTime(uint32_t dwLow, uint32_t dwHigh) {
    const uint64_t ticks = (static_cast<uint64_t>(dwHigh) << 32) | dwLow;
    const int64_t secs = static_cast<int64_t>(ticks / 10000000ULL) - kEpochDelta;
    const int ms = static_cast<int>((ticks / 10000ULL) % 1000ULL);
    int64_t days = secs / 86400;
    int64_t rest = secs % 86400;
    // Division truncates toward zero, so times before 1970 need a correction: -1 second gives day
    // 0 and rest -1, then day -1 and rest 86399, which is 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    TraceTime t{};
    CivilFromDays(days, t.nYear, t.nMonth, t.nDay);
    t.nHour = static_cast<int>(rest / 3600);
    t.nMinute = static_cast<int>(rest % 3600 / 60);
    t.nSecond = static_cast<int>(rest % 60);
    t.nMilliseconds = ms;
    return t;
}

CTraceLog::NowFunction CTraceLog::SetNowFunction(NowFunction pfnNow) {
    NowFunction old = g_pfnNow;
    // Null brings back the real clock, and the returned function lets a caller restore the
    // previous one.
    g_pfnNow = pfnNow ? pfnNow : &LocalNow;
    return old;
}

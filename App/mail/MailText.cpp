// Base64, line wrapping and the RFC 5322 date.
#include "mail/MailText.h"

#include <cstdio>
#include <ctime>

// Turns text and times into the forms mail needs, using only the arguments and constant tables.
// The standard Base64 encoder does the bit work; the URL-safe variant rewrites its output, and the
// string overloads forward to the pointer ones.
std::string Base64Encode(const uint8_t* pData, size_t nLen) {
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((nLen + 2) / 3 * 4);
    for (size_t i = 0; i < nLen; i += 3) {
        // Three bytes fill 24 bits, read back as four 6-bit indexes; missing bytes count as zero
        // and their places become '='. "Hi" gives 0x486900, indexes 18, 6 and 36, so "SGk=".
        uint32_t v = static_cast<uint32_t>(pData[i]) << 16;
        if (i + 1 < nLen) v |= static_cast<uint32_t>(pData[i + 1]) << 8;
        if (i + 2 < nLen) v |= pData[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < nLen ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < nLen ? kAlphabet[v & 63] : '=';
    }
    return out;
}

std::string Base64Encode(const std::string& strData) {
    return Base64Encode(reinterpret_cast<const uint8_t*>(strData.data()), strData.size());
}

std::string Base64UrlEncode(const uint8_t* pData, size_t nLen) {
    std::string s = Base64Encode(pData, nLen);
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        // Padding is dropped, so the output length need not be a multiple of four.
        if (c == '=') continue;
        out += c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return out;
}

std::string Base64UrlEncode(const std::string& strData) {
    return Base64UrlEncode(reinterpret_cast<const uint8_t*>(strData.data()), strData.size());
}

// nWidth must be above zero, since it is the loop's step. Ten characters at width 4 give pieces of
// 4, 4 and 2, with no break after the last.
std::string WrapLines(const std::string& strLine, size_t nWidth) {
    std::string out;
    for (size_t i = 0; i < strLine.size(); i += nWidth) {
        if (i) out += "\r\n";
        out += strLine.substr(i, nWidth);
    }
    return out;
}

std::string FormatMailDate(int64_t nUtcMs) {
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const time_t t = static_cast<time_t>(nUtcMs / 1000);
    tm utc{};
    // A time that cannot be converted gives an empty string; 0 gives "Thu, 01 Jan 1970 00:00:00
    // +0000".
    if (!gmtime_r(&t, &utc)) return std::string();
    char buf[128];
    // Names spelled here, not by the locale: the header is English whatever the user's language.
    const int n = std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday],
                                utc.tm_mday, kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                                utc.tm_sec);
    return n > 0 && n < 128 ? std::string(buf) : std::string();
}

// A lone CR or LF counts, not just the pair.
bool HasLineBreak(const std::string& strText) { return strText.find_first_of("\r\n") != std::string::npos; }

// The maintenance area's value texts.
#include "pages/PageText.h"

#include <cstdio>

#include "platform/res/Resources.h"
#include "res/named_ids.h"

namespace pagetext {

// Turns raw printer numbers into the texts of the maintenance pages, without keeping state between
// calls. Rounding differs by quantity: distances round to the nearest unit, ink and dot counts
// truncate. FormatInt falls back to a plain "%d" when the resource text has no matching
// conversion.
std::string FormatInt(unsigned nStringId, int nValue) {
    const std::string fmt =
        res::Resources::LoadFormatString(static_cast<int>(nStringId), "%d").value_or("%d");
    char buf[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buf, sizeof buf, fmt.c_str(), nValue);
#pragma GCC diagnostic pop
    return buf;
}

// Widening to 64 bits keeps the added 500 from wrapping near the top of the range. In feet, 125000
// mm is 4921.75 after the first half, then 410.6, cut to 410.
int PrintDistanceValue(uint32_t nMillimetres, bool bMetric) {
    if (bMetric) return static_cast<int>((static_cast<uint64_t>(nMillimetres) + 500u) / 1000u);
    const double inches = nMillimetres * 0.03937 + 0.5;
    return static_cast<int>(inches / 12.0 + 0.5);
}

std::string PrintDistance(uint32_t nMillimetres, bool bMetric) {
    // a number and its unit stand apart: "410 ft", "3 m"
    return std::to_string(PrintDistanceValue(nMillimetres, bMetric)) + " " +
           res::Resources::LoadString(bMetric ? IDS_M : IDS_FT);
}

// Rounds the remainder alone: 2500 gives 2 + 1000 / 1000 = 3.
int PrintDistanceMetresZW(uint32_t n) { return static_cast<int>(n / 1000u + (n % 1000u + 500u) / 1000u); }

// The casts come before the shifts, since a promoted 16-bit word is too narrow for a shift by 32.
uint64_t DotCount(uint16_t wHigh, uint16_t wMid, uint16_t wLow) {
    return (static_cast<uint64_t>(wHigh) << 32) | (static_cast<uint64_t>(wMid) << 16) | wLow;
}

// nDivisor must not be 0. Both orders truncate alike: 7999999 by 2 gives 3 either way.
std::string DotsText(uint64_t nDots, uint64_t nDivisor, bool bDivideFirst) {
    const uint64_t v = bDivideFirst ? (nDots / nDivisor) / 1000000u : (nDots / 1000000u) / nDivisor;
    return std::to_string(static_cast<int>(v)) + " [Mdot]";
}

std::string HeadType(uint16_t wType) {
    if (wType > 25) return "?";
    return std::string(1, static_cast<char>('A' + wType));
}

// Whole tenths, cut off: 1299 gives 12, shown as "1.2 [L]".
std::string InkLitres(int32_t nMillilitres) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f [L]", static_cast<double>(nMillilitres / 100) / 10.0);
    return buf;
}

std::string Tenths(int nTenths, const std::string& strUnit) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", nTenths * 0.1);
    return buf + strUnit;
}

}  // namespace pagetext

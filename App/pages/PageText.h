// Small pure formatters of the maintenance area's pages: the texts the pages show for printer
// values, kept apart so they are tested as tables.
#pragma once

#include <cstdint>
#include <string>

namespace pagetext {

// A string of the resources with one "%d" filled in (the text is used only when its conversions
// are exactly that one).
std::string FormatInt(unsigned nStringId, int nValue);

// A print distance in whole metres (metric, halves up) or feet, with its unit string.
int PrintDistanceValue(uint32_t nMillimetres, bool bMetric);
std::string PrintDistance(uint32_t nMillimetres, bool bMetric);
// The ZW page's metres, computed without an intermediate sum that could overflow.
int PrintDistanceMetresZW(uint32_t nMillimetres);
// A 48-bit dot count from its three words, in millions of dots after the family's divisor.
uint64_t DotCount(uint16_t wHigh, uint16_t wMid, uint16_t wLow);
std::string DotsText(uint64_t nDots, uint64_t nDivisor, bool bDivideFirst);
// The head type letter: 0..25 are A..Z, anything above "?".
std::string HeadType(uint16_t wType);
// The available ink amount in litres with one decimal.
std::string InkLitres(int32_t nMillilitres);
// One decimal of a value in tenths, with an optional unit.
std::string Tenths(int nTenths, const std::string& strUnit = "");

}  // namespace pagetext

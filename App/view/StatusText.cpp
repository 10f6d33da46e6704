/*
 * Turns raw status values into display text, level steps and picture ids. Nothing is stored
 * between calls, so order does not matter, but a number function and its unit function need the
 * same flag or they disagree. Temperatures are brought to ninths of a degree Celsius: dividing by
 * 9 gives Celsius, dividing by 5 and adding 32 gives Fahrenheit.
 */
#include "view/StatusText.h"

#include <cstring>

#include "core/FormatText.h"
#include "platform/sys/CodePage.h"
#include "res/named_ids.h"

namespace statustext {

int LampState(int nValue) {
    if (nValue == 2) return 1;
    if (nValue == 1) return 2;
    return 0;
}

std::string RoomTemperature(int32_t nRaw, bool bCelsius) {
    // A raw 2250 is 225 ninths: 25 °C, or 45 + 32 + 0.5 cut to 77 °F.
    float v = static_cast<float>(nRaw) / 10.0f;
    // The literals are split before C and F because both are hex digits and would otherwise extend
    // the \xB0 escape.
    if (bCelsius)
        return FormatCut(64,
                         "%c%d \xC2\xB0"
                         "C",
                         ' ', static_cast<int>(v / 9));
    return FormatCut(64,
                     "%c%d \xC2\xB0"
                     "F",
                     ' ', static_cast<int>(v / 5 + 32 + 0.5));
}

int RoomTemperaturePointer(int32_t nRaw) {
    float v = static_cast<float>(nRaw) / 10.0f;
    return static_cast<int>(v) / 9;
}

std::string HeaterSetTemperature(uint16_t nNinths, bool bCelsius) {
    // Tested before the unit, so zero never prints as 0 or 32 degrees.
    if (nNinths == 0) return "OFF";
    if (bCelsius)
        return FormatCut(64,
                         "%c%d \xC2\xB0"
                         "C",
                         ' ', static_cast<int>(nNinths / 9.0));
    return FormatCut(64,
                     "%c%d \xC2\xB0"
                     "F",
                     ' ', static_cast<int>(nNinths / 5.0 + 32 + 0.5));
}

// Integer division drops the fraction in both units: 229 gives 25 °C and 77 °F, where
// HeaterSetTemperature rounds to 78 °F.
std::string HeaterTemperature(int16_t nNinths, bool bHeating, bool bCelsius) {
    char sign = bHeating ? '+' : ' ';
    if (bCelsius)
        return FormatCut(64,
                         "%c%d \xC2\xB0"
                         "C",
                         sign, nNinths / 9);
    return FormatCut(64,
                     "%c%d \xC2\xB0"
                     "F",
                     sign, nNinths / 5 + 32);
}

std::string MediaWidth(uint32_t nMillimetres, bool bMillimetres) {
    if (bMillimetres) return FormatCut(64, "%d", static_cast<int>(nMillimetres));
    return FormatCut(64, "%d", static_cast<int>(nMillimetres * 0.03937 + 0.5));
}

std::string MediaWidthUnit(bool bMillimetres) { return bMillimetres ? "mm" : "inch"; }

std::string RemainingLength(uint32_t nLength, bool bMillimetres) {
    // Must precede the arithmetic, or the marker would print as 4294967 m.
    if (nLength == 0xFFFFFFFFu) return "***";
    // Floating-point division: a whole-number division would cut 1500 mm to 1 m before rounding.
    if (bMillimetres) return FormatCut(64, "%d", static_cast<int>(nLength / 1000.0 + 0.5));
    // Inches, with the fraction kept for the division by 12: 3000 mm gives 118.61, then 10 ft.
    float f = static_cast<float>(nLength * 0.03937 + 0.5);
    return FormatCut(64, "%d", static_cast<int>(f / 12 + 0.5));
}

std::string RemainingLengthUnit(bool bMillimetres) { return bMillimetres ? "m" : "ft"; }

std::string RemainingLengthZW(uint32_t nLength, bool bMillimetres, bool bHidden) {
    if (nLength == 0xFFFFFFFFu || bHidden) return "***";
    // In floating point, so 12345 mm reads 12.3 m and not 12.0.
    int x = bMillimetres ? static_cast<int>(nLength / 1000.0 * 10 + 0.5)
                         : static_cast<int>(nLength / 304.8 * 10 + 0.5);
    // x counts tenths: 3048 mm is 100 in feet, printed as 10.0.
    return FormatCut(64, "%d.%d", x / 10, x % 10);
}

std::string MediaName(const uint8_t* pName) {
    // The bound is tested first, so a full six-byte name needs no terminator and pName[6] is never
    // read.
    size_t n = 0;
    while (n < 6 && pName[n]) ++n;
    // The system code page is UTF-8 here; bytes that are not valid in it show as replacement marks.
    std::string ansi(reinterpret_cast<const char*>(pName), n);
    return ToUtf8(FromUtf8(ansi));
}

std::string MediaNameZW(int nSlotByte, const uint8_t* pName) {
    return FormatCut(64, "%02d : ", nSlotByte + 1) + MediaName(pName);
}

std::string InkLevel(int nLevel) {
    if (nLevel == -1) return "Low";
    return FormatCut(64, "%d", nLevel);
}

int WasteInkLevel(uint8_t nValue) {
    // Highest step first, so the first match rounds down: 80 gives 75, 24 gives 0.
    if (nValue >= 100) return 100;
    if (nValue >= 75) return 75;
    if (nValue >= 50) return 50;
    if (nValue >= 25) return 25;
    return 0;
}

int WasteInkPicture(uint8_t nValue) {
    // Same limits as the top two steps of WasteInkLevel; keep them in line.
    if (nValue >= 100) return IDB_ZW_BOTTLE_FULL;
    if (nValue >= 75) return IDB_ZW_BOTTLE_NEAR;
    return IDB_ZW_BOTTLE;
}

}  // namespace statustext

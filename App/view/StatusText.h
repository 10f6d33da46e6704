// The number formats of the status displays, shared by the three families. Pure functions of the
// record's raw values and the unit flags of the poll's CUsbIf value, so every rule can be checked
// on its own.
#pragma once

#include <cstdint>
#include <string>

namespace statustext {

// Lamp state from a record byte: 2 on (1), 1 blinking (2), anything else off (0).
int LampState(int nValue);

// Room temperature from the signed 32-bit field (tenths of ninths of a degree Celsius).
std::string RoomTemperature(int32_t nRaw, bool bCelsius);
// Whole degrees Celsius for the thermometer pointers, in both units (cut toward zero).
int RoomTemperaturePointer(int32_t nRaw);
// Heater set temperature in ninths of a degree Celsius; 0 is "OFF".
std::string HeaterSetTemperature(uint16_t nNinths, bool bCelsius);
// Heater temperature with "+" when the heater is on, a blank otherwise.
std::string HeaterTemperature(int16_t nNinths, bool bHeating, bool bCelsius);

// Media width (number and unit) from the unsigned 32-bit field in millimetres.
std::string MediaWidth(uint32_t nMillimetres, bool bMillimetres);
std::string MediaWidthUnit(bool bMillimetres);
// Remaining length of the GLN and XQ displays (0xFFFFFFFF shows "***").
std::string RemainingLength(uint32_t nLength, bool bMillimetres);
std::string RemainingLengthUnit(bool bMillimetres);
// Remaining length of the ZW display with one decimal (metres or feet); bHidden shows "***".
std::string RemainingLengthZW(uint32_t nLength, bool bMillimetres, bool bHidden);

// The first 6 bytes of a name field, cut at the first zero byte, as UTF-8 from the system code page.
std::string MediaName(const uint8_t* pName);
// "%02d : %s" with the slot number (byte + 1) and the name, for the ZW display.
std::string MediaNameZW(int nSlotByte, const uint8_t* pName);

// Ink level text: -1 is "Low".
std::string InkLevel(int nLevel);

// ZW waste-ink bottle: level step 0/25/50/75/100 and its picture.
int WasteInkLevel(uint8_t nValue);
int WasteInkPicture(uint8_t nValue);

}  // namespace statustext

// The unit conversions of the service pages: printer temperatures in ninths of a degree Celsius
// (0 = no value) and remaining media lengths in millimetres (-1 = none).
#pragma once

#include <string>

namespace service {

// The value shown: v / 9 in Celsius, v / 5 + 32 + 0.5 in Fahrenheit, truncated; 0 stays 0.
int ToDisplayTemperature(int nPrinter, bool bCelsius);
// The value stored: d x 9 in Celsius, d x 5 - 160 in Fahrenheit; 0 and below-zero results give 0.
int ToPrinterTemperature(int nShown, bool bCelsius);
// The remaining length: "***" for -1, other negatives unconverted, metres or feet rounded.
std::string RestLengthText(int nMillimetres, bool bMetric);
// The same with one decimal: metres (mm / 1000) or feet (mm / 304.8), rounded to a tenth.
std::string RestLengthTenthsText(int nMillimetres, bool bMetric);

}  // namespace service

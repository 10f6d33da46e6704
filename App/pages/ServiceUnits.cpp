// The service pages' unit conversions.
#include "pages/ServiceUnits.h"

#include <cstdio>

namespace service {

// Converts temperatures and remaining lengths between the printer's units and those a page shows,
// without any shared state; a temperature of 0 skips the arithmetic both ways, so it never turns
// into 32 degrees Fahrenheit.
int ToDisplayTemperature(int nPrinter, bool bCelsius) {
    if (nPrinter == 0) return 0;
    return bCelsius ? nPrinter / 9 : static_cast<int>(nPrinter / 5.0 + 32.0 + 0.5);
}

// 77 in Fahrenheit gives 385 - 160 = 225, which ToDisplayTemperature turns back into 77.
int ToPrinterTemperature(int nShown, bool bCelsius) {
    if (nShown == 0) return 0;
    const int v = bCelsius ? nShown * 9 : nShown * 5 - 160;
    return v < 0 ? 0 : v;
}

std::string RestLengthText(int nMillimetres, bool bMetric) {
    if (nMillimetres == -1) return "***";
    if (nMillimetres < 0) return std::to_string(nMillimetres);
    const double mm = nMillimetres;
    // 1500 mm shows as 2 metres or 5 feet.
    const int shown =
        bMetric ? static_cast<int>(mm / 1000.0 + 0.5) : static_cast<int>((mm * 0.03937 + 0.5) / 12.0 + 0.5);
    return std::to_string(shown);
}

std::string RestLengthTenthsText(int nMillimetres, bool bMetric) {
    if (nMillimetres == -1) return "***";
    if (nMillimetres < 0) return std::to_string(nMillimetres);
    const double shown = bMetric ? nMillimetres / 1000.0 : nMillimetres / 304.8;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", shown);
    return text;
}

}  // namespace service

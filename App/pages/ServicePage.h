// What the service pages (media, heater, mechanical and actuator) share on top of CPage: their
// boxes with the page caption as title, the refused-request box with its code, the Set-button face
// and the rule that a Set needs values read from the printer first.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/MessageBox.h"
#include "view/Page.h"

class CBmpButton;
class CUsbIf;

class CServicePage : public CPage {
public:
    const std::string& GetCaption() const { return m_strCaption; }

    // One box with the page caption, skipped while another box of the program is open.
    int ShowPageBox(int nStringId, UINT nType = MB_OK | MB_ICONERROR);
    // A refused maintenance request, special print or print: the string and the code (16 bits).
    void ShowMainteError(uint32_t nCode);
    void ShowSpecialPrintError(uint32_t nCode);
    // A read whose result is not 0: traced, then nFailId for -1 or the general "corrected" box.
    static constexpr int kCorrected = 16025;
    void ReportRead(int nResult, const char* pszTrace, int nFailId);
    // The face of the Set button follows IsModified (changed / unchanged, pressed).
    void UpdateSetFace(CBmpButton& btnSet);
    // A Set over values never read would send defaults or zeros over the printer's own: refused,
    // traced and told.
    bool CanSet(bool bRead, const char* pszTrace);

    // The printer conversions of every service page (ninths of a degree Celsius, 0 = no value).
    static int ToDisplayTemperature(int nPrinter, bool bCelsius);
    static int ToPrinterTemperature(int nShown, bool bCelsius);
    static bool Celsius();

protected:
    // The caption, from the page's tab label.
    void LoadCaption(int nStringId);
    void ShowCodeError(int nStringId, uint32_t nCode);

    std::string m_strCaption;
    int m_nSetFace = 17033;
};

// Base of the mechanical adjustment pages: the family's revise-parameter record read on every show,
// shown in spins (eighths shown as whole steps, hundredths of a millimetre with one decimal) and
// sent whole by Set. A Set starts from a cleared record and fills the fields the page handles (those
// it does not show in the current view as last read); measurements, counters and flags the printer
// owns go out as 0.
#pragma once

#include "pages/Page.h"

class CPageMecha : public CPage {
public:
    // Eighths shown as whole steps, truncated toward zero, and written back x 8.
    static int EighthsToShown(int nPrinter) { return nPrinter / 8; }
    // Hundredths of a millimetre shown as tenths (rounded half away from zero), written back x 10.
    static int HundredthsToTenths(int nPrinter) {
        return nPrinter >= 0 ? (nPrinter + 5) / 10 : -((-nPrinter + 5) / 10);
    }

protected:
    // A pattern print or adjustment request of a button: accepted locks operations, refused is told.
    bool SendSpecialPrint(const char* pszTrace, uint16_t wKind, uint8_t nParameter);
    bool SendMainte(const char* pszTrace, uint16_t wCode);
    virtual bool ExecMainte(uint16_t wCode) = 0;
    virtual bool ExecSpecial(uint16_t wKind, uint8_t nParameter) = 0;
    // The bitmap guidance over pages first .. last.
    void ShowGuidance(int nFirst, int nLast);
};

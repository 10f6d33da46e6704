// The three heater rows of a simple panel (check box, edit, spin and unit of the after, print and
// pre heaters): filled from the status record, read into the heater record, compared with the
// record read. The panel owns the controls; the rows only refer to them.
#pragma once

#include <cstdint>

#include "controls/IntegerEditAllowInvalidVal.h"
#include "controls/IntegerSpinAllowInvalidVal.h"
#include "controls/MyCheck.h"
#include "controls/MyStatic.h"
#include "core/UsbIf.h"
#include "records/InfoData.h"

class CPanelSimple;

namespace simple {

class HeaterRows {
public:
    HeaterRows(CMyCheck (&chk)[3], CIntegerEditAllowInvalidVal (&edit)[3],
               CIntegerSpinAllowInvalidVal (&spin)[3], CMyStatic (&unit)[3]);

    // The unit texts; with bLimitEdit also the edits' length, two digits for Celsius, three else.
    void ShowUnits(bool bCelsius, bool bLimitEdit);
    // Each row checked, enabled and positioned after its set-point in the status record. With
    // bZeroWhenOff an off heater shows 0; else its zero is converted like any set-point.
    void Fill(const CInfoData& current, const int (&setPoints)[3], bool bCelsius, bool bZeroWhenOff);
    // The valid bits (at 0) and the printer set-points of the checked rows. A checked row with 0
    // is left alone with bSkipZero, else written as 0; either way its bit stays clear.
    void Read(CInfoData& image, CPanelSimple& panel, const CUsbIf& usb, bool bSkipZero);
    // The XQ and ZW record: cleared, the rows (a zero set-point left out), 0x04 at 18 and the
    // preheat mode (1 always, 0 while printing) at 21.
    void ReadWithMode(CInfoData& image, CPanelSimple& panel, bool bPreheatAlways);
    // The edit and spin follow the check box.
    void OnCheck(int nHeater);
    // The valid bits or a set-point differ; with bWithMode also the preheat mode byte.
    static bool Differs(const CInfoData& a, const CInfoData& b, bool bWithMode);

private:
    CMyCheck (&m_chk)[3];
    CIntegerEditAllowInvalidVal (&m_edit)[3];
    CIntegerSpinAllowInvalidVal (&m_spin)[3];
    CMyStatic (&m_unit)[3];
};

}  // namespace simple

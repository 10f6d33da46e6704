// The XQ actuator test page (the whole XQ family): heaters, motors, solenoids, fans and, on the
// newest -2x printers, the LED of the automatic print adjustment. Requests are XQ maintenance codes.
#pragma once

#include "pages/PageActuator.h"

class CPageActuatorXQ : public CPageActuator {
protected:
    BOOL OnInitDialog() override;
    std::vector<Row> MakeRows() override;
    bool Send(uint16_t wCode) override;
    bool IsRowAvailable(const Row& row) override;
    static bool HasLedRow();
    // code + 2u + s over n units of an off/on pair.
    static std::vector<uint16_t> Pairs(uint16_t wFirst, int nUnits);
    // The units first .. first + n - 1 of consecutive string ids.
    static std::vector<UINT> Ids(UINT nFirst, int n);
};

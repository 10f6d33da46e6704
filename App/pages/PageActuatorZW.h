// The ZW actuator test page: the XQ page with the ZW rows, the power unit, the ionizers and the
// external drying system, whose row and bar-type ionizer follow the traffic-sign mode.
#pragma once

#include "pages/PageActuatorXQ.h"

class CPageActuatorZW : public CPageActuatorXQ {
public:
    void OnTrafficSignModeChanged() override { RefreshTrafficSignMode(); }
    // What the panels run when the traffic-sign mode changes.
    void RefreshTrafficSignMode() { SetTrafficSignModeEnabled(); }
    virtual void SetTrafficSignModeEnabled();
    static bool IsDryerAvailable();

protected:
    BOOL OnInitDialog() override;
    std::vector<Row> MakeRows() override;
    bool Send(uint16_t wCode) override;
    bool IsRowAvailable(const Row&) override { return true; }
    bool CanPress(const Row& row) override;
};

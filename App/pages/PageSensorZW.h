// The ZW sensor monitor page: the XQ page's kinds of rows in the ZW record, the ionizer, the ink
// reservoir or the ink supply rows by model, and the external drying system when it is there.
#pragma once

#include "pages/PageSensor.h"
#include "records/InfoSensorZW.h"

class CPageSensorZW : public CPageSensor {
public:
    void OnTrafficSignModeChanged() override { UpdateDryerControls(); }
    // What the panels run when the traffic-sign mode changes.
    void UpdateDryerControls() { UpdateForTrafficSignMode(); }
    virtual void UpdateForTrafficSignMode() { ShowDryingSystemRows(); }
    virtual void ShowDryingSystemRows();

protected:
    BOOL OnInitDialog() override;
    std::span<const Field> Fields() const override;
    CInfoSensor& Record() override { return m_record; }
    bool IsInUse(When when) const override;

    CInfoSensorZW m_record;
};

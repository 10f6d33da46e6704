// The heater timer's ZW records (heater operation at status byte 45).
#pragma once

#include "records/InfoCurrentZW.h"
#include "records/InfoHeater.h"
#include "view/HeaterSetting.h"

// Gives the base class the ZW record pair; Force refills the status record before reading it.
class HeaterSettingZW : public HeaterSetting {
protected:
    CInfoCurrent& Current() override { return m_current; }
    CInfoHeater& Heater() override { return m_heater; }
    // Must match the layout of the ZW status record, since Force reads this byte.
    int OperationOffset() const override { return 45; }
    const char* TraceName(bool bOn) const override {
        return bOn ? "HeaterSettingZW::SetForceHeaterOn" : "HeaterSettingZW::SetForceHeaterOff";
    }

private:
    CInfoHeaterZW m_heater;
    CInfoCurrentZW m_current;
};

// The heater timer's XQ records (heater operation at status byte 45).
#pragma once

#include "records/InfoCurrentXQ.h"
#include "records/InfoHeater.h"
#include "view/HeaterSetting.h"

// Gives the base class the XQ record pair, which is reused from one call to the next.
class HeaterSettingXQ : public HeaterSetting {
protected:
    CInfoCurrent& Current() override { return m_current; }
    CInfoHeater& Heater() override { return m_heater; }
    // Read from the status record only; the heater record sent carries the operation at 21.
    int OperationOffset() const override { return 45; }
    const char* TraceName(bool bOn) const override {
        return bOn ? "HeaterSettingXQ::SetForceHeaterOn" : "HeaterSettingXQ::SetForceHeaterOff";
    }

private:
    CInfoHeaterXQ m_heater;
    CInfoCurrentXQ m_current;
};

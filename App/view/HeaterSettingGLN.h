// The heater timer's GLN records (heater operation at status byte 43).
#pragma once

#include "records/InfoCurrentGLN.h"
#include "records/InfoHeater.h"
#include "view/HeaterSetting.h"

// Gives the base class the GLN record pair; both live as members, so the references stay valid as
// long as this object.
class HeaterSettingGLN : public HeaterSetting {
protected:
    CInfoCurrent& Current() override { return m_current; }
    CInfoHeater& Heater() override { return m_heater; }
    // Force compares this status byte with 1 or 0.
    int OperationOffset() const override { return 43; }
    const char* TraceName(bool bOn) const override {
        return bOn ? "HeaterSettingGLN::SetForceHeaterOn" : "HeaterSettingGLN::SetForceHeaterOff";
    }

private:
    CInfoHeaterGLN m_heater;
    CInfoCurrentGLN m_current;
};

// The XQ sensor monitor page: head and head IC temperatures, drive voltages, heater temperatures,
// every switch of media path, ink supply and sub-tanks, and on the newer heads the LED readings.
#pragma once

#include "pages/PageSensor.h"
#include "records/InfoSensorXQ.h"

class CPageSensorXQ : public CPageSensor {
protected:
    std::span<const Field> Fields() const override;
    CInfoSensor& Record() override { return m_record; }
    bool IsInUse(When when) const override;

    CInfoSensorXQ m_record;
};

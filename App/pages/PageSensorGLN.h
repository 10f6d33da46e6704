// The GLN sensor monitor page: head temperatures and voltages, switches, ink ends and cartridges.
#pragma once

#include "pages/PageSensor.h"
#include "records/InfoSensorGLN.h"

class CPageSensorGLN : public CPageSensor {
protected:
    std::span<const Field> Fields() const override;
    CInfoSensor& Record() override { return m_record; }

    CInfoSensorGLN m_record;
};

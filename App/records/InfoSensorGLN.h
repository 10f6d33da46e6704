/*
 * Gives the sensor record a 512-byte image with its own Check().
 */
#pragma once

#include "records/InfoSensor.h"

class CInfoSensorGLN : public CInfoImage<CInfoSensor, 512> {
public:
    int Check() override;
};

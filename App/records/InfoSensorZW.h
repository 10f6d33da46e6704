/*
 * Gives the sensor record a 512-byte image with its own Check().
 */
#pragma once

#include "records/InfoSensor.h"

class CInfoSensorZW : public CInfoImage<CInfoSensor, 512> {
public:
    int Check() override;
};

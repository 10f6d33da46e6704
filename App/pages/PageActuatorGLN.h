// The GLN actuator test page: ten motor and fan rows, each request a GLN maintenance code.
#pragma once

#include "pages/PageActuator.h"

class CPageActuatorGLN : public CPageActuator {
protected:
    std::vector<Row> MakeRows() override;
    bool Send(uint16_t wCode) override;
};

// A thermometer pointer drawn as a triangle with 45-degree sides.
#pragma once

#include "controls/ThermoStatic.h"

class CTriangleThermoStatic : public CThermoStatic {
public:
    void Render(CDC* pDC, int nWidth, int nHeight) const override;
};

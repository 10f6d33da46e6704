#pragma once

#include "records/InfoAdjust.h"

class CInfoAdjustGLN : public CInfoImage<CInfoAdjust, 640> {
public:
    int Check() override;
};

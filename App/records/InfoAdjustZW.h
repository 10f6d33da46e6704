#pragma once

#include "records/InfoAdjust.h"

class CInfoAdjustZW : public CInfoImage<CInfoAdjust, 508> {
public:
    int Check() override;
};

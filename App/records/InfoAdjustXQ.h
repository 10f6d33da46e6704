#pragma once

#include "records/InfoAdjust.h"

class CInfoAdjustXQ : public CInfoImage<CInfoAdjust, 508> {
public:
    int Check() override;
};

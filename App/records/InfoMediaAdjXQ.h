#pragma once

#include "records/InfoMediaAdj.h"

class CInfoMediaAdjXQ : public CInfoImage<CInfoMediaAdj, 244> {
public:
    int Check() override;
};

#pragma once

#include "records/InfoMediaAdj.h"

class CInfoMediaAdjZW : public CInfoImage<CInfoMediaAdj, 244> {
public:
    int Check() override;
};

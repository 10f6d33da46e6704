#pragma once

#include "records/InfoMediaAdj.h"

class CInfoMediaAdjGLN : public CInfoImage<CInfoMediaAdj, 132> {
public:
    int Check() override;
};

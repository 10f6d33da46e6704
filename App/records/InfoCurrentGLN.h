/*
 * The 512-byte GLN status image with its own limits and demonstration values.
 */
#pragma once

#include "records/InfoCurrent.h"

class CInfoCurrentGLN : public CInfoImage<CInfoCurrent, 512> {
public:
    int Check() override;
    void SetDemoData() override;
};

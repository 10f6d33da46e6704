/*
 * The 512-byte ZW status image with its own limits and demonstration values.
 */
#pragma once

#include "records/InfoCurrent.h"

class CInfoCurrentZW : public CInfoImage<CInfoCurrent, 512> {
public:
    int Check() override;
    void SetDemoData() override;
};

/*
 * Fixes the ZW ink history at 5560 bytes and declares its check.
 */
#pragma once

#include "records/InfoInkHis.h"

class CInfoInkHisZW : public CInfoImage<CInfoInkHis, 5560> {
public:
    int Check() override;
};

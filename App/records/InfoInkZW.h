/*
 * Fixes the ZW ink record at 512 bytes and declares its check.
 */
#pragma once

#include "records/InfoInk.h"

class CInfoInkZW : public CInfoImage<CInfoInk, 512> {
public:
    int Check() override;
};

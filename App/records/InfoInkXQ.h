/*
 * Fixes the XQ ink record at 512 bytes and declares its check.
 */
#pragma once

#include "records/InfoInk.h"

class CInfoInkXQ : public CInfoImage<CInfoInk, 512> {
public:
    int Check() override;
};

/*
 * The 268-byte GLN ink image with its own check.
 */
#pragma once

#include "records/InfoInk.h"

class CInfoInkGLN : public CInfoImage<CInfoInk, 268> {
public:
    int Check() override;
};

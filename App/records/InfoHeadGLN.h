/*
 * The 508-byte GLN head image with its own check.
 */
#pragma once

#include "records/InfoHead.h"

class CInfoHeadGLN : public CInfoImage<CInfoHead, 508> {
public:
    int Check() override;
};

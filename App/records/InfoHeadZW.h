/*
 * The 676-byte ZW head image with its own check.
 */
#pragma once

#include "records/InfoHead.h"

class CInfoHeadZW : public CInfoImage<CInfoHead, 676> {
public:
    int Check() override;
};

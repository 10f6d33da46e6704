/*
 * The 676-byte XQ head image with its own check.
 */
#pragma once

#include "records/InfoHead.h"

class CInfoHeadXQ : public CInfoImage<CInfoHead, 676> {
public:
    int Check() override;
};

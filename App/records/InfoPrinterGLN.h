/*
 * Fixes the GLN printer record at 512 bytes and declares its check.
 */
#pragma once

#include "records/InfoPrinter.h"

class CInfoPrinterGLN : public CInfoImage<CInfoPrinter, 512> {
public:
    int Check() override;
};

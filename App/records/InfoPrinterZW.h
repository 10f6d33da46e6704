/*
 * Gives the printer record a 512-byte image with its own Check().
 */
#pragma once

#include "records/InfoPrinter.h"

class CInfoPrinterZW : public CInfoImage<CInfoPrinter, 512> {
public:
    int Check() override;
};

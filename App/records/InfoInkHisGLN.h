#pragma once

#include "records/InfoInkHis.h"

class CInfoInkHisGLN : public CInfoImage<CInfoInkHis, 5056> {
public:
    int Check() override;
    // The history as loaded from its log file is in the printer's byte order; converts in place.
    static void ToHostOrder(CInfoInkHisGLN& record);
    static void SwapInkHisGLN(CInfoInkHisGLN& record) { ToHostOrder(record); }
};

#pragma once

#include "records/InfoCurrent.h"

// Also the status record of the XQ2 and XQ3 models.
class CInfoCurrentXQ : public CInfoImage<CInfoCurrent, 512> {
public:
    int Check() override;
    void SetDemoData() override;
};

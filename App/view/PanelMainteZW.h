// The maintenance panel of the ZW family, built on the XQ one.
#pragma once

#include "view/PanelMainteXQ.h"

class CPanelMainteZW : public CPanelMainteXQ {
public:
    CPanelMainteZW() = default;
};

// The maintenance panel of the XQ family; the pages and their templates follow the current model.
#pragma once

#include "view/PanelMainte.h"

class CPanelMainteXQ : public CPanelMainte {
public:
    CPanelMainteXQ() = default;
};

// The maintenance panel of the GLN family; the pages and their templates follow the current model.
#pragma once

#include "view/PanelMainte.h"

class CPanelMainteGLN : public CPanelMainte {
public:
    CPanelMainteGLN() = default;
};

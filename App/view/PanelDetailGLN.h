// The detail panel of the GLN family; the pages and their templates follow the current model.
#pragma once

#include "view/PanelDetail.h"

class CPanelDetailGLN : public CPanelDetail {
public:
    CPanelDetailGLN() = default;
};

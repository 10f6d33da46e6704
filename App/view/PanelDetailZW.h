// The detail panel of the ZW family; the pages and their templates follow the current model.
#pragma once

#include "view/PanelDetail.h"

class CPanelDetailZW : public CPanelDetail {
public:
    CPanelDetailZW() = default;
};

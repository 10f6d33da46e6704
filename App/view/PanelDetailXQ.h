// The detail panel of the XQ family; the pages and their templates follow the current model.
#pragma once

#include "view/PanelDetail.h"

class CPanelDetailXQ : public CPanelDetail {
public:
    CPanelDetailXQ() = default;
};

// The maintenance, head maintenance, help, printer information and settings pages of every family,
// as the page factory lists them.
#pragma once

#include <vector>

#include "pages/PageFactory.h"

struct PageMaker {
    PageKind kind;
    PageFamily family;
    bool bMainte;
    CPageFactory::Maker maker;
};

const std::vector<PageMaker>& MaintenancePages();

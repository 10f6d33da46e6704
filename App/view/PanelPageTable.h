// Which pages the detail and maintenance panels hold and the template, tab caption and tab icon of
// each, by family, XQ model group and the feature level of the capability word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/PageKind.h"

struct PanelPageSpec {
    PageKind kind;
    unsigned nTemplate;
    unsigned nCaption;
    unsigned nIcon;
};

class CPanelPageTable {
public:
    // The families with the XQ family's three model groups.
    using Group = PrinterModel;
    static Group GroupOf(const std::wstring& strModel, uint32_t dwCapability);
    static PageFamily FamilyOf(Group group);

    // The pages in tab order: 9 for the detail panel, 12 for the maintenance panel.
    static std::vector<PanelPageSpec> Pages(Group group, uint32_t dwCapability, bool bMainte);
};

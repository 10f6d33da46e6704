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
    // XQ model groups: XQ (no -2x), XQ2 (-2x without bit 0x20000000), XQ3 (-2x with it).
    enum class Group { GLN, XQ, XQ2, XQ3, ZW };
    static Group GroupOf(const std::wstring& strModel, uint32_t dwCapability);
    static PageFamily FamilyOf(Group group);

    // The pages in tab order: 9 for the detail panel, 12 for the maintenance panel.
    static std::vector<PanelPageSpec> Pages(Group group, uint32_t dwCapability, bool bMainte);
};

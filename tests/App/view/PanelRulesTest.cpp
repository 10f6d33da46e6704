// Which pages and templates the tabbed panels use, and which key codes the virtual keys send.
#include <gtest/gtest.h>

#include "view/HeaterTimer.h"
#include "view/PanelPageTable.h"
#include "view/VirtualKeyTable.h"

namespace {

unsigned TemplateOf(const std::vector<PanelPageSpec>& pages, PageKind kind) {
    for (const auto& p : pages)
        if (p.kind == kind) return p.nTemplate;
    return 0;
}

TEST(ViewPanelRules, TemplatesFollowModelGroupAndFeatureLevel) {
    using G = CPanelPageTable::Group;
    EXPECT_EQ(CPanelPageTable::GroupOf(L"VRQKT-4100-2x", 2), G::XQ2);
    EXPECT_EQ(CPanelPageTable::GroupOf(L"VRQKT-4100-2x", 0x20000003), G::XQ3);
    EXPECT_EQ(CPanelPageTable::GroupOf(L"VRQKT-4300", 0), G::XQ);
    EXPECT_EQ(CPanelPageTable::GroupOf(L"VRQKT-2200", 0), G::ZW);
    EXPECT_EQ(CPanelPageTable::GroupOf(L"VRQKT-1600", 0), G::GLN);

    struct Case {
        const wchar_t* model;
        uint32_t capability;
        bool mainte;
        PageKind kind;
        unsigned want;
    };
    const Case cases[] = {
        {L"VRQKT-4100-2x", 2, true, PageKind::Mainte, 13720},
        {L"VRQKT-4100-2x", 2, true, PageKind::Mecha, 13801},
        {L"VRQKT-4100-2x", 2, true, PageKind::PrinterInfo, 14174},
        {L"VRQKT-4100-2x", 3, true, PageKind::Mecha, 13807},
        {L"VRQKT-4100-2x", 3, true, PageKind::PrinterInfo, 14145},
        {L"VRQKT-4300", 0, false, PageKind::Mainte, 12003},
        {L"VRQKT-4300", 0, true, PageKind::Mainte, 13700},
        {L"VRQKT-4300", 1, false, PageKind::Mainte, 12004},
        {L"VRQKT-4100-2x", 0x20000003, false, PageKind::Mainte, 12006},
        {L"VRQKT-2200", 4, true, PageKind::Sensor, 13580},
        {L"VRQKT-1500", 0, false, PageKind::Setting, 14900},
    };
    for (const Case& c : cases) {
        auto group = CPanelPageTable::GroupOf(c.model, c.capability);
        EXPECT_EQ(TemplateOf(CPanelPageTable::Pages(group, c.capability, c.mainte), c.kind), c.want)
            << static_cast<int>(c.kind) << " capability " << c.capability;
    }
}

TEST(ViewPanelRules, DetailHasNinePagesMaintenanceTwelveWithTheServicePages) {
    auto detail = CPanelPageTable::Pages(CPanelPageTable::Group::ZW, 0, false);
    auto mainte = CPanelPageTable::Pages(CPanelPageTable::Group::ZW, 0, true);
    ASSERT_EQ(detail.size(), 9u);
    ASSERT_EQ(mainte.size(), 12u);
    EXPECT_EQ(detail[2].kind, PageKind::Mainte);
    EXPECT_EQ(detail[7].kind, PageKind::PrinterInfo);
    EXPECT_EQ(mainte[10].kind, PageKind::PrinterInfo);
    EXPECT_EQ(TemplateOf(detail, PageKind::Sensor), 0u);
    EXPECT_EQ(detail[5].nCaption, 12645u);  // the ZW help tab is "troubleshooting"
}

TEST(ViewPanelRules, KeyCodesPerFamilyAndUnmappedKeysSendNothing) {
    using vkeys::Family;
    EXPECT_EQ(vkeys::KeyCode(Family::GLN, 11310), 2);
    EXPECT_EQ(vkeys::KeyCode(Family::GLN, 11318), 10);
    EXPECT_EQ(vkeys::KeyCode(Family::GLN, 11319), 11);
    EXPECT_EQ(vkeys::KeyCode(Family::ZW, 11319), 13);
    EXPECT_EQ(vkeys::KeyCode(Family::ZW, 11276), 12);
    EXPECT_EQ(vkeys::KeyCode(Family::XQ, 11312), 1);
    EXPECT_EQ(vkeys::KeyCode(Family::XQ, 11318), -1);
    EXPECT_EQ(vkeys::KeyCode(Family::GLN, 11276), -1);
    EXPECT_EQ(vkeys::KeyCode(Family::ZW, 4242), -1);
}

}  // namespace

TEST(ViewPanelRules, HeaterTimerSlotsOfTheDay) {
    // One slot before 07:00, one per hour to 21:00, one from 21:00; the minutes do not matter.
    struct Case {
        int hour, slot;
    };
    for (const Case& c : {Case{0, 0}, Case{6, 0}, Case{7, 1}, Case{20, 14}, Case{21, 15}, Case{23, 15},
                          Case{24, -1}, Case{-1, -1}})
        EXPECT_EQ(HeaterTimerSlotOfHour(c.hour), c.slot) << c.hour;
}

#include "view/PanelPageTable.h"

CPanelPageTable::Group CPanelPageTable::GroupOf(const std::wstring& strModel, uint32_t dwCapability) {
    return PrinterKind(strModel, dwCapability).Model();
}

PageFamily CPanelPageTable::FamilyOf(Group group) {
    switch (group) {
        case Group::GLN:
            return PageFamily::GLN;
        case Group::ZW:
            return PageFamily::ZW;
        default:
            return PageFamily::XQ;
    }
}

std::vector<PanelPageSpec> CPanelPageTable::Pages(Group g, uint32_t dwCapability, bool bMainte) {
    const unsigned r = PrinterKind({}, dwCapability).FeatureLevel();
    // Columns: GLN, XQ, XQ2, XQ3, ZW.
    auto pick = [g](unsigned gln, unsigned xq, unsigned xq2, unsigned xq3, unsigned zw) {
        switch (g) {
            case Group::GLN:
                return gln;
            case Group::XQ:
                return xq;
            case Group::XQ2:
                return xq2;
            case Group::XQ3:
                return xq3;
            case Group::ZW:
                return zw;
        }
        return gln;
    };
    const unsigned help = g == Group::ZW ? 12645 : 12601;
    std::vector<PanelPageSpec> v;
    if (!bMainte) {
        unsigned mainte = r ? 12004 : 12003;
        v = {
            {PageKind::Media, pick(11600, 11680, 11662, 11786, 11682), 11601, 11602},
            {PageKind::Heater, pick(11800, 11836, 11836, 11836, 11838), 11801, 11802},
            {PageKind::Mainte, pick(12000, mainte, mainte, 12006, 12005), 12001, 12002},
            {PageKind::MediaAdjust, pick(12200, 12300, 12254, 12350, 12318), 12201, 12202},
            {PageKind::Mecha, pick(12400, 12520, 12520, 12561, 12541), 12401, 12402},
            {PageKind::Help, pick(12600, 12620, 12620, 12648, 12644), help, 12602},
            {PageKind::HeadMainte, pick(13200, 13203, 13203, 13203, 13204), 13201, 13202},
            {PageKind::PrinterInfo, pick(12790, 12794, 12793, 12793, 12795), 12791, 12792},
            {PageKind::Setting, 14900, 14901, 14902},
        };
        return v;
    }
    unsigned mainte = r ? 13720 : 13700;
    unsigned mecha = r < 3 ? 13801 : 13807;
    v = {
        {PageKind::Media, pick(11600, 11680, 11662, 11786, 11682), 11601, 11602},
        {PageKind::Heater, pick(11800, 11837, 11837, 11837, 11839), 11801, 11802},
        {PageKind::Mainte, pick(13600, mainte, mainte, 13778, 13760), 13601, 13602},
        {PageKind::MediaAdjust, pick(12200, 12300, 12254, 12350, 12318), 12201, 12202},
        {PageKind::Mecha, pick(13800, mecha, mecha, 13806, 13804), 12401, 12402},
        {PageKind::Help, pick(12600, 12620, 12620, 12648, 12644), help, 12602},
        {PageKind::TestPrint, pick(13000, 13060, 13052, 13163, 13076), 13001, 13002},
        {PageKind::HeadMainte, pick(14400, 14471, 14471, 14471, 14574), 14401, 14402},
        {PageKind::Sensor, pick(13400, 13457, 13457, 13590, 13580), 13401, 13402},
        {PageKind::Actuator, pick(14600, 14645, 14645, 14645, 14784), 14601, 14602},
        {PageKind::PrinterInfo, pick(14000, 12870, r < 3 ? 14174 : 14145, 14145, 12887), 14001, 14002},
        {PageKind::Setting, 14900, 14901, 14902},
    };
    return v;
}

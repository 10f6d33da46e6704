#include "view/PanelPageTable.h"

#include "res/named_ids.h"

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
    // The pages both panels hold alike.
    const PanelPageSpec media{PageKind::Media,
                              pick(IDD_PAGE_MEDIA_GLN, IDD_PAGE_MEDIA_XQ, IDD_PAGE_MEDIA_XQ2,
                                   IDD_PAGE_MEDIA_XQ3, IDD_PAGE_MEDIA_ZW),
                              11601, 11602};
    const PanelPageSpec mediaAdjust{
        PageKind::MediaAdjust,
        pick(IDD_PAGE_MEDIA_ADJUST_GLN, IDD_PAGE_MEDIA_ADJUST_XQ, IDD_PAGE_MEDIA_ADJUST_XQ2,
             IDD_PAGE_MEDIA_ADJUST_XQ3, IDD_PAGE_MEDIA_ADJUST_ZW),
        12201, 12202};
    const PanelPageSpec helpPage{
        PageKind::Help,
        pick(IDD_PAGE_HELP_GLN, IDD_PAGE_HELP_XQ, IDD_PAGE_HELP_XQ, IDD_PAGE_HELP_XQ3, IDD_PAGE_HELP_ZW),
        help, 12602};
    const PanelPageSpec setting{PageKind::Setting, 14900, 14901, 14902};
    std::vector<PanelPageSpec> v;
    if (!bMainte) {
        unsigned mainte = r ? 12004 : 12003;
        v = {
            media,
            {PageKind::Heater,
             pick(IDD_PAGE_HEATER_GLN, IDD_PAGE_HEATER_XQ, IDD_PAGE_HEATER_XQ, IDD_PAGE_HEATER_XQ,
                  IDD_PAGE_HEATER_ZW),
             11801, 11802},
            {PageKind::Mainte,
             pick(IDD_PAGE_MAINTE_GLN, mainte, mainte, IDD_PAGE_MAINTE_XQ3, IDD_PAGE_MAINTE_ZW), 12001,
             12002},
            mediaAdjust,
            {PageKind::Mecha,
             pick(IDD_PAGE_MECHA_GLN, IDD_PAGE_MECHA_XQ, IDD_PAGE_MECHA_XQ, IDD_PAGE_MECHA_XQ3,
                  IDD_PAGE_MECHA_ZW),
             12401, 12402},
            helpPage,
            {PageKind::HeadMainte,
             pick(IDD_PAGE_HEAD_MAINTE_GLN, IDD_PAGE_HEAD_MAINTE_XQ, IDD_PAGE_HEAD_MAINTE_XQ,
                  IDD_PAGE_HEAD_MAINTE_XQ, IDD_PAGE_HEAD_MAINTE_ZW),
             13201, 13202},
            {PageKind::PrinterInfo,
             pick(IDD_PAGE_PRINTER_INFO_GLN, IDD_PAGE_PRINTER_INFO_XQ, IDD_PAGE_PRINTER_INFO_XQ2,
                  IDD_PAGE_PRINTER_INFO_XQ2, IDD_PAGE_PRINTER_INFO_ZW),
             12791, 12792},
            setting,
        };
        return v;
    }
    unsigned mainte = r ? 13720 : 13700;
    unsigned mecha = r < 3 ? 13801 : 13807;
    v = {
        media,
        {PageKind::Heater,
         pick(IDD_PAGE_HEATER_GLN, IDD_PAGE_HEATER_XQ_2, IDD_PAGE_HEATER_XQ_2, IDD_PAGE_HEATER_XQ_2,
              IDD_PAGE_HEATER_ZW_2),
         11801, 11802},
        {PageKind::Mainte,
         pick(IDD_PAGE_MAINTE_GLN_2, mainte, mainte, IDD_PAGE_MAINTE_XQ3_2, IDD_PAGE_MAINTE_ZW_2), 13601,
         13602},
        mediaAdjust,
        {PageKind::Mecha, pick(IDD_PAGE_MECHA_GLN_2, mecha, mecha, IDD_PAGE_MECHA_XQ3_2, IDD_PAGE_MECHA_ZW_2),
         12401, 12402},
        helpPage,
        {PageKind::TestPrint,
         pick(IDD_TESTPRINT_GLN, IDD_TESTPRINT_XQ, IDD_TESTPRINT_XQ2, IDD_TESTPRINT_XQ3, IDD_TESTPRINT_ZW),
         13001, 13002},
        {PageKind::HeadMainte,
         pick(IDD_PAGE_HEAD_MAINTE_GLN_2, IDD_PAGE_HEAD_MAINTE_XQ_2, IDD_PAGE_HEAD_MAINTE_XQ_2,
              IDD_PAGE_HEAD_MAINTE_XQ_2, IDD_PAGE_HEAD_MAINTE_ZW_2),
         14401, 14402},
        {PageKind::Sensor,
         pick(IDD_PAGE_SENSOR_GLN, IDD_PAGE_SENSOR_XQ, IDD_PAGE_SENSOR_XQ, IDD_PAGE_SENSOR_XQ3,
              IDD_PAGE_SENSOR_ZW),
         13401, 13402},
        {PageKind::Actuator,
         pick(IDD_PAGE_ACTUATOR_GLN, IDD_PAGE_ACTUATOR_XQ, IDD_PAGE_ACTUATOR_XQ, IDD_PAGE_ACTUATOR_XQ,
              IDD_PAGE_ACTUATOR_ZW),
         14601, 14602},
        {PageKind::PrinterInfo,
         pick(IDD_PAGE_PRINTER_INFO_GLN_2, IDD_PAGE_PRINTER_INFO_XQ_2, r < 3 ? 14174 : 14145,
              IDD_PAGE_PRINTER_INFO_XQ3, IDD_PAGE_PRINTER_INFO_ZW_2),
         14001, 14002},
        setting,
    };
    return v;
}

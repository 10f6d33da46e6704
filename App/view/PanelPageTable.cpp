/*
 * Decides which tab pages a panel holds for a printer model, in which order, and with which
 * template, caption and tab id. GroupOf turns model name and capability into a group, FamilyOf
 * reduces the group to one of three page families, and Pages builds the list for the normal or the
 * maintenance panel. Nothing is stored between calls; the result depends on the arguments alone.
 */
#include "view/PanelPageTable.h"

#include "res/named_ids.h"

CPanelPageTable::Group CPanelPageTable::GroupOf(const std::wstring& strModel, uint32_t dwCapability) {
    return PrinterKind(strModel, dwCapability).Model();
}

// XQ, XQ2 and XQ3 all end in the default branch, as would any group added later without a case of
// its own.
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

// Returns nine pages for the normal panel and twelve for maintenance; CPanelMainte::GetPageCount
// gives 12 as a constant and must follow any change here. The feature level comes from the
// capability alone, with an empty model name, so the group and the capability should describe the
// same printer.
std::vector<PanelPageSpec> CPanelPageTable::Pages(Group g, uint32_t dwCapability, bool bMainte) {
    const unsigned r = PrinterKind({}, dwCapability).FeatureLevel();
    // Columns: GLN, XQ, XQ2, XQ3, ZW.
    auto pick = [g](unsigned gln, unsigned xq, unsigned xq2, unsigned xq3, unsigned zw) {
        // All arguments have the same type, so two swapped columns would compile and give the
        // wrong template. For XQ2 the third argument is returned.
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
        // Reached only by a value outside the five groups, which then gets the GLN templates.
        return gln;
    };
    const unsigned help = g == Group::ZW ? IDS_TROUBLESHOOTING : IDS_HELP;
    // The pages both panels hold alike.
    const PanelPageSpec media{PageKind::Media,
                              pick(IDD_PAGE_MEDIA_GLN, IDD_PAGE_MEDIA_XQ, IDD_PAGE_MEDIA_XQ2,
                                   IDD_PAGE_MEDIA_XQ3, IDD_PAGE_MEDIA_ZW),
                              IDS_MEDIA_CAPTION, IDP_TAB_MEDIA};
    const PanelPageSpec mediaAdjust{
        PageKind::MediaAdjust,
        pick(IDD_PAGE_MEDIA_ADJUST_GLN, IDD_PAGE_MEDIA_ADJUST_XQ, IDD_PAGE_MEDIA_ADJUST_XQ2,
             IDD_PAGE_MEDIA_ADJUST_XQ3, IDD_PAGE_MEDIA_ADJUST_ZW),
        IDS_MEDIA_ADJUST_CAPTION, IDP_TAB_MEDIA_ADJUST};
    // XQ2 has no help template of its own and repeats the XQ one; other rows below share columns
    // in the same way.
    const PanelPageSpec helpPage{
        PageKind::Help,
        pick(IDD_PAGE_HELP_GLN, IDD_PAGE_HELP_XQ, IDD_PAGE_HELP_XQ, IDD_PAGE_HELP_XQ3, IDD_PAGE_HELP_ZW),
        help, IDP_TAB_HELP};
    const PanelPageSpec setting{PageKind::Setting, IDD_PAGES_PAGE_6, IDS_SETTINGS, IDP_TAB_SETTING};
    std::vector<PanelPageSpec> v;
    if (!bMainte) {
        // Level 0 takes one template and every higher level the other. Only the XQ and XQ2 columns
        // use this choice; the remaining groups have fixed templates.
        unsigned mainte = r ? IDD_PAGES_PAGE_2 : IDD_PAGES_PAGE;
        v = {
            media,
            {PageKind::Heater,
             pick(IDD_PAGE_HEATER_GLN, IDD_PAGE_HEATER_XQ, IDD_PAGE_HEATER_XQ, IDD_PAGE_HEATER_XQ,
                  IDD_PAGE_HEATER_ZW),
             IDS_HEATER_CAPTION, IDP_TAB_HEATER},
            {PageKind::Mainte,
             pick(IDD_PAGE_MAINTE_GLN, mainte, mainte, IDD_PAGE_MAINTE_XQ3, IDD_PAGE_MAINTE_ZW),
             IDS_MAINTENANCE_3, IDP_TAB_MAINTE},
            mediaAdjust,
            {PageKind::Mecha,
             pick(IDD_PAGE_MECHA_GLN, IDD_PAGE_MECHA_XQ, IDD_PAGE_MECHA_XQ, IDD_PAGE_MECHA_XQ3,
                  IDD_PAGE_MECHA_ZW),
             IDS_MECHA_CAPTION, IDP_TAB_MECHA},
            helpPage,
            {PageKind::HeadMainte,
             pick(IDD_PAGE_HEAD_MAINTE_GLN, IDD_PAGE_HEAD_MAINTE_XQ, IDD_PAGE_HEAD_MAINTE_XQ,
                  IDD_PAGE_HEAD_MAINTE_XQ, IDD_PAGE_HEAD_MAINTE_ZW),
             IDS_SERVICE_TITLE, IDP_TAB_HEAD},
            {PageKind::PrinterInfo,
             pick(IDD_PAGE_PRINTER_INFO_GLN, IDD_PAGE_PRINTER_INFO_XQ, IDD_PAGE_PRINTER_INFO_XQ2,
                  IDD_PAGE_PRINTER_INFO_XQ2, IDD_PAGE_PRINTER_INFO_ZW),
             IDS_PRINTER_INFO, IDP_TAB_PRINTER_INFO},
            setting,
        };
        return v;
    }
    unsigned mainte = r ? IDD_PAGES_PAGE_4 : IDD_PAGES_PAGE_3;
    // The limit lies between levels 2 and 3: level 2 gets the template without wiper, level 3 the
    // one with it, for XQ and XQ2 only. The XQ2 printer-info page below changes at the same limit,
    // so both tests should move together.
    unsigned mecha = r < 3 ? IDD_MECHA_XQ_MAINTE : IDD_MECHA_XQ_MAINTE_WIPER;
    // Test print, sensor and actuator exist only in this list. Media, media adjustment, help and
    // settings are the same entries as in the normal panel, while the rest have the same kinds
    // with service templates.
    v = {
        media,
        {PageKind::Heater,
         pick(IDD_PAGE_HEATER_GLN, IDD_PAGE_HEATER_XQ_2, IDD_PAGE_HEATER_XQ_2, IDD_PAGE_HEATER_XQ_2,
              IDD_PAGE_HEATER_ZW_2),
         IDS_HEATER_CAPTION, IDP_TAB_HEATER},
        {PageKind::Mainte,
         pick(IDD_PAGE_MAINTE_GLN_2, mainte, mainte, IDD_PAGE_MAINTE_XQ3_2, IDD_PAGE_MAINTE_ZW_2),
         IDS_MAINTENANCE, IDP_TAB_MAINTE_SERVICE},
        mediaAdjust,
        {PageKind::Mecha, pick(IDD_PAGE_MECHA_GLN_2, mecha, mecha, IDD_PAGE_MECHA_XQ3_2, IDD_PAGE_MECHA_ZW_2),
         IDS_MECHA_CAPTION, IDP_TAB_MECHA},
        helpPage,
        {PageKind::TestPrint,
         pick(IDD_TESTPRINT_GLN, IDD_TESTPRINT_XQ, IDD_TESTPRINT_XQ2, IDD_TESTPRINT_XQ3, IDD_TESTPRINT_ZW),
         IDS_TESTPRINT_CAPTION, IDP_TAB_TEST_PRINT},
        {PageKind::HeadMainte,
         pick(IDD_PAGE_HEAD_MAINTE_GLN_2, IDD_PAGE_HEAD_MAINTE_XQ_2, IDD_PAGE_HEAD_MAINTE_XQ_2,
              IDD_PAGE_HEAD_MAINTE_XQ_2, IDD_PAGE_HEAD_MAINTE_ZW_2),
         IDS_HEAD_MAINTENANCE, IDP_TAB_HEAD_SERVICE},
        {PageKind::Sensor,
         pick(IDD_PAGE_SENSOR_GLN, IDD_PAGE_SENSOR_XQ, IDD_PAGE_SENSOR_XQ, IDD_PAGE_SENSOR_XQ3,
              IDD_PAGE_SENSOR_ZW),
         IDS_SENSOR_CAPTION, IDP_TAB_SENSOR},
        {PageKind::Actuator,
         pick(IDD_PAGE_ACTUATOR_GLN, IDD_PAGE_ACTUATOR_XQ, IDD_PAGE_ACTUATOR_XQ, IDD_PAGE_ACTUATOR_XQ,
              IDD_PAGE_ACTUATOR_ZW),
         IDS_ACT_CAPTION, IDP_TAB_ACTUATOR},
        {PageKind::PrinterInfo,
         pick(IDD_PAGE_PRINTER_INFO_GLN_2, IDD_PAGE_PRINTER_INFO_XQ_2,
              r < 3 ? IDD_PAGES_PAGE_5 : IDD_PAGE_PRINTER_INFO_XQ3, IDD_PAGE_PRINTER_INFO_XQ3,
              IDD_PAGE_PRINTER_INFO_ZW_2),
         IDS_PRINTER_INFO_2, IDP_TAB_PRINTER_INFO_SERVICE},
        setting,
    };
    return v;
}

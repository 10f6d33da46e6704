// The makers of the maintenance area's pages, by kind and family; the same class serves the detail
// and the maintenance panel.
#include "pages/MaintenancePages.h"

#include <memory>

#include "pages/PageFactory.h"
#include "pages/PageHeadMainteGLN.h"
#include "pages/PageHeadMainteXQ.h"
#include "pages/PageHeadMainteZW.h"
#include "pages/PageHelp.h"
#include "pages/PageMainteGLN.h"
#include "pages/PageMainteXQ.h"
#include "pages/PageMainteZW.h"
#include "pages/PagePrinterInfoGLN.h"
#include "pages/PagePrinterInfoXQ.h"
#include "pages/PagePrinterInfoZW.h"
#include "pages/PageSetting.h"

namespace {

// Builds the table that maps page kind, family and panel to the function creating the page.
// MakeList fills it through Both on the first call of MaintenancePages, and later calls return the
// same table. No page object exists until a maker is called.
template <class T>
std::unique_ptr<CPage> Make() {
    return std::make_unique<T>();
}

// Adds two rows with one maker, bMainte false and true, so the two panels cannot get different
// classes for a page.
void Both(std::vector<PageMaker>& v, PageKind kind, PageFamily family, CPageFactory::Maker maker) {
    v.push_back({kind, family, false, maker});
    v.push_back({kind, family, true, maker});
}

// Four kinds with a class per family give 12 pairs and the settings page 3 more: 15 pairs, 30
// rows. A new page needs its line here.
std::vector<PageMaker> MakeList() {
    std::vector<PageMaker> v;
    Both(v, PageKind::Mainte, PageFamily::GLN, &Make<CPageMainteGLN>);
    Both(v, PageKind::Mainte, PageFamily::XQ, &Make<CPageMainteXQ>);
    Both(v, PageKind::Mainte, PageFamily::ZW, &Make<CPageMainteZW>);
    Both(v, PageKind::HeadMainte, PageFamily::GLN, &Make<CPageHeadMainteGLN>);
    Both(v, PageKind::HeadMainte, PageFamily::XQ, &Make<CPageHeadMainteXQ>);
    Both(v, PageKind::HeadMainte, PageFamily::ZW, &Make<CPageHeadMainteZW>);
    Both(v, PageKind::PrinterInfo, PageFamily::GLN, &Make<CPagePrinterInfoGLN>);
    Both(v, PageKind::PrinterInfo, PageFamily::XQ, &Make<CPagePrinterInfoXQ>);
    Both(v, PageKind::PrinterInfo, PageFamily::ZW, &Make<CPagePrinterInfoZW>);
    Both(v, PageKind::Help, PageFamily::GLN, &Make<CPageHelpGLN>);
    Both(v, PageKind::Help, PageFamily::XQ, &Make<CPageHelpXQ>);
    Both(v, PageKind::Help, PageFamily::ZW, &Make<CPageHelpZW>);
    for (PageFamily f : {PageFamily::GLN, PageFamily::XQ, PageFamily::ZW})
        Both(v, PageKind::Setting, f, &Make<CPageSetting>);
    return v;
}

}  // namespace

const std::vector<PageMaker>& MaintenancePages() {
    // Built once, on first use; the reference stays valid until the program ends.
    static const std::vector<PageMaker> pages = MakeList();
    return pages;
}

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

template <class T>
std::unique_ptr<CPage> Make() {
    return std::make_unique<T>();
}

void Both(PageKind kind, PageFamily family, CPageFactory::Maker maker) {
    CPageFactory::Register(kind, family, false, maker);
    CPageFactory::Register(kind, family, true, maker);
}

}  // namespace

void RegisterMaintenancePages() {
    Both(PageKind::Mainte, PageFamily::GLN, &Make<CPageMainteGLN>);
    Both(PageKind::Mainte, PageFamily::XQ, &Make<CPageMainteXQ>);
    Both(PageKind::Mainte, PageFamily::ZW, &Make<CPageMainteZW>);
    Both(PageKind::HeadMainte, PageFamily::GLN, &Make<CPageHeadMainteGLN>);
    Both(PageKind::HeadMainte, PageFamily::XQ, &Make<CPageHeadMainteXQ>);
    Both(PageKind::HeadMainte, PageFamily::ZW, &Make<CPageHeadMainteZW>);
    Both(PageKind::PrinterInfo, PageFamily::GLN, &Make<CPagePrinterInfoGLN>);
    Both(PageKind::PrinterInfo, PageFamily::XQ, &Make<CPagePrinterInfoXQ>);
    Both(PageKind::PrinterInfo, PageFamily::ZW, &Make<CPagePrinterInfoZW>);
    Both(PageKind::Help, PageFamily::GLN, &Make<CPageHelpGLN>);
    Both(PageKind::Help, PageFamily::XQ, &Make<CPageHelpXQ>);
    Both(PageKind::Help, PageFamily::ZW, &Make<CPageHelpZW>);
    for (PageFamily f : {PageFamily::GLN, PageFamily::XQ, PageFamily::ZW})
        Both(PageKind::Setting, f, &Make<CPageSetting>);
}

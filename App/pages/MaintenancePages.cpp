// The makers of the maintenance area's pages, by kind and family; the same class serves the detail
// and the maintenance panel.
#include "pages/MaintenancePages.h"

#include <memory>

#include "pages/PageFactory.h"
#include "pages/PageMainteGLN.h"
#include "pages/PageMainteXQ.h"
#include "pages/PageMainteZW.h"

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
}

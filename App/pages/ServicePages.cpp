// The page factory's makers of the service pages, by kind, family and panel.
#include "pages/ServicePages.h"

#include "pages/PageActuatorGLN.h"
#include "pages/PageActuatorXQ.h"
#include "pages/PageActuatorZW.h"
#include "pages/PageFactory.h"
#include "pages/PageHeaterGLN.h"
#include "pages/PageHeaterXQ.h"
#include "pages/PageHeaterZW.h"
#include "pages/PageMechaGLN.h"
#include "pages/PageMechaXQ.h"
#include "pages/PageMechaZW.h"
#include "pages/PageMediaAdjustGLN.h"
#include "pages/PageMediaAdjustXQ.h"
#include "pages/PageMediaAdjustZW.h"
#include "pages/PageMediaGLN.h"
#include "pages/PageMediaXQ.h"
#include "pages/PageSensorGLN.h"
#include "pages/PageSensorXQ.h"
#include "pages/PageSensorZW.h"

namespace {
template <class Page>
std::unique_ptr<CPage> MakePage() {
    return std::make_unique<Page>();
}
}  // namespace

void RegisterServicePages() {
    CPageFactory::Register(PageKind::Actuator, PageFamily::GLN, true, MakePage<CPageActuatorGLN>);
    CPageFactory::Register(PageKind::Actuator, PageFamily::XQ, true, MakePage<CPageActuatorXQ>);
    CPageFactory::Register(PageKind::Actuator, PageFamily::ZW, true, MakePage<CPageActuatorZW>);
    CPageFactory::Register(PageKind::Sensor, PageFamily::GLN, true, MakePage<CPageSensorGLN>);
    CPageFactory::Register(PageKind::Sensor, PageFamily::XQ, true, MakePage<CPageSensorXQ>);
    CPageFactory::Register(PageKind::Sensor, PageFamily::ZW, true, MakePage<CPageSensorZW>);
    for (bool mainte : {false, true}) {
        CPageFactory::Register(PageKind::Heater, PageFamily::GLN, mainte, MakePage<CPageHeaterGLN>);
        CPageFactory::Register(PageKind::Heater, PageFamily::XQ, mainte, MakePage<CPageHeaterXQ>);
        CPageFactory::Register(PageKind::Heater, PageFamily::ZW, mainte, MakePage<CPageHeaterZW>);
        CPageFactory::Register(PageKind::Media, PageFamily::GLN, mainte, MakePage<CPageMediaGLN>);
        CPageFactory::Register(PageKind::MediaAdjust, PageFamily::GLN, mainte, MakePage<CPageMediaAdjustGLN>);
        CPageFactory::Register(PageKind::MediaAdjust, PageFamily::XQ, mainte, MakePage<CPageMediaAdjustXQ>);
        CPageFactory::Register(PageKind::MediaAdjust, PageFamily::ZW, mainte, MakePage<CPageMediaAdjustZW>);
        CPageFactory::Register(PageKind::Mecha, PageFamily::GLN, mainte, MakePage<CPageMechaGLN>);
        CPageFactory::Register(PageKind::Mecha, PageFamily::XQ, mainte, MakePage<CPageMechaXQ>);
        CPageFactory::Register(PageKind::Mecha, PageFamily::ZW, mainte, MakePage<CPageMechaZW>);
        CPageFactory::Register(PageKind::Media, PageFamily::XQ, mainte, MakePage<CPageMediaXQ>);
    }
}

// The page factory's makers of the service pages, by kind, family and panel.
#include "pages/ServicePages.h"

#include "pages/PageActuatorGLN.h"
#include "pages/PageActuatorXQ.h"
#include "pages/PageActuatorZW.h"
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
#include "pages/PageMediaZW.h"
#include "pages/PageSensorGLN.h"
#include "pages/PageSensorXQ.h"
#include "pages/PageSensorZW.h"

namespace {
// Builds the table from which a service page is created by kind, family and panel. Each row pairs
// those three keys with an instance of this template, whose address serves as the maker; calling
// it makes a new page and hands ownership to the caller as a CPage. No page exists until a maker
// is called.
template <class Page>
std::unique_ptr<CPage> MakePage() {
    return std::make_unique<Page>();
}
}  // namespace

// The table is built once, on the first call, and the returned reference stays valid for later
// callers.
const std::vector<PageMaker>& ServicePages() {
    static const std::vector<PageMaker> pages = [] {
        using K = PageKind;
        using F = PageFamily;
        // Actuator and sensor pages are entered with true alone, so the table offers them for the
        // maintenance panel and not for the other one.
        std::vector<PageMaker> v = {
            {K::Actuator, F::GLN, true, MakePage<CPageActuatorGLN>},
            {K::Actuator, F::XQ, true, MakePage<CPageActuatorXQ>},
            {K::Actuator, F::ZW, true, MakePage<CPageActuatorZW>},
            {K::Sensor, F::GLN, true, MakePage<CPageSensorGLN>},
            {K::Sensor, F::XQ, true, MakePage<CPageSensorXQ>},
            {K::Sensor, F::ZW, true, MakePage<CPageSensorZW>},
        };
        // These kinds are entered for both panels with the same class: 4 kinds by 3 families by 2
        // panels add 24 rows to the 6 above. A new family needs a row for each kind here and in
        // the list above.
        for (bool mainte : {false, true}) {
            v.push_back({K::Heater, F::GLN, mainte, MakePage<CPageHeaterGLN>});
            v.push_back({K::Heater, F::XQ, mainte, MakePage<CPageHeaterXQ>});
            v.push_back({K::Heater, F::ZW, mainte, MakePage<CPageHeaterZW>});
            v.push_back({K::Media, F::GLN, mainte, MakePage<CPageMediaGLN>});
            v.push_back({K::Media, F::XQ, mainte, MakePage<CPageMediaXQ>});
            v.push_back({K::Media, F::ZW, mainte, MakePage<CPageMediaZW>});
            v.push_back({K::Mecha, F::GLN, mainte, MakePage<CPageMechaGLN>});
            v.push_back({K::Mecha, F::XQ, mainte, MakePage<CPageMechaXQ>});
            v.push_back({K::Mecha, F::ZW, mainte, MakePage<CPageMechaZW>});
            v.push_back({K::MediaAdjust, F::GLN, mainte, MakePage<CPageMediaAdjustGLN>});
            v.push_back({K::MediaAdjust, F::XQ, mainte, MakePage<CPageMediaAdjustXQ>});
            v.push_back({K::MediaAdjust, F::ZW, mainte, MakePage<CPageMediaAdjustZW>});
        }
        return v;
    }();
    return pages;
}

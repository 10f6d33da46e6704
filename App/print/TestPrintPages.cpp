// The makers of the test-print pages: the maintenance panel's test-print tab of each family.
#include "print/TestPrintPages.h"

#include <memory>

#include "pages/PageFactory.h"
#include "print/PageTestPrintGLN.h"
#include "print/PageTestPrintXQ.h"
#include "print/PageTestPrintZW.h"

namespace {

template <class T>
std::unique_ptr<CPage> Make() {
    return std::make_unique<T>();
}

}  // namespace

void RegisterTestPrintPages() {
    static const bool bDone = [] {
        CPageFactory::Register(PageKind::TestPrint, PageFamily::GLN, true, &Make<CPageTestPrintGLN>);
        CPageFactory::Register(PageKind::TestPrint, PageFamily::XQ, true, &Make<CPageTestPrintXQ>);
        CPageFactory::Register(PageKind::TestPrint, PageFamily::ZW, true, &Make<CPageTestPrintZW>);
        return true;
    }();
    (void)bDone;
}

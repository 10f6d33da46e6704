// The one place where the tabbed panels get their pages: a page class registers its maker for its
// kind and family; until one is registered the panel gets a plain page shown from its template.
#pragma once

#include <memory>

#include "pages/Page.h"
#include "pages/PageKind.h"

class CPageFactory {
public:
    using Maker = std::unique_ptr<CPage> (*)();
    // bMainte: the maker serves the maintenance panel's page of that kind (FALSE: the detail panel's).
    // A null maker puts back the program's own page of that kind, if it has one.
    static void Register(PageKind kind, PageFamily family, bool bMainte, Maker maker);
    static std::unique_ptr<CPage> Make(PageKind kind, PageFamily family, bool bMainte);
};

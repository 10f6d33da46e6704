// The makers of the pages by kind, family and panel: the program's own list, and what tests register.
#include "pages/PageFactory.h"

#include <map>
#include <tuple>
#include <vector>

#include "pages/MaintenancePages.h"
#include "pages/ServicePages.h"

namespace {

using Key = std::tuple<int, int, bool>;

struct BuiltInPage {
    PageKind kind;
    PageFamily family;
    bool bMainte;
    CPageFactory::Maker maker;
};

// The page classes of the program, each under its kind, family and panel. A page is listed here
// rather than registered by a static object of its own file, which linking a static library drops.
const std::vector<BuiltInPage>& BuiltInPages() {
    static const std::vector<BuiltInPage> pages = [] {
        std::vector<BuiltInPage> v;
        for (const PageMaker& m : MaintenancePages()) v.push_back({m.kind, m.family, m.bMainte, m.maker});
        for (const PageMaker& m : ServicePages()) v.push_back({m.kind, m.family, m.bMainte, m.maker});
        return v;
    }();
    return pages;
}

std::map<Key, CPageFactory::Maker>& Makers() {
    static std::map<Key, CPageFactory::Maker> makers = [] {
        std::map<Key, CPageFactory::Maker> m;
        for (const auto& p : BuiltInPages())
            m[Key(static_cast<int>(p.kind), static_cast<int>(p.family), p.bMainte)] = p.maker;
        return m;
    }();
    return makers;
}

}  // namespace

void CPageFactory::Register(PageKind kind, PageFamily family, bool bMainte, Maker maker) {
    const Key key(static_cast<int>(kind), static_cast<int>(family), bMainte);
    if (!maker) {
        // No maker: the program's own page of that kind serves again.
        for (const auto& p : BuiltInPages())
            if (Key(static_cast<int>(p.kind), static_cast<int>(p.family), p.bMainte) == key) maker = p.maker;
    }
    Makers()[key] = maker;
}

std::unique_ptr<CPage> CPageFactory::Make(PageKind kind, PageFamily family, bool bMainte) {
    auto it = Makers().find(Key(static_cast<int>(kind), static_cast<int>(family), bMainte));
    if (it != Makers().end() && it->second)
        if (auto page = it->second()) return page;
    return std::make_unique<CPage>();
}

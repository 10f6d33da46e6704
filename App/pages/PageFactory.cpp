#include "pages/PageFactory.h"

#include <map>
#include <tuple>

#include "pages/ServicePages.h"

namespace {

using Key = std::tuple<int, int, bool>;

std::map<Key, CPageFactory::Maker>& Makers() {
    static std::map<Key, CPageFactory::Maker> makers;
    return makers;
}

// The pages of the tree register once, before any maker is looked up or replaced.
void EnsureBuiltIns() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterServicePages();
}

}  // namespace

void CPageFactory::Register(PageKind kind, PageFamily family, bool bMainte, Maker maker) {
    EnsureBuiltIns();
    Makers()[Key(static_cast<int>(kind), static_cast<int>(family), bMainte)] = maker;
}

std::unique_ptr<CPage> CPageFactory::Make(PageKind kind, PageFamily family, bool bMainte) {
    EnsureBuiltIns();
    auto it = Makers().find(Key(static_cast<int>(kind), static_cast<int>(family), bMainte));
    if (it != Makers().end() && it->second)
        if (auto page = it->second()) return page;
    return std::make_unique<CPage>();
}

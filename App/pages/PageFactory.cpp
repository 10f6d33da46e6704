#include "pages/PageFactory.h"

#include <map>
#include <tuple>

namespace {

using Key = std::tuple<int, int, bool>;

std::map<Key, CPageFactory::Maker>& Makers() {
    static std::map<Key, CPageFactory::Maker> makers;
    return makers;
}

}  // namespace

void CPageFactory::Register(PageKind kind, PageFamily family, bool bMainte, Maker maker) {
    Makers()[Key(static_cast<int>(kind), static_cast<int>(family), bMainte)] = maker;
}

std::unique_ptr<CPage> CPageFactory::Make(PageKind kind, PageFamily family, bool bMainte) {
    auto it = Makers().find(Key(static_cast<int>(kind), static_cast<int>(family), bMainte));
    if (it != Makers().end() && it->second)
        if (auto page = it->second()) return page;
    return std::make_unique<CPage>();
}

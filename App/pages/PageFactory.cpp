#include "pages/PageFactory.h"

#include <map>
#include <tuple>

#include "pages/MaintenancePages.h"
#include "pages/ServicePages.h"

namespace {

using Key = std::tuple<int, int, bool>;

std::map<Key, CPageFactory::Maker>& Table() {
    static std::map<Key, CPageFactory::Maker> makers;
    return makers;
}

// The pages built into the program register once, before the first page is made or registered
// (panels and their pages live on the UI thread only), so a later registration replaces them.
bool g_bBuiltInsRegistered = false;

std::map<Key, CPageFactory::Maker>& Makers() {
    if (!g_bBuiltInsRegistered) {
        g_bBuiltInsRegistered = true;
        RegisterMaintenancePages();
        RegisterServicePages();
    }
    return Table();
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

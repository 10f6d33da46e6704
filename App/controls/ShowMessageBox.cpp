/*
 * Shows message boxes one at a time by means of a shared flag. The functions test the flag before
 * they create the guard, and this order matters: a guard made first would set the flag and the
 * test would then refuse the box.
 */
#include "controls/ShowMessageBox.h"

#include "platform/res/Resources.h"
#include "platform/ui/MessageBox.h"

namespace {

// Holds the flag for the lifetime of one box, also when showing it throws.
class CBoxGuard {
public:
    CBoxGuard() { g_bMessageBoxShowing = 1; }
    // Writes 0 rather than the earlier value, so guards must not nest: an inner one would clear
    // the flag while the outer box is still open.
    ~CBoxGuard() { g_bMessageBoxShowing = 0; }
    CBoxGuard(const CBoxGuard&) = delete;
    CBoxGuard& operator=(const CBoxGuard&) = delete;
};

}  // namespace

int ShowMessageBox(const std::string& strText, UINT nType, UINT /*nHelpId*/) {
    if (g_bMessageBoxShowing) return -1;
    CBoxGuard guard;
    return AppMessageBox(strText, nType);
}

int ShowMessageBoxById(UINT nStringId, UINT nType) {
    if (g_bMessageBoxShowing) return -1;
    CBoxGuard guard;
    return AppMessageBox(res::Resources::LoadString(static_cast<int>(nStringId)), nType);
}

int ShowWndMessageBox(CWnd* pOwner, const std::string& strText, const std::string& strCaption, UINT nType) {
    if (g_bMessageBoxShowing || !pOwner || !pOwner->GetSafeHwnd()) return -1;
    CBoxGuard guard;
    return UiMessageBox(pOwner->GetSafeHwnd(), strText, strCaption, nType);
}

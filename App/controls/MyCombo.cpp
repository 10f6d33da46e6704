/*
 * Fills a combo box with texts from the string table and gives each item an integer as its data.
 * SetItem and SetItemWithParam share InsertText, while SetItems runs its own loop over consecutive
 * ids. SelectByData and GetSelectedData then work with that integer, so callers need not depend on
 * positions.
 */
#include "controls/MyCombo.h"

#include "core/ControlContext.h"
#include "platform/res/Resources.h"

BOOL CMyCombo::Attach(CWnd* pParent, UINT nID, UINT nFirstStringId, int nCount, int nSelect) {
    if (!CMyCombo::Attach(pParent, nID)) return FALSE;
    return SetItems(nFirstStringId, nCount, nSelect);
}

BOOL CMyCombo::Attach(CWnd* pParent, UINT nID) {
    if (!pParent || GetSafeHwnd()) return FALSE;
    return SubclassDlgItemOfClass(nID, pParent, "ComboBox");
}

BOOL CMyCombo::InsertText(const char* pszTrace, UINT nStringId, int nIndex, bool bExplicitData, int nData,
                          int nSelect) {
    if (!GetSafeHwnd()) return FALSE;
    const std::string text = res::Resources::LoadString(static_cast<int>(nStringId));
    // An empty text counts as missing: it is traced and nothing is inserted.
    if (text.empty()) {
        IControlContext::Current().Trace(pszTrace, -1, static_cast<int>(nStringId));
        return FALSE;
    }
    const int pos = InsertString(nIndex, text);
    if (pos == CB_ERR) return FALSE;
    // The returned position is stored, not nIndex, because an index of -1 appends and only the
    // result tells where the item went.
    SetItemData(pos, static_cast<DWORD_PTR>(static_cast<INT_PTR>(bExplicitData ? nData : pos)));
    SetCurSel(nSelect);
    return TRUE;
}

BOOL CMyCombo::SetItem(UINT nStringId, int nIndex, int nSelect) {
    return InsertText("CMyCombo::SetItem", nStringId, nIndex, false, 0, nSelect);
}

BOOL CMyCombo::SetItemWithParam(UINT nStringId, int nData, int nIndex, int nSelect) {
    return InsertText("CMyCombo::SetItemWithParam", nStringId, nIndex, true, nData, nSelect);
}

// With a first id of 100 and a count of 3, the ids 100, 101 and 102 go to positions 0, 1 and 2. A
// failure on the way keeps the items already inserted and leaves the selection unset by this call.
BOOL CMyCombo::SetItems(UINT nFirstStringId, int nCount, int nSelect) {
    if (!GetSafeHwnd()) return FALSE;
    for (int i = 0; i < nCount; ++i) {
        const UINT id = nFirstStringId + static_cast<UINT>(i);
        const std::string text = res::Resources::LoadString(static_cast<int>(id));
        if (text.empty()) {
            IControlContext::Current().Trace("CMyCombo::SetItems", -1, static_cast<int>(id));
            return FALSE;
        }
        const int pos = InsertString(i, text);
        if (pos == CB_ERR) return FALSE;
        SetItemData(pos, static_cast<DWORD_PTR>(static_cast<INT_PTR>(pos)));
    }
    SetCurSel(nSelect);
    return TRUE;
}

BOOL CMyCombo::SelectByData(int nValue) {
    if (!GetSafeHwnd()) return FALSE;
    const int n = GetCount();
    for (int i = 0; i < n; ++i) {
        // Going through INT_PTR keeps the sign, so data stored as -1 compares equal to -1 again.
        if (static_cast<int>(static_cast<INT_PTR>(GetItemData(i))) == nValue) {
            SetCurSel(i);
            return TRUE;
        }
    }
    return FALSE;
}

int CMyCombo::GetSelectedData() {
    if (!GetSafeHwnd()) return CB_ERR;
    const int sel = GetCurSel();
    // An item whose own data is -1 gives the same result as no selection.
    if (sel == CB_ERR) return CB_ERR;
    return static_cast<int>(static_cast<INT_PTR>(GetItemData(sel)));
}

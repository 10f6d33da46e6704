/*
 * Declares a list control whose items are addressed by position, so inserting or deleting one
 * shifts those after it.
 */
#pragma once
// "ListBox": a single-selection list in insertion order. LBS_NOTIFY sends LBN_SELCHANGE.
#include <string>

#include "platform/ui/Wnd.h"

class CListBox : public CWnd {
public:
    int AddString(const std::string& text);
    int InsertString(int nIndex, const std::string& text);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int GetText(int nIndex, std::string& text) const;
    DWORD_PTR GetItemData(int nIndex) const;
    // DWORD_PTR is wide enough for a pointer or a number.
    int SetItemData(int nIndex, DWORD_PTR data);
    int SetTopIndex(int nIndex);
};

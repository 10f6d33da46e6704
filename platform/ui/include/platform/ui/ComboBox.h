#pragma once
// "ComboBox": CBS_DROPDOWNLIST (a list only) or CBS_DROPDOWN (with an edit). Items keep the order
// they were inserted in (never sorted). A selection by the user sends CBN_SELCHANGE.
#include <string>

#include "platform/ui/Wnd.h"

class CComboBox : public CWnd {
public:
    int AddString(const std::string& text);
    int InsertString(int nIndex, const std::string& text);  // -1 appends; returns the position or CB_ERR
    int DeleteString(UINT nIndex);                          // remaining count or CB_ERR
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;                               // CB_ERR when nothing is selected
    int SetCurSel(int nSelect);                          // -1 clears; returns the index or CB_ERR
    int GetLBText(int nIndex, std::string& text) const;  // length or CB_ERR
    std::string GetLBText(int nIndex) const;
    int GetLBTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;  // CB_ERR for a bad index
    int SetItemData(int nIndex, DWORD_PTR data);
    // First item from after nStartAfter (-1 = from the start, wrapping) whose text begins with the
    // given text, without regard to case; CB_ERR when none.
    int FindString(int nStartAfter, const std::string& text) const;
    int FindStringExact(int nStartAfter, const std::string& text) const;  // whole text, any case
    int SelectString(int nStartAfter, const std::string& text);
};

#pragma once
// "SysTabControl32": one row of tabs with an optional image each. A click on another tab sends
// TCN_SELCHANGING and then TCN_SELCHANGE to the parent (reflected to the control first). With
// TCS_OWNERDRAWFIXED the default painting asks DrawItem (ODT_TAB, itemID = tab index) for each tab.
#include <string>

#include "platform/ui/Wnd.h"

class CImageList;

class CTabCtrl : public CWnd {
public:
    int InsertItem(int nItem, const std::string& text, int nImage = -1);  // index or -1
    BOOL DeleteAllItems();
    int GetItemCount() const;
    int GetCurSel() const;     // -1 when none
    int SetCurSel(int nItem);  // returns the previous selection; sends no notification
    BOOL GetItemRect(int nItem, CRect* rect) const;
    std::string GetItemText(int nItem) const;
    int GetItemImage(int nItem) const;
    int GetRowCount() const;
    // FALSE: window rectangle to display area; TRUE: display area to window rectangle.
    void AdjustRect(BOOL bLarger, CRect* rect) const;
    CImageList* SetImageList(CImageList* pImageList);  // not owned; returns the previous one
    CImageList* GetImageList() const;
    int HitTest(CPoint pt) const;  // tab index or -1
};

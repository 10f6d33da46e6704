// The kit's combo box: binds a template "ComboBox" by id and fills it from the string table of the
// current resources. A missing text stops the filling with a trace record and FALSE.
#pragma once

#include "platform/ui/ComboBox.h"

class CMyCombo : public CComboBox {
public:
    ~CMyCombo() override = default;

    // Binds, then SetItems with the three values; its result.
    virtual BOOL Attach(CWnd* pParent, UINT nID, UINT nFirstStringId, int nCount, int nSelect);
    virtual BOOL Attach(CWnd* pParent, UINT nID);
    // Inserts one text at nIndex (-1 appends) with its position as item data; selects nSelect
    // (-1 clears the selection).
    virtual BOOL SetItem(UINT nStringId, int nIndex, int nSelect);
    // Inserts the texts nFirstStringId .. +nCount-1 at positions 0 .. nCount-1, then selects.
    virtual BOOL SetItems(UINT nFirstStringId, int nCount, int nSelect);
    virtual BOOL SetItemWithParam(UINT nStringId, int nData, int nIndex, int nSelect);
    // Selects the first item whose data equals the value; FALSE (selection kept) when none does.
    virtual BOOL SelectByData(int nValue);
    // The item data of the selection; CB_ERR (-1) when nothing is selected.
    virtual int GetSelectedData();

private:
    BOOL InsertText(const char* pszTrace, UINT nStringId, int nIndex, bool bExplicitData, int nData,
                    int nSelect);
};

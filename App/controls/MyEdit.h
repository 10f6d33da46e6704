// The kit's edit: binds a template "Edit" by id, optionally with a text limit and an enable state.
// The enable-only overload takes a bool, so Attach(p, id, 8) is always the text limit.
#pragma once

#include <string>

#include "platform/ui/Edit.h"

class CMyEdit : public CEdit {
public:
    ~CMyEdit() override = default;

    virtual BOOL Attach(CWnd* pParent, UINT nID, int nLimit, BOOL bEnable);
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nLimit);
    virtual BOOL Attach(CWnd* pParent, UINT nID, bool bEnable);
    virtual BOOL Attach(CWnd* pParent, UINT nID);
    virtual void SetText(const std::string& strText);
    virtual void GetText(std::string& strText);
    // The text read as the C runtime's _wtoi reads it; 0 without a window.
    virtual int GetInt();
    virtual void SetInt(int nValue);

    // Leading blanks, an optional sign and ASCII digits; 0 when there are none.
    static int TextToInt(const std::string& strText);

protected:
    BOOL BindEdit(CWnd* pParent, UINT nID);
};

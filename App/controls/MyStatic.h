// The kit's static: binds to a template static by id after a class check, and sets its text from
// numbers and unit texts. Every operation on an unbound object does nothing.
#pragma once

#include <string>

#include "platform/ui/Static.h"

class CMyStatic : public CStatic {
public:
    ~CMyStatic() override = default;

    // A new child static under the parent: empty text, no style but WS_CHILD (so hidden), id 0xFFFF.
    virtual BOOL CreateHidden(CWnd* pParent);
    virtual BOOL Attach(CWnd* pParent, UINT nID);
    virtual void SetText(const std::string& strText);
    virtual void GetText(std::string& strText);
    virtual void SetInt(int nValue);
    virtual void SetIntUnit(int nValue, const std::string& strUnit);
    virtual void SetUInt(unsigned nValue);
    virtual void SetUIntUnit(unsigned nValue, const std::string& strUnit);
    // 1 or 2 decimals; any other count sets an empty text.
    virtual void SetFloat(float fValue, int nDecimals);
    virtual void SetFloatUnit(float fValue, int nDecimals, const std::string& strUnit);

protected:
    BOOL BindStatic(CWnd* pParent, UINT nID);
};

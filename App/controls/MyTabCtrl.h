// The kit's tab control: binds a "SysTabControl32" and clips its children.
#pragma once

#include "platform/ui/TabCtrl.h"

class CMyTabCtrl : public CTabCtrl {
public:
    ~CMyTabCtrl() override = default;
    virtual BOOL Attach(CWnd* pParent, UINT nID);
};

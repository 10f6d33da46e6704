// The kit's progress bar: binds a "msctls_progress32"; the owner sets its position.
#pragma once

#include "platform/ui/ProgressCtrl.h"

class CMyProgressCtrl : public CProgressCtrl {
public:
    ~CMyProgressCtrl() override = default;
    virtual BOOL Attach(CWnd* pParent, UINT nID);
};

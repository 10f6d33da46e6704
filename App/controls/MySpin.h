// The kit's up-down control: binds a template "msctls_updown32" by id with a 16-bit range
// (UDM_SETRANGE, each limit cut to a signed 16-bit value) or a 32-bit one, and a 32-bit position.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"

class CMySpin : public CSpinButtonCtrl {
public:
    ~CMySpin() override = default;

    virtual BOOL Attach(CWnd* pParent, UINT nID, int nLower, int nUpper, int nPos, BOOL bEnable);
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nLower, int nUpper, int nPos);
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nLower, int nUpper);
    virtual BOOL Attach(CWnd* pParent, UINT nID);
    virtual BOOL Attach32(CWnd* pParent, UINT nID, int nMin, int nMax, int nPos);
    virtual void SetPos(int nPos);
    virtual int GetPos();

protected:
    BOOL BindSpin(CWnd* pParent, UINT nID);
    void SetRange16(int nLower, int nUpper);
};

#pragma once
// "msctls_updown32": an up-down control with a 32-bit range and position. UDS_AUTOBUDDY takes the
// previous sibling as buddy, UDS_ALIGNRIGHT places the control at the buddy's right edge, and
// UDS_SETBUDDYINT writes the position into the buddy as a decimal text. An arrow press sends
// UDN_DELTAPOS (NMUPDOWN) reflected to the control first and then to the parent; a handler may change
// iDelta or refuse the step with a non-zero result. Up adds when the range is minimum < maximum.
#include "platform/ui/Wnd.h"

class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    void GetRange32(int& nLower, int& nUpper) const;
    int SetPos32(int nPos);  // returns the previous position; the position is kept within the range
    int GetPos32(BOOL* pError = nullptr) const;
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const;
};

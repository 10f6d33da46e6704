/*
 * Declares a progress bar whose range is set with 16-bit or int bounds.
 */
#pragma once
// "msctls_progress32".
#include "platform/ui/Wnd.h"

class CProgressCtrl : public CWnd {
public:
    void SetRange(short nLower, short nUpper);
    void SetRange32(int nLower, int nUpper);
    int SetPos(int nPos);  // returns the previous position
    int GetPos() const;
};

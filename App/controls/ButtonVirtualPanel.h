// A key of the on-screen operation panel drawn by the system: posts WM_VPANEL_KEYDOWN to its parent
// when the left button goes down on it and WM_VPANEL_KEYUP when it comes up (wParam = its control
// id). The press captures the mouse, so every key down is followed by a key up; the second press of
// a double click is a second key down. Space and an assistive tool's press send the same pair.
#pragma once

#include "controls/MyButton.h"
#include "controls/VPanelMessages.h"

class CButtonVirtualPanel : public CMyButton {
protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    bool m_bSpaceDown = false;
};

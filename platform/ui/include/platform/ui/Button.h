#pragma once
// "Button": push (BS_PUSHBUTTON, BS_DEFPUSHBUTTON), check (BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE,
// BS_AUTO3STATE with BST_INDETERMINATE), radio (BS_RADIOBUTTON, BS_AUTORADIOBUTTON: the group runs
// from a WS_GROUP control to the next one; a group may have none checked), group box (BS_GROUPBOX)
// and owner-drawn (BS_OWNERDRAW: DrawItem paints it). A click sends BN_CLICKED to the parent.
#include "platform/ui/Wnd.h"

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;  // ODS_SELECTED while pressed, ODS_FOCUS with the focus
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    void Click();  // as a user's click: auto check and radio states change, BN_CLICKED is sent
};

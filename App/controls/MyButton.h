// The kit's push button: binds to a template "Button" by id and shows the hand cursor. The check
// box and radio button of the kit (CMyRadio, CMyCheck) keep the arrow.
#pragma once

#include <string>

#include "platform/ui/Button.h"

class CMyButton : public CButton {
public:
    ~CMyButton() override = default;

    virtual BOOL Attach(CWnd* pParent, UINT nID);
    // The framework's result (TRUE when the button was disabled before); 0 without a window.
    virtual BOOL EnableCtrl(BOOL bEnable);
    virtual void SetText(const std::string& strText);

protected:
    // Binds with the class check and sets the cursor of the class.
    BOOL BindButton(CWnd* pParent, UINT nID);
    virtual int CursorShape() const { return IDC_HAND; }
};

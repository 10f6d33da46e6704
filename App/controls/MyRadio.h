// The kit's radio button: a CMyButton that keeps the normal arrow cursor.
#pragma once

#include "controls/MyButton.h"

class CMyRadio : public CMyButton {
protected:
    int CursorShape() const override { return IDC_ARROW; }
};

// The kit's check box: a CMyButton that keeps the normal arrow cursor.
#pragma once

#include "controls/MyButton.h"

class CMyCheck : public CMyButton {
protected:
    int CursorShape() const override { return IDC_ARROW; }
};

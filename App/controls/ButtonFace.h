// The themed face shared by the owner-drawn push buttons of the kit.
#pragma once

#include "platform/ui/DC.h"

// The push-button theme state of a draw request: disabled wins over pressed, pressed over hot.
int PushButtonThemeState(UINT nItemState, bool bHover);
void DrawPushButtonFace(CDC* pDC, const CRect& rc, UINT nItemState, bool bHover);

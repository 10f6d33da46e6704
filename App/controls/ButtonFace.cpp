/*
 * Reduces an item state and the caller's hover flag to one theme state and paints the push-button
 * background with it.
 */
#include "controls/ButtonFace.h"

int PushButtonThemeState(UINT nItemState, bool bHover) {
    if (nItemState & ODS_DISABLED) return PBS_DISABLED;
    if (nItemState & ODS_SELECTED) return PBS_PRESSED;
    if (bHover) return PBS_HOT;
    return PBS_NORMAL;
}

void DrawPushButtonFace(CDC* pDC, const CRect& rc, UINT nItemState, bool bHover) {
    pDC->DrawThemeBackground(BP_PUSHBUTTON, PushButtonThemeState(nItemState, bHover), rc);
}

#pragma once
// "Static": text (SS_LEFT, SS_CENTER, SS_RIGHT, SS_CENTERIMAGE, word-wrapped unless
// SS_LEFTNOWORDWRAP), a bitmap (SS_BITMAP), owner-drawn (SS_OWNERDRAW: DrawItem paints it) or a frame.
// With SS_NOTIFY a click sends STN_CLICKED to the parent.
#include "platform/ui/Bitmap.h"
#include "platform/ui/Wnd.h"

class CStatic : public CWnd {
public:
    // The control keeps a copy; nullptr removes the picture. Returns TRUE when a picture was shown before.
    BOOL SetBitmap(const CBitmap* pBitmap);
    const CBitmap* GetBitmap() const;
};

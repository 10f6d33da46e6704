// A colour label above a column of per-colour controls: its text centred on a fixed back colour,
// with an optional frame. The template control is an owner-drawn static.
#pragma once

#include <string>

#include "platform/ui/Static.h"

class CColorSwatch : public CStatic {
public:
    // Binds the template child and sets its colours (COLORREF values).
    BOOL Attach(UINT nID, CWnd* pParent, COLORREF clrText, COLORREF clrBack);
    void SetFrame(COLORREF clrFrame, int nWidth);

    COLORREF GetTextColor() const { return m_clrText; }
    COLORREF GetBackColor() const { return m_clrBack; }
    int GetFrameWidth() const { return m_nFrameWidth; }
    COLORREF GetFrameColor() const { return m_clrFrame; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

private:
    COLORREF m_clrText = 0;
    COLORREF m_clrBack = 0xFFFFFF;
    COLORREF m_clrFrame = 0;
    int m_nFrameWidth = 0;
};

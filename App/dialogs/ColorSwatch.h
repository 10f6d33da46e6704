// A colour label above a column of per-colour controls: the kit's colour static, its text centred
// on its back colour, with an optional frame. Unlike the plain colour static it always paints that
// colour: the Lm label's magenta is the kit's transparent key colour, which would leave it blank.
#pragma once

#include <string>

#include "controls/ColorStatic.h"

class CColorSwatch : public CColorStatic {
public:
    using CColorStatic::Attach;
    // Binds the template child and sets its colours (COLORREF values); on a bound swatch it only
    // sets the colours.
    BOOL Attach(UINT nID, CWnd* pParent, COLORREF clrText, COLORREF clrBack);

    int GetFrameWidth() const { return m_nFrameWidth; }
    COLORREF GetFrameColor() const { return m_clrFrame; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
};

// A colour static with its own font: the GUI font with another height and weight.
#pragma once

#include "controls/ColorStatic.h"
#include "platform/ui/Font.h"

class CFontStatic : public CColorStatic {
public:
    using CColorStatic::Attach;
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrText, COLORREF clrBack, int nHeight,
                        int nWeight);
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrText, int nHeight, int nWeight);
    // Without a window nothing; else the new font replaces the control's own and is set (redraw).
    virtual void SetFont(int nHeight, int nWeight);

private:
    CFont m_font;
};

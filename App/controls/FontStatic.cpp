/*
 * Adds a font of its own to a colour label: each Attach binds through the base class first,
 * because SetFont does nothing without a window.
 */
#include "controls/FontStatic.h"

BOOL CFontStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrText, COLORREF clrBack, int nHeight,
                         int nWeight) {
    if (!CColorStatic::Attach(pParent, nID, clrText, clrBack)) return FALSE;
    SetFont(nHeight, nWeight);
    return TRUE;
}

BOOL CFontStatic::Attach(CWnd* pParent, UINT nID, COLORREF clrText, int nHeight, int nWeight) {
    if (!CColorStatic::Attach(pParent, nID, clrText)) return FALSE;
    SetFont(nHeight, nWeight);
    return TRUE;
}

void CFontStatic::SetFont(int nHeight, int nWeight) {
    if (!GetSafeHwnd()) return;
    CFont font;
    // Built in a local, so a failure keeps the font in use.
    if (!font.CreateGuiFont(nHeight, nWeight)) return;
    m_font = font;
    CWnd::SetFont(&m_font, TRUE);
}

// A static that draws its text in its own text and back colours, aligned as its template style
// says (SS_CENTER, SS_RIGHT, SS_CENTERIMAGE), with an optional frame. The colour setters do not
// repaint; callers follow them with a text change or an invalidation. A colour label paints its back
// colour whatever it is (magenta is an ink colour too); only kParentBack leaves the background to the
// parent.
#pragma once

#include "controls/MyStatic.h"
#include "platform/ui/Font.h"

class CColorStatic : public CMyStatic {
public:
    // No back colour: the text stands on whatever the parent shows (no COLORREF has a top byte).
    static constexpr COLORREF kParentBack = 0xFF000000;

    BOOL Attach(CWnd* pParent, UINT nID) override;
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrText, COLORREF clrBack);
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrText);
    virtual void SetColors(COLORREF clrText, COLORREF clrBack);
    virtual void SetFrame(COLORREF clrFrame, int nWidth);

    COLORREF GetTextColor() const { return m_clrText; }
    COLORREF GetBackColor() const { return m_clrBack; }
    // The DrawText flags of a template style.
    static UINT TextFormat(DWORD dwTemplateStyle);

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    // Binds, remembers the template style and switches to owner drawing.
    BOOL BindColor(CWnd* pParent, UINT nID);
    CFont LabelFont() const;

    DWORD m_dwTemplateStyle = 0;
    COLORREF m_clrText = GetSysColor(COLOR_BTNTEXT);
    COLORREF m_clrBack = GetSysColor(COLOR_BTNFACE);
    COLORREF m_clrFrame = GetSysColor(COLOR_BTNFACE);
    int m_nFrameWidth = 0;
};

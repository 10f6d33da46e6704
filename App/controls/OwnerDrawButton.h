// A themed push-button face without content; a derived class draws its caption or picture in
// DrawContent, after the face.
#pragma once

#include "controls/MyButton.h"

class COwnerDrawButton : public CMyButton {
public:
    // Binds, then makes the button owner-drawn.
    BOOL Attach(CWnd* pParent, UINT nID) override;
    virtual void DrawContent(LPDRAWITEMSTRUCT lpDIS);

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseHover(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;

private:
    bool m_bHover = false;
};

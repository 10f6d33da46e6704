// A section caption: a black line along the top, a black bar at the left and the caption in grey
// on white. Bound to a template static or created under a parent by code.
#pragma once

#include "controls/MyStatic.h"
#include "platform/ui/Font.h"

class CGroupTitleStatic : public CMyStatic {
public:
    BOOL Attach(CWnd* pParent, UINT nID) override;
    // A new hidden child with the caption; the owner positions and shows it.
    virtual BOOL Create(CWnd* pParent, const std::string& strCaption);

    void Render(CDC* pDC, int nWidth, int nHeight);

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

private:
    CFont m_font;
    void SetCaptionFont();
};

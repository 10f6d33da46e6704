// The program's standard push button: an owner-drawn themed face with a bitmap of the current
// resources (a second one while disabled), the caption beside it, a hover look and a focus frame.
// Bitmap pixels of the TransparentColor setting are left out.
#pragma once

#include "controls/MyButton.h"
#include "platform/ui/Bitmap.h"

class CBmpButton : public CMyButton {
public:
    using CMyButton::Attach;
    // Binds, then SetBitmaps (whose result is ignored); TRUE when binding succeeded.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nNormalId, int nDisabledId, int nPosition);
    // nDisabledId 0 = none; nPosition 1 = the image at the right edge. FALSE without a window or
    // when the normal bitmap does not load (the stored ids stay).
    virtual BOOL SetBitmaps(int nNormalId, int nDisabledId, int nPosition);
    virtual int GetBitmapId() const { return m_nNormalId; }

    int GetDisabledBitmapId() const { return m_nDisabledId; }
    bool IsHover() const { return m_bHover; }

    // Where the bitmap's left edge and the caption start go (tx 0 = no offset), as the face lays
    // them out for an item W wide and a bitmap bw wide.
    static void Layout(int nWidth, int nBitmapWidth, bool bCaption, bool bLeftStyle, int nPosition, int* pX,
                       int* pTextX);

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseHover(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnKillFocus(CWnd* pNewWnd) override;

private:
    int m_nNormalId = 0;
    int m_nDisabledId = 0;
    CBitmap m_bmpNormal;
    CBitmap m_bmpDisabled;
    int m_nBorderX = 0;
    int m_nBorderY = 0;
    bool m_bHover = false;
    int m_nPosition = 0;
};

// A picture key of the on-screen operation panel (the cross keys): an owner-drawn themed face with
// its normal or disabled bitmap centred and no caption; reports down and up like
// CButtonVirtualPanel.
#pragma once

#include "controls/MyButton.h"
#include "controls/VPanelMessages.h"
#include "platform/ui/Bitmap.h"

class CButtonBmpVirtualPanel : public CMyButton {
public:
    using CMyButton::Attach;
    // Binds, then SetBitmaps (whose result is ignored); nUnused is not used.
    virtual BOOL Attach(CWnd* pParent, UINT nID, int nNormalId, int nDisabledId, int nUnused);
    // FALSE without a window or when either bitmap does not load.
    virtual BOOL SetBitmaps(int nNormalId, int nDisabledId);
    virtual int GetBitmapId() const { return m_nNormalId; }

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseHover(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    bool m_bSpaceDown = false;
    int m_nNormalId = 0;
    int m_nDisabledId = 0;
    CBitmap m_bmpNormal;
    CBitmap m_bmpDisabled;
    int m_nBorderX = 0;
    int m_nBorderY = 0;
    bool m_bHover = false;
};

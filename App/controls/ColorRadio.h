// An owner-drawn radio button with its own text and back colours; the owner sets its check state
// (the system does not toggle owner-drawn buttons). No focus frame, normal arrow cursor.
#pragma once

#include "controls/MyRadio.h"

class CColorRadio : public CMyRadio {
public:
    using CMyRadio::Attach;
    BOOL Attach(CWnd* pParent, UINT nID) override;
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrText, COLORREF clrBack);
    // 0 or 1 is stored and repainted; any other value is ignored.
    virtual void SetCheck(int nCheck);
    virtual int GetCheck() const { return m_nCheck; }

    // The radio theme state for a check state and a draw request's item state.
    static int RadioThemeState(int nCheck, UINT nItemState, bool bHover);

protected:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseHover(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

private:
    COLORREF m_clrText = GetSysColor(COLOR_BTNTEXT);
    COLORREF m_clrBack = GetSysColor(COLOR_BTNFACE);
    int m_nCheck = 0;
    bool m_bHover = false;
};

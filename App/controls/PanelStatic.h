// The copy of the printer's character display: 2 lines of 20 cells of 8 x 7 dots, scaled to the
// control, an optional cursor bar under one cell, and a faded look while the display is off.
#pragma once

#include "controls/MyStatic.h"
#include "controls/PanelCellBitmap.h"

class CPanelStatic : public CMyStatic {
public:
    static constexpr int kMaxCells = 40;

    using CMyStatic::Attach;
    // Binds; then, whatever the binding gave: 40 cells, cursor 0, the back colour, an empty buffer,
    // the display off and the margins. Returns the binding result.
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrBack, int nMarginX, int nMarginY);
    virtual BOOL Attach(CWnd* pParent, UINT nID, COLORREF clrBack);
    // Switches the display on and shows the first nCount cells (at most 40); nCursor < 0: no bar.
    virtual void SetCells(const PanelCellBitmap* pCells, int nCursor, int nCount);
    virtual void HideCells();
    virtual void ShowCells();
    // Renders the display into a context whose client area is nWidth x nHeight.
    virtual void Paint(CDC* pDC, int nWidth, int nHeight);

    bool IsDisplayOn() const { return m_bDisplayOn; }
    int GetCellCount() const { return m_nCellCount; }
    int GetCursorPos() const { return m_nCursorPos; }

protected:
    void OnPaint(CDC* pDC) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;

private:
    PanelCellBitmap m_Cells[kMaxCells] = {};
    int m_nCellCount = 0;
    int m_nCursorPos = -1;
    COLORREF m_clrBack = 0;
    int m_nMarginX = 2;
    int m_nMarginY = 2;
    bool m_bDisplayOn = false;

    void Reset(COLORREF clrBack);
};

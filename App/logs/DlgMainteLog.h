// The maintenance-log report on screen: every table of a loaded plotter as a heading and a grid, one
// below the other, made when the dialog is shown; the family dialogs give the order and the pages.
#pragma once

#include <memory>

#include "controls/GroupTitleStatic.h"
#include "controls/ListStatic.h"
#include "logs/MainteLogLayout.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"

class CDlgMainteLog : public CDialog, public CMainteLogLayout {
public:
    explicit CDlgMainteLog(CWnd* pParent = nullptr);

    void AddTitle(const std::wstring& strText, int x, int nWidth) override;
    void AddPagedTitle(const std::wstring& strText, int x, int nWidth) override;
    void AddPageTitle(const std::wstring& strText, int x, int nWidth, int nPage) override;
    void SetColumn(int nIndex, int nWidth, int nAlign) override;
    void SetHeader(const std::wstring& strText, int x, int nIndex) override;
    void SetCell(const std::wstring& strText, int x, int nRow, int nColumn) override;
    void BeginGrid(int nRows, int nColumns, bool bHeader) override;
    void EndHeader() override {}
    void EndGrid() override;
    void EndRow() override {}
    void EndTable() override;
    void BeginStep(int nStep) override;
    virtual void BuildReport() = 0;

    // The scroll state in units of 50 pixels, and the step a request may make: between -position and
    // range end - page - position + 1.
    struct ScrollState {
        int nMax = 0;
        int nPage = 0;
        int nPos = 0;
    };
    static int LimitStep(const ScrollState& s, int nStep);
    // Moves the content by whole scroll units (the mouse wheel steps by 2).
    void ScrollBy(int nStep);
    const ScrollState& GetScrollState() const { return m_scroll; }
    int GetContentHeight() const { return m_y; }

    struct Pair {
        CGroupTitleStatic title;
        CListStatic grid;
    };
    Pair m_pairs[14];  // by build step; 0 unused
    CGroupTitleStatic m_pagedTitle;
    Pair m_pages[8];
    CStatic m_pageTitles[8];

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) override;

private:
    void UpdateScrollBar();

protected:
private:
    int X(int du) const;
    int Y(int du) const;
    Pair* m_pCur = nullptr;
    const CFont* m_pFont = nullptr;
    int m_y = 0;
    bool m_bBuilt = false;
    ScrollState m_scroll;
};

class CDlgMainteLogGLN : public CDlgMainteLog {
public:
    using CDlgMainteLog::CDlgMainteLog;
    void FillPage(CLogString& table, int nPage) override;
    void BuildReport() override { BuildMainteLogGLN(*this); }
};
class CDlgMainteLogXQ : public CDlgMainteLog {
public:
    using CDlgMainteLog::CDlgMainteLog;
    void FillPage(CLogString& table, int nPage) override;
    void BuildReport() override { BuildMainteLogXQ(*this); }
};
class CDlgMainteLogZW : public CDlgMainteLog {
public:
    using CDlgMainteLog::CDlgMainteLog;
    void FillPage(CLogString& table, int nPage) override;
    void BuildReport() override { BuildMainteLogZW(*this); }
};

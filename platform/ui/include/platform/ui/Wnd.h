#pragma once
// CWnd: a window of the program. An object is bound to at most one window and a window to at most one
// object; calls on an unbound object do nothing and return 0, FALSE or an empty value. Everything here
// runs on the UI thread, except ::PostMessage and ::SendMessage, which any thread may call.
//
// Events reach the bound object as the virtual handlers below. A handler that wants the control's
// own processing as well calls its base class (which calls Default()); one that does not call it
// replaces that processing (for example a character filter in OnChar).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/WinTypes.h"

class CDC;
class CFont;
class CBrush;

inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_LISTBOX = 2;
inline constexpr UINT CTLCOLOR_BTN = 3;
inline constexpr UINT CTLCOLOR_DLG = 4;
inline constexpr UINT CTLCOLOR_STATIC = 6;

inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_WAIT = 32514;
inline constexpr int IDC_HAND = 32649;

inline constexpr DWORD TME_HOVER = 0x1;
inline constexpr DWORD TME_LEAVE = 0x2;

struct WINDOWPLACEMENT {
    int showCmd = SW_SHOWNORMAL;  // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    CRect rcNormalPosition;       // the last normal (restored) rectangle, screen coordinates
};

class CWnd {
public:
    CWnd();
    // A window this object created is destroyed with it (without calling back into it); a window it
    // only subclassed is left alone and merely unbound.
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // The object bound to a window, or a handle object the framework keeps for a window that has none;
    // nullptr for a null or dead handle.
    static CWnd* FromHandle(HWND hWnd);
    static bool IsWindow(HWND hWnd);

    // Creates a child window of a registered class ("Static", "Button", "Edit", "ComboBox", "ListBox",
    // "msctls_updown32", "msctls_progress32", "SysTabControl32") and binds this object to it.
    BOOL Create(const std::string& className, const std::string& text, DWORD style, const CRect& rect,
                CWnd* pParent, UINT nID, DWORD exStyle = 0);
    // Destroys the window and its children: OnDestroy of each bound object (children first is not
    // promised; parents get theirs first as on the target system), the objects are unbound, then
    // PostNcDestroy of each. Posts still queued for them are dropped.
    virtual BOOL DestroyWindow();

    // Binding to an existing window (a template child). FALSE when there is no such child or it is
    // already bound to another object.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // The same after a check of the child's window class: equal without regard to case, whole name.
    BOOL SubclassDlgItemOfClass(UINT nID, CWnd* pParent, const std::string& className);
    BOOL SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();

    // Identity and style.
    int GetDlgCtrlID() const;
    std::string GetClassName() const;  // as registered, e.g. "Static"
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Changes style bits; owner drawing, bitmap statics and WS_VISIBLE/WS_DISABLED take effect at once.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // Text. The accessible name follows the text (or the control id while the text is empty).
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    int GetWindowTextLength() const;

    // State.
    BOOL EnableWindow(BOOL bEnable = TRUE);  // returns TRUE when the window was disabled before
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);  // returns TRUE when the window was visible before
    BOOL IsWindowVisible() const;   // the window and all its parents are shown
    CWnd* SetFocus();               // returns the window that had the focus
    static CWnd* GetFocus();
    // The program's top-level window that is active (in front), or nullptr when none of them is.
    static CWnd* GetForegroundWindow();
    BOOL SetForegroundWindow();      // raises and activates the top-level window
    BOOL FlashWindow(BOOL bInvert);  // asks the desktop to draw attention to the top-level window
    // The desktop comes to the front: none of the program's windows stays active, so a flash that
    // lasts until its window is activated keeps drawing attention.
    static void ReleaseForeground();

    // Geometry: client coordinates are the window's own, window rectangles are in screen coordinates.
    void GetClientRect(CRect* rect) const;
    void GetWindowRect(CRect* rect) const;
    void ScreenToClient(CRect* rect) const;
    void ClientToScreen(CRect* rect) const;
    void ScreenToClient(CPoint* pt) const;
    void ClientToScreen(CPoint* pt) const;
    // For a child: position in the parent's client coordinates; for a top level: on the screen.
    void MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* wp) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT& wp);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // Dialog units to pixels with the fixed base units (6 x 13).
    void MapDialogRect(CRect* rect) const;

    // Painting.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const CRect* rect, BOOL bErase = TRUE);
    void UpdateWindow();                  // paints pending invalid areas now
    void SetRedraw(BOOL bRedraw = TRUE);  // FALSE holds back painting until it is TRUE again
    void SetFont(const CFont* pFont, BOOL bRedraw = TRUE);  // the window keeps a copy
    const CFont* GetFont() const;                           // the window's font (the dialog font unless set)
    // An owner-drawn control tells where in its client area it draws its text (beside its picture);
    // the text-fit check of the tests measures the text against that room.
    void SetTextRoom(const CRect& rect);
    // An owner-drawn control that draws several texts (the cells of a grid) tells, for each, where
    // in its client area it goes and the DT_ flags it is drawn with; the text-fit check measures each
    // text against its own room.
    struct TextCell {
        std::string text;
        CRect room;
        UINT format = 0;
    };
    void SetTextCells(std::vector<TextCell> cells);
    void SetCursorShape(int idc);                         // IDC_ARROW, IDC_HAND, IDC_WAIT over this window
    BOOL TrackMouseEvent(DWORD flags, UINT hoverMs = 1);  // one OnMouseHover / OnMouseLeave

    // Relations. Siblings keep the template's order.
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int nID) const;  // nullptr when there is no such child
    HWND GetDlgItemHwnd(int nID) const;
    CWnd* GetWindow(UINT nCmd) const;  // GW_HWNDNEXT, GW_HWNDPREV, GW_HWNDFIRST, GW_HWNDLAST, GW_CHILD
    std::vector<CWnd*> GetChildren() const;

    // Dialog item helpers.
    void SetDlgItemText(int nID, const std::string& text);
    std::string GetDlgItemText(int nID) const;
    void SetDlgItemInt(int nID, int value);
    int GetDlgItemInt(int nID, BOOL* translated = nullptr) const;
    void CheckDlgButton(int nID, int check);
    int IsDlgButtonChecked(int nID) const;
    void CheckRadioButton(int firstID, int lastID, int checkID);  // checkID outside the range unchecks all
    int GetCheckedRadioButton(int firstID, int lastID) const;     // 0 when none is checked

    // The vertical scroll bar of a window with WS_VSCROLL (SB_VERT only): shown at its right edge. As
    // on the system the program was written for, the bar does not move by itself: OnVScroll gets the
    // request and the owner sets the new position.
    BOOL SetScrollInfo(int nBar, const SCROLLINFO& info, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, SCROLLINFO* info) const;

    // Timers (per window, by id). SetTimer with a running id restarts it; returns the id, 0 on failure.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Messages of the program (WM_USER and WM_APP ranges). Post queues and returns; Send on the UI
    // thread calls WindowProc at once, from another thread it blocks until the UI thread handled it.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Message map: handlers by control id and notification code, or by message number. A later entry
    // for the same key replaces the earlier one.
    void MapCommand(int nID, UINT code, std::function<void()> handler);
    void MapCommandRange(int firstID, int lastID, UINT code, std::function<void(int nID)> handler);
    void MapNotify(int nID, UINT code, std::function<void(NMHDR*, LRESULT*)> handler);
    void MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);

    // Delivers a notification as a child would: to the child's own OnReflectCommand first, then to the
    // parent's OnCommand. Used for the explicit notifications of the program.
    void SendCommandToParent(UINT code);

protected:
    // Runs the window's own processing for the event being handled (after the handler returns).
    void Default();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);  // the message map
    virtual BOOL OnCommand(UINT nID, UINT code);                             // from a child; the message map
    virtual BOOL OnNotify(NMHDR* pNMHDR, LRESULT* pResult);                  // from a child; the message map
    virtual BOOL OnReflectCommand(UINT code);                       // own notification; TRUE = handled
    virtual BOOL OnReflectNotify(NMHDR* pNMHDR, LRESULT* pResult);  // own notification; TRUE = handled
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnDestroy();
    virtual void PostNcDestroy();         // after the window is gone; an object that owns itself deletes here
    virtual void OnPaint(CDC* pDC);       // default: the control draws itself
    virtual BOOL OnEraseBkgnd(CDC* pDC);  // default: the background of the window
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDIS);  // owner-drawn statics, buttons and tabs
    virtual const CBrush* OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);  // nullptr = default
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnClose();                                      // default: DestroyWindow (dialogs: OnCancel)
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);  // nChar: a Unicode code point
    // nChar: a virtual-key code (VK_*, 'A'-'Z', '0'-'9'); nFlags has KF_REPEAT for an auto-repeat
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnMouseHover(UINT nFlags, CPoint point);
    virtual void OnMouseLeave();
    // A wheel turn over the window or a child that did not take it (zDelta in 1/120 notches, negative
    // towards the user); TRUE when handled.
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // A request of the window's vertical scroll bar (SB_LINEUP ... SB_THUMBPOSITION, nPos for the thumb).
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);

private:
    friend struct WndImpl;
    friend class WndFramework;
    HWND m_hWnd = nullptr;
    bool m_bOwnsWindow = false;  // created here (not subclassed)
    struct MessageMap;
    std::unique_ptr<MessageMap> m_pMap;
};

// Posting and sending by handle, from any thread. Posts to a dead handle are dropped (FALSE);
// a send to one returns 0.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

/*
 * Gives a classic message-driven window class a working body on top of Qt widgets. A window object
 * holds only a handle, and each method turns that handle into the framework's record for the
 * window, then reads or changes the record and its QWidget. A missing record makes the method do
 * nothing or return a neutral value, so calls before creation or after destruction are tolerated.
 * Messages run the other way: they are resolved to the bound object on the UI thread, pass through
 * WindowProc, and reach either a handler registered in the object's map or an overridable method.
 * Code that may run handlers looks the record up again afterwards.
 */
#include "platform/ui/Wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "DCImpl.h"
#include "Dispatcher.h"
#include "WndImpl.h"
#include "platform/ui/Brush.h"
#include "platform/ui/DC.h"

// Handlers registered at run time, created on the first Map call so that a window without any
// carries just a null pointer. The three keyed maps hold one handler per key, and registering
// again replaces it.
struct CWnd::MessageMap {
    std::map<std::pair<int, UINT>, std::function<void()>> commands;
    // A list searched in order of registration, so where two ranges overlap for the same code the
    // earlier one wins.
    std::vector<std::tuple<int, int, UINT, std::function<void(int)>>> ranges;
    std::map<std::pair<int, UINT>, std::function<void(NMHDR*, LRESULT*)>> notifies;
    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> messages;
};

namespace {
// Resolves the handle anew on each call instead of caching a pointer, which is why a result must
// not be kept across anything that can run a handler.
WndImpl* Me(const CWnd* w) { return WndFramework::Get(w->GetSafeHwnd()); }
CWnd* Obj(WndImpl* i) { return WndFramework::Object(i); }
// Searches direct children only, not grandchildren, and returns the first match in child order
// when an id occurs twice.
WndImpl* Child(const CWnd* w, int id) {
    WndImpl* i = Me(w);
    if (!i) return nullptr;
    for (WndImpl* c : i->children)
        if (c->id == id) return c;
    return nullptr;
}
}  // namespace

CWnd::CWnd() = default;

// An owned window dies with its object, while a window that was merely attached by subclassing is
// unbound and lives on.
CWnd::~CWnd() {
    if (WndImpl* i = Me(this)) {
        if (m_bOwnsWindow) {
            i->object = nullptr;  // no calls back into an object that is going away
            m_hWnd = nullptr;
            WndFramework::Destroy(i);
        } else {
            WndFramework::Unbind(i);
        }
    }
    m_hWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND h) { return Obj(WndFramework::Get(h)); }
bool CWnd::IsWindow(HWND h) { return WndFramework::IsLive(h); }

BOOL CWnd::Create(const std::string& className, const std::string& text, DWORD style, const CRect& rect,
                  CWnd* pParent, UINT nID, DWORD exStyle) {
    // One object stands for one window at a time, so a second Create is refused while a handle is
    // held.
    if (m_hWnd) return FALSE;
    WndImpl* parent = pParent ? Me(pParent) : nullptr;
    WndImpl* i =
        WndFramework::CreateWindowImpl(className, text, style, exStyle, rect, parent, static_cast<int>(nID));
    if (!i) return FALSE;
    // Binding comes before the first show below, so that events raised by showing already find
    // this object.
    WndFramework::Bind(i, this);
    m_bOwnsWindow = true;
    // Only top-level windows are shown here; a child created with WS_VISIBLE is left to the
    // framework.
    if (!(style & WS_CHILD) && (style & WS_VISIBLE) && i->widget) i->widget->show();
    return TRUE;
}

// Works on whatever window is bound, whether this object created it or only subclassed it.
BOOL CWnd::DestroyWindow() {
    WndImpl* i = Me(this);
    if (!i) return FALSE;
    WndFramework::Destroy(i);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) return FALSE;
    WndImpl* c = Child(pParent, static_cast<int>(nID));
    return c ? SubclassWindow(c->Handle()) : FALSE;
}

// Attaches only if the child's class name matches, ignoring case, so an id that belongs to another
// kind of control is rejected before anything is bound.
BOOL CWnd::SubclassDlgItemOfClass(UINT nID, CWnd* pParent, const std::string& className) {
    if (!pParent) return FALSE;
    WndImpl* c = Child(pParent, static_cast<int>(nID));
    if (!c || Q(c->className).compare(Q(className), Qt::CaseInsensitive) != 0) return FALSE;
    return SubclassWindow(c->Handle());
}

// Attaches this object to an existing window. A window already bound to a different object is
// refused, but binding again to the same object succeeds.
BOOL CWnd::SubclassWindow(HWND h) {
    WndImpl* i = WndFramework::Get(h);
    if (!i || (i->object && i->object != this)) return FALSE;
    // Lets go of the earlier window first, or its record would keep pointing at this object after
    // the handle has moved on.
    if (m_hWnd && m_hWnd != h) UnsubclassWindow();
    WndFramework::Bind(i, this);
    // From here on the destructor unbinds instead of destroying, because the window belongs to
    // someone else.
    m_bOwnsWindow = false;
    return TRUE;
}

// Detaches without destroying and hands back the old handle, which is null if nothing was
// attached.
HWND CWnd::UnsubclassWindow() {
    HWND h = m_hWnd;
    if (WndImpl* i = Me(this)) {
        i->object = nullptr;
    }
    m_hWnd = nullptr;
    m_bOwnsWindow = false;
    return h;
}

int CWnd::GetDlgCtrlID() const {
    WndImpl* i = Me(this);
    return i ? i->id : 0;
}

std::string CWnd::GetClassName() const {
    WndImpl* i = Me(this);
    return i ? i->className : std::string();
}

// Combines stored bits with live ones. Visible and disabled are dropped from the stored style and
// read from the widget, since Qt can change both without going through this class.
DWORD CWnd::GetStyle() const {
    WndImpl* i = Me(this);
    if (!i) return 0;
    DWORD s = i->style & ~(WS_VISIBLE | WS_DISABLED);
    // A child counts as visible when its own flag says so, even inside a hidden parent; a
    // top-level window has to be really on screen.
    if (i->widget && i->widget->isVisibleTo(i->widget->parentWidget()) &&
        (i->IsChild() || i->widget->isVisible()))
        s |= WS_VISIBLE;
    if (i->widget && !i->widget->isEnabled()) s |= WS_DISABLED;
    return s;
}

DWORD CWnd::GetExStyle() const {
    WndImpl* i = Me(this);
    return i ? i->exStyle : 0;
}

// Returns TRUE only if a bit really changed, so FALSE means either no window or nothing to do.
// With remove and add naming the same bit, add wins because it is applied last.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    WndImpl* i = Me(this);
    if (!i) return FALSE;
    const DWORD before = GetStyle();
    const DWORD after = (before & ~remove) | add;
    if (after == before) return FALSE;
    i->style = after;
    WndFramework::ApplyStyle(i);
    // The exclusive-or leaves just the bits that differ, so the window is shown or hidden only
    // when WS_VISIBLE flipped and not on each style change.
    if ((before ^ after) & WS_VISIBLE) ShowWindow((after & WS_VISIBLE) ? SW_SHOW : SW_HIDE);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    WndImpl* i = Me(this);
    if (!i) return FALSE;
    const DWORD after = (i->exStyle & ~remove) | add;
    if (after == i->exStyle) return FALSE;
    i->exStyle = after;
    WndFramework::ApplyStyle(i);
    return TRUE;
}

// Routes the text to whichever property the widget type displays. The top-level test comes first
// because such a window takes the text as its title, whatever its widget type.
void CWnd::SetWindowText(const std::string& text) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return;
    QWidget* w = i->widget;
    const QString t = Q(text);
    if (!i->IsChild()) {
        w->setWindowTitle(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(t);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text() == t) {
            // Qt emits no change signal when the new text equals the old one, so the notification
            // is sent by hand here.
            WndFramework::Notify(i, EN_CHANGE);  // a set text always reports a change, as the system does
        } else {
            // The handle is saved because setText can run change handlers, and one of them may
            // destroy this window. Only if it still resolves is the flag put back, to its earlier
            // value so that nested calls unwind properly.
            const HWND h = i->Handle();
            const bool was = std::exchange(i->settingText, true);
            e->setText(t);
            if (WndImpl* still = WndFramework::Get(h)) still->settingText = was;
        }
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        pe->setPlainText(t);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A counter rather than a flag, so that nested quiet sections do not end each other early.
        i->quiet++;
        // A fixed list can only select an existing entry: the match is on the whole string and
        // case-sensitive. If none fits, findText gives -1 and the selection is cleared.
        if (c->isEditable())
            c->setEditText(t);
        else
            c->setCurrentIndex(c->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive));
        i->quiet--;
    }
    // Looked up again because the setters above may have run handlers that closed the window. The
    // stored copy is what GetWindowText returns for widget types it has no case for.
    if (WndImpl* again = Me(this)) {
        again->text = text;
        WndFramework::UpdateAccessibleName(again);
        if (again->widget) again->widget->update();
    }
}

// Mirrors the type tests of SetWindowText and reads the live widget, so text typed by the user is
// included.
std::string CWnd::GetWindowText() const {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return std::string();
    QWidget* w = i->widget;
    if (!i->IsChild()) return S(w->windowTitle());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return S(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return S(g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return S(e->text());
    if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) return S(pe->toPlainText());
    if (auto* c = qobject_cast<QComboBox*>(w)) return S(c->currentText());
    return i->text;
}

// Counts bytes of the std::string, not characters, so a character encoded in two bytes counts as
// two.
int CWnd::GetWindowTextLength() const { return static_cast<int>(GetWindowText().size()); }

// Returns the former state, not success: TRUE means the window was disabled before the call. A
// missing window also gives FALSE.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return FALSE;
    const BOOL wasDisabled = !i->widget->isEnabled();
    if (bEnable)
        i->style &= ~WS_DISABLED;
    else
        i->style |= WS_DISABLED;
    i->widget->setEnabled(bEnable != FALSE);
    i->widget->update();
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    WndImpl* i = Me(this);
    return (i && i->widget && i->widget->isEnabled()) ? TRUE : FALSE;
}

// Returns whether the window was visible before, not whether the call worked. Any command other
// than SW_HIDE shows the window, and a child ignores the finer distinctions between commands.
BOOL CWnd::ShowWindow(int nCmdShow) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return FALSE;
    QWidget* w = i->widget;
    // Same visibility rule as GetStyle: a child inside a hidden parent still counts as shown, so
    // the change test below looks at the child's own state.
    const bool was = i->IsChild() ? w->isVisibleTo(w->parentWidget()) : w->isVisible();
    const bool show = nCmdShow != SW_HIDE;
    if (show)
        i->style |= WS_VISIBLE;
    else
        i->style &= ~WS_VISIBLE;
    if (!show) {
        w->hide();
    } else if (i->IsChild()) {
        w->show();
    } else {
        switch (nCmdShow) {
            case SW_SHOWMAXIMIZED:
                w->showMaximized();
                break;
            case SW_SHOWMINIMIZED:
            case SW_MINIMIZE:
                w->showMinimized();
                break;
            case SW_RESTORE:
            case SW_SHOWNORMAL:
                w->showNormal();
                break;
            case SW_SHOWNOACTIVATE:
                // Qt consults this attribute while showing, so it is set just around the call and
                // later shows activate as usual.
                w->setAttribute(Qt::WA_ShowWithoutActivating, true);
                w->show();
                w->setAttribute(Qt::WA_ShowWithoutActivating, false);
                break;
            default:
                w->show();
                break;
        }
    }
    // OnShowWindow is reported only on a real change; showing an already visible window again
    // stays silent.
    if (was != show && i->object) {
        CWnd* obj = i->object;
        WndFramework::Dispatch([&] { obj->OnShowWindow(show ? TRUE : FALSE, 0); });
    }
    return was ? TRUE : FALSE;
}

BOOL CWnd::IsWindowVisible() const {
    WndImpl* i = Me(this);
    return (i && i->widget && i->widget->isVisible()) ? TRUE : FALSE;
}

// The previous holder is read before focus moves, as it is the return value even when this window
// does not exist.
CWnd* CWnd::SetFocus() {
    CWnd* prev = GetFocus();
    if (WndImpl* i = Me(this); i && i->widget) {
        // as on the target system, focusing a control activates its window
        if (!i->widget->window()->isActiveWindow()) i->widget->window()->activateWindow();
        i->widget->setFocus(Qt::OtherFocusReason);
    }
    return prev;
}

CWnd* CWnd::GetFocus() {
    // Climbs from the focused widget because focus may sit on an inner part, such as the line edit
    // of an editable combo box, which has no record of its own. The first ancestor with a record
    // decides, and if that one is being destroyed the answer is null.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (WndImpl* i = WndFramework::FromWidget(w)) return i->destroying ? nullptr : Obj(i);
    }
    return nullptr;
}

CWnd* CWnd::GetForegroundWindow() {
    QWidget* w = QApplication::activeWindow();
    if (!w) return nullptr;
    WndImpl* i = WndFramework::FromWidget(w);
    return i && !i->destroying ? Obj(i) : nullptr;
}

BOOL CWnd::SetForegroundWindow() {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return FALSE;
    QWidget* top = i->widget->window();
    top->raise();
    top->activateWindow();
    // The target system activates at once; here the request is queued. Let it land (a few rounds,
    // no waiting), so a caller that looks at the front window next sees this one.
    for (int n = 0; n < 5 && top->isVisible() && QApplication::activeWindow() != top; ++n)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return TRUE;
}

void CWnd::ReleaseForeground() {
    if (QApplication::activeWindow()) QApplication::setActiveWindow(nullptr);
}

BOOL CWnd::FlashWindow(BOOL) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return FALSE;
    QApplication::alert(i->widget->window());
    return TRUE;
}

void CWnd::GetClientRect(CRect* rect) const {
    if (!rect) return;
    WndImpl* i = Me(this);
    *rect = (i && i->widget) ? CRect(0, 0, i->widget->width(), i->widget->height()) : CRect();
}

// In screen coordinates. A top-level window includes its frame, while a child is measured by its
// widget area alone.
void CWnd::GetWindowRect(CRect* rect) const {
    if (!rect) return;
    WndImpl* i = Me(this);
    if (!i || !i->widget) {
        *rect = CRect();
        return;
    }
    QWidget* w = i->widget;
    if (!i->IsChild()) {
        *rect = FromQR(w->frameGeometry());
        return;
    }
    const QPoint p = w->mapToGlobal(QPoint(0, 0));
    *rect = CRect(p.x(), p.y(), p.x() + w->width(), p.y() + w->height());
}

// Without a window the point is left unchanged, so the caller gets its input back rather than
// zeros.
void CWnd::ScreenToClient(CPoint* pt) const {
    WndImpl* i = Me(this);
    if (!pt || !i || !i->widget) return;
    const QPoint q = i->widget->mapFromGlobal(QPoint(pt->x, pt->y));
    *pt = CPoint(q.x(), q.y());
}

void CWnd::ClientToScreen(CPoint* pt) const {
    WndImpl* i = Me(this);
    if (!pt || !i || !i->widget) return;
    const QPoint q = i->widget->mapToGlobal(QPoint(pt->x, pt->y));
    *pt = CPoint(q.x(), q.y());
}

// Converts the two corners separately through the point overload.
void CWnd::ScreenToClient(CRect* r) const {
    if (!r) return;
    CPoint a(r->left, r->top), b(r->right, r->bottom);
    ScreenToClient(&a);
    ScreenToClient(&b);
    *r = CRect(a.x, a.y, b.x, b.y);
}

void CWnd::ClientToScreen(CRect* r) const {
    if (!r) return;
    CPoint a(r->left, r->top), b(r->right, r->bottom);
    ClientToScreen(&a);
    ClientToScreen(&b);
    *r = CRect(a.x, a.y, b.x, b.y);
}

// For a child, position and size are relative to the parent. For a top-level window, cx and cy are
// outer sizes, frame included.
void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL bRepaint) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return;
    QWidget* w = i->widget;
    cx = std::max(0, cx);
    cy = std::max(0, cy);
    if (i->IsChild()) {
        w->setGeometry(x, y, cx, cy);
    } else {
        const QRect f = w->frameGeometry(), g = w->geometry();
        // Qt sizes the content without the frame, so the frame's share is taken off. With an outer
        // width of 400 and a frame 16 wider than the content, fw is 16 and the content becomes
        // 384. The result is kept at 1 or more.
        const int fw = f.width() - g.width(), fh = f.height() - g.height();
        // Equal minimum and maximum mean a fixed size, which a plain resize could not change, so
        // the limits themselves are moved.
        if (w->minimumSize() == w->maximumSize())
            w->setFixedSize(std::max(1, cx - fw), std::max(1, cy - fh));
        else
            w->resize(std::max(1, cx - fw), std::max(1, cy - fh));
        w->move(x, y);
    }
    if (bRepaint) w->update();
}

void CWnd::MoveWindow(const CRect& r, BOOL bRepaint) {
    MoveWindow(r.left, r.top, r.Width(), r.Height(), bRepaint);
}

// For a minimized or maximized window the rectangle is the one it will return to, not the one it
// has now.
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* wp) const {
    WndImpl* i = Me(this);
    if (!wp || !i || !i->widget) return FALSE;
    QWidget* w = i->widget;
    wp->showCmd = w->isMinimized() ? SW_SHOWMINIMIZED : w->isMaximized() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    QRect n = (w->isMinimized() || w->isMaximized()) ? w->normalGeometry() : w->frameGeometry();
    // Qt may have no normal geometry to report, in which case the current geometry stands in.
    if (!n.isValid()) n = w->geometry();
    wp->rcNormalPosition = FromQR(n);
    return TRUE;
}

// An empty rectangle is rejected. A hidden window takes only the position and stays hidden; its
// show command is not stored.
BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT& wp) {
    WndImpl* i = Me(this);
    if (!i || !i->widget || wp.rcNormalPosition.IsRectEmpty()) return FALSE;
    MoveWindow(wp.rcNormalPosition, TRUE);
    if (i->widget->isVisible()) ShowWindow(wp.showCmd);
    return TRUE;
}

// A child is centred in its parent and ignores the alternate owner. A top-level window uses the
// given owner, else its own parent, and failing both the free area of its screen.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return;
    QWidget* w = i->widget;
    QRect area;
    WndImpl* o = pAlternateOwner ? Me(pAlternateOwner) : i->parent;
    if (i->IsChild()) {
        if (QWidget* p = w->parentWidget()) area = p->rect();
    } else if (o && o->widget) {
        // Takes the owner's whole top-level frame, so passing a control centres over the window
        // that contains it.
        area = o->widget->window()->frameGeometry();
    } else if (w->screen()) {
        area = w->screen()->availableGeometry();
    }
    if (!area.isEmpty()) w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

void CWnd::MapDialogRect(CRect* r) const {
    if (!r) return;
    r->left = DluToPixelX(r->left);
    r->right = DluToPixelX(r->right);
    r->top = DluToPixelY(r->top);
    r->bottom = DluToPixelY(r->bottom);
}

// Only queues a paint, and Qt merges several requests into one; UpdateWindow is the call that
// paints at once.
void CWnd::Invalidate(BOOL) {
    if (WndImpl* i = Me(this); i && i->widget) i->widget->update();
}

void CWnd::InvalidateRect(const CRect* r, BOOL) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return;
    if (r)
        i->widget->update(QR(*r));
    else
        i->widget->update();
}

void CWnd::UpdateWindow() {
    if (WndImpl* i = Me(this); i && i->widget && i->widget->isVisible()) i->widget->repaint();
}

void CWnd::SetRedraw(BOOL bRedraw) {
    if (WndImpl* i = Me(this); i && i->widget) {
        i->widget->setUpdatesEnabled(bRedraw != FALSE);
        // Update requests made while updates were off are lost, so the whole widget is queued
        // again when they come back on.
        if (bRedraw) i->widget->update();
    }
}

// Stores the rectangle without asking for a repaint; the flag tells a rectangle that was set from
// one that never was.
void CWnd::SetTextRoom(const CRect& rect) {
    if (WndImpl* i = Me(this)) {
        i->textRoom = rect;
        i->hasTextRoom = true;
    }
}

void CWnd::SetTextCells(std::vector<TextCell> cells) {
    if (WndImpl* i = Me(this)) i->textCells = std::move(cells);
}

// A null or empty font removes the window's own one. Both cases then go through FontOf, so the
// widget and GetFont agree on the font in use.
void CWnd::SetFont(const CFont* pFont, BOOL bRedraw) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return;
    if (pFont && !pFont->IsNull()) {
        i->font = *pFont;
        i->hasFont = true;
    } else {
        i->hasFont = false;
    }
    i->widget->setFont(FontAccess::Font(WndFramework::FontOf(i)));
    if (bRedraw) i->widget->update();
}

// Points at the framework's font object instead of a copy, so the caller neither owns it nor
// should keep it.
const CFont* CWnd::GetFont() const {
    WndImpl* i = Me(this);
    return i ? &WndFramework::FontOf(i) : nullptr;
}

void CWnd::SetCursorShape(int idc) {
    if (WndImpl* i = Me(this)) {
        i->cursor = idc;
        WndFramework::ApplyStyle(i);
    }
}

// Flags add up over calls and are not cleared here. The hover timer starts at once only if the
// pointer is already over the widget and no timer is running; a delay of 0 is raised to 1.
BOOL CWnd::TrackMouseEvent(DWORD flags, UINT hoverMs) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return FALSE;
    i->trackFlags |= flags;
    i->hoverMs = hoverMs;
    if ((flags & TME_HOVER) && !i->hoverTimer && i->widget->underMouse())
        i->hoverTimer = i->widget->startTimer(static_cast<int>(std::max<UINT>(1, hoverMs)));
    return TRUE;
}

CWnd* CWnd::GetParent() const {
    WndImpl* i = Me(this);
    return (i && i->parent) ? Obj(i->parent) : nullptr;
}

// Stops at the first window that is not a child, so it does not go on from a dialog to the window
// that owns it.
CWnd* CWnd::GetTopLevelParent() const {
    WndImpl* i = Me(this);
    while (i && i->IsChild() && i->parent) i = i->parent;
    return Obj(i);
}

CWnd* CWnd::GetDlgItem(int nID) const { return Obj(Child(this, nID)); }

// Gives the handle straight from the record, without going through a window object.
HWND CWnd::GetDlgItemHwnd(int nID) const {
    WndImpl* c = Child(this, nID);
    return c ? c->Handle() : nullptr;
}

// Order is that of the parent's child list. Only GW_CHILD works on a top-level window; the sibling
// commands need a child with a parent, and stepping past either end gives null.
CWnd* CWnd::GetWindow(UINT nCmd) const {
    WndImpl* i = Me(this);
    if (!i) return nullptr;
    if (nCmd == GW_CHILD) return i->children.empty() ? nullptr : Obj(i->children.front());
    if (!i->parent || !i->IsChild()) return nullptr;
    const auto& sib = i->parent->children;
    auto it = std::find(sib.begin(), sib.end(), i);
    switch (nCmd) {
        case GW_HWNDFIRST:
            return Obj(sib.front());
        case GW_HWNDLAST:
            return Obj(sib.back());
        case GW_HWNDNEXT:
            return (it == sib.end() || it + 1 == sib.end()) ? nullptr : Obj(*(it + 1));
        case GW_HWNDPREV:
            return (it == sib.begin() || it == sib.end()) ? nullptr : Obj(*(it - 1));
        default:
            return nullptr;
    }
}

std::vector<CWnd*> CWnd::GetChildren() const {
    std::vector<CWnd*> out;
    if (WndImpl* i = Me(this))
        for (WndImpl* c : i->children) out.push_back(Obj(c));
    return out;
}

void CWnd::SetDlgItemText(int nID, const std::string& text) {
    if (CWnd* c = GetDlgItem(nID)) c->SetWindowText(text);
}

std::string CWnd::GetDlgItemText(int nID) const {
    CWnd* c = GetDlgItem(nID);
    return c ? c->GetWindowText() : std::string();
}

void CWnd::SetDlgItemInt(int nID, int value) { SetDlgItemText(nID, std::to_string(value)); }

// The whole text must be a number: "42" gives 42, while "42px" stops at the p and gives 0, as does
// an empty field. The translated flag is what tells such a 0 from a typed one.
int CWnd::GetDlgItemInt(int nID, BOOL* translated) const {
    const std::string t = GetDlgItemText(nID);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    const bool ok = !t.empty() && end && *end == '\0';
    if (translated) *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<int>(v) : 0;
}

// Ignores ids that are missing or belong to another class, which lets CheckRadioButton pass each
// id in its range without testing it.
void CWnd::CheckDlgButton(int nID, int check) {
    WndImpl* c = Child(this, nID);
    if (!c || c->className != "Button" || !c->widget) return;
    WndFramework::SetCheckState(c, check);
}

int CWnd::IsDlgButtonChecked(int nID) const {
    WndImpl* c = Child(this, nID);
    return (c && c->className == "Button") ? c->check : 0;
}

// Sets one button and clears the rest of an inclusive id range. With 101, 103 and 102, button 102
// is checked while 101 and 103 are cleared.
void CWnd::CheckRadioButton(int firstID, int lastID, int checkID) {
    WndImpl* i = Me(this);
    if (!i) return;
    for (WndImpl* c : i->children)
        if (c->id >= firstID && c->id <= lastID)
            CheckDlgButton(c->id, c->id == checkID ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the first checked button in child order, which need not be the lowest id; 0 means none
// is checked.
int CWnd::GetCheckedRadioButton(int firstID, int lastID) const {
    WndImpl* i = Me(this);
    if (!i) return 0;
    for (WndImpl* c : i->children)
        if (c->id >= firstID && c->id <= lastID && c->className == "Button" && c->check == BST_CHECKED)
            return c->id;
    return 0;
}

// Ids chosen by the caller map to the ids Qt hands out. Reusing an id first stops the old Qt
// timer, which would otherwise go on firing with nothing left to stop it by.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return 0;
    auto it = i->timers.find(nIDEvent);
    if (it != i->timers.end()) i->widget->killTimer(it->second);
    // Qt takes a signed interval, so larger values are capped at the greatest int instead of
    // turning negative.
    const int qt = i->widget->startTimer(static_cast<int>(std::min<UINT>(nElapse, 0x7FFFFFFF)));
    // Qt returns 0 when it cannot start a timer; the stale entry is removed because its old timer
    // is already stopped.
    if (qt == 0) {
        i->timers.erase(nIDEvent);
        return 0;
    }
    i->timers[nIDEvent] = qt;
    return nIDEvent == 0 ? 1 : nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    WndImpl* i = Me(this);
    if (!i || !i->widget) return FALSE;
    auto it = i->timers.find(nIDEvent);
    if (it == i->timers.end()) return FALSE;
    i->widget->killTimer(it->second);
    i->timers.erase(it);
    return TRUE;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    // The leading colons pick the free function; without them the member would be found instead.
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

namespace {
// The UI-thread half of a posted or sent message.
LRESULT Deliver(HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
    // Resolved here and not when the message was queued, since the window may have been destroyed
    // in between. The message is then dropped with result 0.
    WndImpl* i = WndFramework::Get(h);
    if (!i || !i->object) return 0;
    LRESULT r = 0;
    CWnd* obj = i->object;
    // WindowProc cannot be called from outside the class, so a local derived type takes its member
    // pointer. The call through that pointer is still virtual and reaches an override.
    struct Access : CWnd {
        static LRESULT Call(CWnd* o, UINT m, WPARAM w, LPARAM l) {
            return (o->*(&Access::WindowProc))(m, w, l);
        }
    };
    WndFramework::Dispatch([&] { r = Access::Call(obj, message, wParam, lParam); });
    return r;
}
}  // namespace

// TRUE means only that the message was queued. Anything lParam points to must stay valid until the
// UI thread handles it.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hWnd || !WndFramework::IsLive(hWnd)) return FALSE;
    return uithread::Post([=] { Deliver(hWnd, message, wParam, lParam); }) ? TRUE : FALSE;
}

// Waits for the handler, as its result is the return value. A dead handle also gives 0, so 0 alone
// does not prove that the message was handled.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!hWnd || !WndFramework::IsLive(hWnd)) return 0;
    return uithread::Send([=] { return Deliver(hWnd, message, wParam, lParam); });
}

void CWnd::MapCommand(int nID, UINT code, std::function<void()> handler) {
    if (!m_pMap) m_pMap = std::make_unique<MessageMap>();
    m_pMap->commands[{nID, code}] = std::move(handler);
}

// Appends and never replaces, unlike the other Map methods, so registering the same range again
// leaves the earlier handler in charge.
void CWnd::MapCommandRange(int firstID, int lastID, UINT code, std::function<void(int)> handler) {
    if (!m_pMap) m_pMap = std::make_unique<MessageMap>();
    m_pMap->ranges.emplace_back(firstID, lastID, code, std::move(handler));
}

void CWnd::MapNotify(int nID, UINT code, std::function<void(NMHDR*, LRESULT*)> handler) {
    if (!m_pMap) m_pMap = std::make_unique<MessageMap>();
    m_pMap->notifies[{nID, code}] = std::move(handler);
}

void CWnd::MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    if (!m_pMap) m_pMap = std::make_unique<MessageMap>();
    m_pMap->messages[message] = std::move(handler);
}

void CWnd::SendCommandToParent(UINT code) { WndFramework::Notify(Me(this), code); }

// Runs no default processing itself; it only raises a flag that all windows share. An override
// that wants the standard behaviour calls this or the base method.
void CWnd::Default() { WndFramework::DefaultFlag() = true; }

// A handler mapped to the message wins over the built-in handling, so mapping WM_COMMAND keeps
// OnCommand from being called at all.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pMap) {
        auto it = m_pMap->messages.find(message);
        if (it != m_pMap->messages.end()) {
            auto handler = it->second;  // the handler may replace the map entry
            return handler(wParam, lParam);
        }
    }
    if (message == WM_COMMAND) {
        // The low 16 bits carry the control id and the next 16 the notification code: 0x030003E9
        // splits into id 1001 and code 768.
        OnCommand(static_cast<UINT>(wParam & 0xFFFF), static_cast<UINT>((wParam >> 16) & 0xFFFF));
    } else if (message == WM_CLOSE) {
        OnClose();
    }
    return 0;
}

// An exact id and code pair is tried before the ranges. The result says whether a handler was
// found, so an override can pass on what is left.
BOOL CWnd::OnCommand(UINT nID, UINT code) {
    if (!m_pMap) return FALSE;
    auto it = m_pMap->commands.find({static_cast<int>(nID), code});
    if (it != m_pMap->commands.end()) {
        auto handler = it->second;
        handler();
        return TRUE;
    }
    for (const auto& [first, last, c, fn] : m_pMap->ranges) {
        if (c == code && static_cast<int>(nID) >= first && static_cast<int>(nID) <= last) {
            // Copied because the handler may register another range, which can move the vector's
            // elements while the function is running. Returning straight after it also keeps the
            // loop from using a stale iterator.
            auto handler = fn;
            handler(static_cast<int>(nID));
            return TRUE;
        }
    }
    return FALSE;
}

// Exact pairs only, with no ranges. The handler receives pResult as it came, so it has to cope
// with whatever the caller passed.
BOOL CWnd::OnNotify(NMHDR* pNMHDR, LRESULT* pResult) {
    if (!m_pMap || !pNMHDR) return FALSE;
    auto it = m_pMap->notifies.find({static_cast<int>(pNMHDR->idFrom), pNMHDR->code});
    if (it == m_pMap->notifies.end()) return FALSE;
    auto handler = it->second;
    handler(pNMHDR, pResult);
    return TRUE;
}

// FALSE means the control did not deal with its own notification.
BOOL CWnd::OnReflectCommand(UINT) { return FALSE; }
BOOL CWnd::OnReflectNotify(NMHDR*, LRESULT*) { return FALSE; }
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnDestroy() {}
void CWnd::PostNcDestroy() {}
// The base versions that call Default ask for the standard behaviour; an override that leaves the
// call out suppresses it. The empty ones have nothing to ask for.
void CWnd::OnPaint(CDC*) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) {
    Default();
    return TRUE;
}
void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}
const CBrush* CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return nullptr; }
void CWnd::OnShowWindow(BOOL, UINT) {}
void CWnd::OnSize(UINT, int, int) {}
// Closing destroys the window unless overridden, so a window that must ask first or merely hide
// replaces this method.
void CWnd::OnClose() { DestroyWindow(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) {}
void CWnd::OnMouseLeave() {}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return FALSE; }
void CWnd::OnVScroll(UINT, UINT, CWnd*) {}

namespace {

// The bar shows the described position; Qt's own movement is undone after each request.
void ShowScrollInfo(WndImpl* i) {
    auto* bar = static_cast<QScrollBar*>(i->vscroll.data());
    if (!bar || !i->widget) return;
    const SCROLLINFO& s = i->scrollInfo;
    // Signals are blocked so that showing a position does not come back as a scroll request.
    const QSignalBlocker block(bar);
    // The last position is the one where the final page just fits: with 0 to 99 and a page of 10
    // it is 90, showing 90 to 99. The range is set before the value, because Qt clamps a value to
    // the range in force.
    bar->setRange(s.nMin, std::max(s.nMin, s.nMax - static_cast<int>(s.nPage) + 1));
    bar->setPageStep(static_cast<int>(std::max<UINT>(1, s.nPage)));
    bar->setSingleStep(1);
    bar->setValue(s.nPos);
    const int width = bar->sizeHint().width();
    bar->setGeometry(i->widget->width() - width, 0, width, i->widget->height());
    // Hidden when everything fits: 0 to 9 with a page of 10 gives 10 > 10, which is false. A page
    // of 0 means no page size is known, so the bar stays visible.
    bar->setVisible(s.nMax - s.nMin + 1 > static_cast<int>(s.nPage) || s.nPage == 0);
    bar->raise();
}

}  // namespace

// Handles only the vertical bar of a window styled with WS_VSCROLL. Fields not named in fMask keep
// their earlier values, so a caller can move the position alone.
BOOL CWnd::SetScrollInfo(int nBar, const SCROLLINFO& info, BOOL) {
    WndImpl* i = Me(this);
    if (!i || !i->widget || nBar != SB_VERT || !(i->style & WS_VSCROLL)) return FALSE;
    SCROLLINFO& s = i->scrollInfo;
    if (info.fMask & SIF_RANGE) {
        s.nMin = info.nMin;
        s.nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE) s.nPage = info.nPage;
    if (info.fMask & SIF_POS) s.nPos = info.nPos;
    // Raised to at least nMin, which keeps the bounds of the clamp in order even when the page is
    // larger than the range. Shrinking the range also pulls an old position back inside it.
    const int top = std::max(s.nMin, s.nMax - static_cast<int>(s.nPage) + 1);
    s.nPos = std::clamp(s.nPos, s.nMin, top);
    if (!i->vscroll) {
        auto* bar = new QScrollBar(Qt::Vertical, i->widget);
        i->vscroll = bar;
        // The handlers keep this number rather than the record's pointer; turned back into a
        // handle, it resolves to null once the window is gone.
        const std::uint64_t serial = i->serial;
        QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [serial, bar](int action) {
            WndImpl* at = WndFramework::Get(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(serial)));
            if (!at) return;
            UINT code = SB_ENDSCROLL;
            switch (action) {
                case QAbstractSlider::SliderSingleStepSub:
                    code = SB_LINEUP;
                    break;
                case QAbstractSlider::SliderSingleStepAdd:
                    code = SB_LINEDOWN;
                    break;
                case QAbstractSlider::SliderPageStepSub:
                    code = SB_PAGEUP;
                    break;
                case QAbstractSlider::SliderPageStepAdd:
                    code = SB_PAGEDOWN;
                    break;
                case QAbstractSlider::SliderMove:
                    code = SB_THUMBTRACK;
                    break;
                default:
                    return;
            }
            // Qt emits this signal with the requested position already in the slider but not yet
            // in the value, so this is where the user wants to go.
            const int pos = bar->sliderPosition();
            if (CWnd* obj = at->object)
                WndFramework::Dispatch([&] { obj->OnVScroll(code, static_cast<UINT>(pos), nullptr); });
            // Looked up again because OnVScroll may have destroyed the window. The slider then
            // goes back to the stored position, so it moves only if the handler called
            // SetScrollInfo. A drag is left alone, or the thumb would be pulled from under the
            // pointer.
            if (code != SB_THUMBTRACK &&
                (at = WndFramework::Get(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(serial))))) {
                const QSignalBlocker block(bar);
                bar->setSliderPosition(at->scrollInfo.nPos);
            }
        });
        // The end of a drag reports the final position, then shows the stored one, which settles a
        // thumb that tracking had left elsewhere.
        QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [serial, bar] {
            WndImpl* at = WndFramework::Get(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(serial)));
            if (!at) return;
            const int pos = bar->sliderPosition();
            if (CWnd* obj = at->object)
                WndFramework::Dispatch(
                    [&] { obj->OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(pos), nullptr); });
            if ((at = WndFramework::Get(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(serial)))) !=
                nullptr)
                ShowScrollInfo(at);
        });
    }
    ShowScrollInfo(i);
    return TRUE;
}

// Fails until SetScrollInfo has created the bar. It fills in all fields whatever the mask asks
// for, and only gives the caller's mask back unchanged.
BOOL CWnd::GetScrollInfo(int nBar, SCROLLINFO* info) const {
    WndImpl* i = Me(const_cast<CWnd*>(this));
    if (!i || !info || nBar != SB_VERT || !i->vscroll) return FALSE;
    const UINT mask = info->fMask;
    *info = i->scrollInfo;
    info->fMask = mask;
    // Read from the live slider, so during a drag it can differ from nPos, which changes only
    // through SetScrollInfo.
    info->nTrackPos = static_cast<QScrollBar*>(i->vscroll.data())->sliderPosition();
    return TRUE;
}

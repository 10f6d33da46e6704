// The handle registry, window creation by class name, template building and the routing of Qt
// events to the bound objects.
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>
#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "DCImpl.h"
#include "Widgets.h"
#include "WndImpl.h"
#include "platform/res/Resources.h"
#include "platform/ui/Brush.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"

namespace {

// Guards the serial registry and the serial counter. The lock is held just for the lookup or the
// change itself, so no handler runs under it, and a handler that creates or destroys windows can
// take it again without deadlock.
std::mutex g_regLock;
// A window handle is the serial number cast to a pointer type, not the address of the record. A
// stale handle therefore finds no entry here instead of leading to freed memory.
std::unordered_map<std::uint64_t, WndImpl*> g_reg;
// Counts up with each created window and is not wound back on destruction, so a serial kept by a
// signal connection or by a running method cannot come to mean a newer window.
std::uint64_t g_nextSerial = 0x10000;
std::unordered_map<const QWidget*, WndImpl*> g_byWidget;  // UI thread only

const char* const kClasses[] = {
    "Static",          "Button", "Edit",       "ComboBox", "ListBox", "msctls_updown32", "msctls_progress32",
    "SysTabControl32", "#32770", "OrvantFrame"};

// Returns the spelling used in the table, so "button" becomes "Button". The other code compares
// className with ==, which works because CreateWindowImpl stores this form. An unknown name gives
// an empty string, and CreateWindowImpl then returns null.
std::string CanonicalClass(const std::string& name) {
    for (const char* c : kClasses) {
        if (QString::fromLatin1(c).compare(Q(name), Qt::CaseInsensitive) == 0) return c;
    }
    return std::string();
}

// The usual way to find out whether a window survived a handler: keep the serial, run the handler,
// look the serial up again. Null means that Destroy has taken the record out. The lock ends on
// return, so it does not keep the record alive for the caller.
WndImpl* BySerial(std::uint64_t s) {
    std::lock_guard<std::mutex> g(g_regLock);
    auto it = g_reg.find(s);
    return it == g_reg.end() ? nullptr : it->second;
}

// Lives on the stack of Run for the length of one handler call. The handler sets requested through
// the reference that DefaultFlag gives out.
struct DefaultFrame {
    bool requested = false;
};
// A stack, because handlers nest: one that changes a control may set off a notification to another
// object. The request for default processing then marks the innermost frame and leaves that of the
// outer handler as it was.
thread_local std::vector<DefaultFrame*> t_frames;

// Runs a handler with its own Default() frame; returns whether it asked for the default processing.
template <class F>
bool Run(F&& f) {
    DefaultFrame frame;
    t_frames.push_back(&frame);
    // Popping in a destructor takes the frame off also when the handler throws. Otherwise the
    // stack would keep a pointer to a local variable that no longer exists.
    struct Pop {
        ~Pop() { t_frames.pop_back(); }
    } pop;
    f();
    return frame.requested;
}

UINT KeyFlags(Qt::KeyboardModifiers m, Qt::MouseButtons b) {
    UINT f = 0;
    if (b & Qt::LeftButton) f |= MK_LBUTTON;
    if (b & Qt::RightButton) f |= MK_RBUTTON;
    if (m & Qt::ShiftModifier) f |= MK_SHIFT;
    if (m & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

// The button type is a number in the low style bits, not a set of flags, so it has to be masked
// out and compared as a whole. Testing it with a plain & would mix up types that share bits.
bool IsButtonType(const WndImpl* i, DWORD type) {
    return i->className == "Button" && (i->style & BS_TYPEMASK) == type;
}

bool IsOwnerDraw(const WndImpl* i) {
    if (i->className == "Static") return (i->style & SS_TYPEMASK) == SS_OWNERDRAW;
    if (i->className == "Button") return (i->style & BS_TYPEMASK) == BS_OWNERDRAW;
    return false;
}

// These are the classes for which CreateWindowImpl makes a PlainWidget. Paint and Filter rely on
// the match: for them this code supplies the drawing and the mouse handling, while the other
// classes have a Qt control behind them. A new self-drawn class must be added here as well.
bool IsPlain(const WndImpl* i) {
    return i->className == "Static" || i->className == "#32770" || i->className == "OrvantFrame" ||
           i->className == "msctls_updown32" || i->className == "SysTabControl32";
}

// Climbs as long as the window is a child. An owned dialog has a parent too but no WS_CHILD, so
// the climb ends at the dialog and does not go on to its owner. Null in gives null out.
WndImpl* TopLevel(WndImpl* i) {
    while (i && i->IsChild() && i->parent) i = i->parent;
    return i;
}

int UpDownWidth() { return DluToPixelX(9) + 2; }

}  // namespace

// Texts in the records are UTF-8, and Q and S convert in both directions. The size is passed
// along, so a zero byte inside the text does not cut it short.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Removes the mnemonic marks from a caption. A doubled mark stands for one real ampersand, and a
// single one is dropped, also at the end of the text: "Save && &Exit" becomes "Save & Exit".
std::string StripPrefix(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

// Gives the flag of the innermost running handler. The reference holds just as long as that
// handler's frame. Outside a handler it leads to a dummy that Run does not read, so callers need
// no test of their own.
bool& WndFramework::DefaultFlag() {
    static bool none = false;
    if (t_frames.empty()) return none;
    return t_frames.back()->requested;
}

// The frame of its own is the point here: a request for default processing made inside fn must not
// end up in the frame of the handler that called Dispatch.
void WndFramework::Dispatch(const std::function<void()>& fn) { Run(fn); }

// The answer has two parts: the returned brush, and the colours the handler leaves in dc, which
// ApplyCtlColor and PaintNativeStatic use afterwards. A null brush means that the background is
// not to be painted.
const CBrush* WndFramework::CtlColor(CWnd* parent, CDC* dc, CWnd* child, UINT kind) {
    const CBrush* brush = nullptr;
    Run([&] { brush = parent->OnCtlColor(dc, child, kind); });
    return brush;
}

void WndFramework::CallDrawItem(CWnd* obj, LPDRAWITEMSTRUCT dis) {
    Run([&] { obj->DrawItem(dis); });
}

// Unlike BySerial this also turns away a window marked as destroying. While Destroy is still
// calling the OnDestroy handlers the mark is not yet set, so handles continue to work inside them.
WndImpl* WndFramework::Get(HWND h) {
    if (!h) return nullptr;
    WndImpl* i = BySerial(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(h)));
    return (i && !i->destroying) ? i : nullptr;
}

bool WndFramework::IsLive(HWND h) {
    // any thread: only the registry is read; the record itself belongs to the UI thread
    if (!h) return false;
    std::lock_guard<std::mutex> g(g_regLock);
    return g_reg.count(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(h))) != 0;
}

// Gives null for widgets without a record. That includes a widget whose record Destroy has removed
// but which Qt has not deleted yet: Filter then leaves its late events alone, and Paint falls back
// to the native drawing.
WndImpl* WndFramework::FromWidget(const QWidget* w) {
    auto it = g_byWidget.find(w);
    return it == g_byWidget.end() ? nullptr : it->second;
}

CWnd* WndFramework::Object(WndImpl* impl) {
    if (!impl) return nullptr;
    if (impl->object) return impl->object;
    if (!impl->handleObject) {
        impl->handleObject = std::make_unique<CWnd>();
        impl->handleObject->m_hWnd = impl->Handle();
    }
    return impl->handleObject.get();
}

// A window without a font of its own takes that of the nearest parent that has one. The climb
// stops at the top-level window, so a dialog does not inherit the font of its owner. The last
// resort is the common dialog font.
const CFont& WndFramework::FontOf(const WndImpl* impl) {
    for (const WndImpl* i = impl; i; i = i->IsChild() ? i->parent : nullptr) {
        if (i->hasFont) return i->font;
    }
    return CFont::DialogFont();
}

// The painter is borrowed and has to outlive the returned DC. Paint sees to this by declaring the
// painter first, so the DC is destroyed before it. Antialiasing is switched off so that one-pixel
// lines fall on whole pixels.
std::unique_ptr<CDC> WndFramework::MakeDC(QPainter* painter, const WndImpl* impl) {
    auto d = std::make_unique<DCImpl>();
    d->external = painter;
    d->device = painter->device();
    d->bounds = QRect(0, 0, d->device->width(), d->device->height());
    d->font = impl ? FontOf(impl) : CFont::DialogFont();
    painter->setRenderHint(QPainter::Antialiasing, false);
    return std::unique_ptr<CDC>(new CDC(std::move(d)));
}

// Takes a device instead of an open painter. A null device is allowed and gives empty bounds; such
// a DC serves to carry colours to a handler and back, as in ApplyCtlColor.
std::unique_ptr<CDC> WndFramework::MakeLazyDC(QPaintDevice* device, const WndImpl* impl) {
    auto d = std::make_unique<DCImpl>();
    d->device = device;
    d->bounds = device ? QRect(0, 0, device->width(), device->height()) : QRect();
    d->font = impl ? FontOf(impl) : CFont::DialogFont();
    return std::unique_ptr<CDC>(new CDC(std::move(d)));
}

bool WndFramework::DCPainted(CDC* dc) { return dc->m_p->Painted(); }
QPainter& WndFramework::PainterOf(CDC* dc) { return dc->m_p->P(); }

void WndFramework::UpdateAccessibleName(WndImpl* impl) {
    if (!impl->widget) return;
    impl->widget->setAccessibleName(Q(AccessibleNameOf(impl)));
    // The object name comes from the control id, so a control with id 7 can be found as "id7". Two
    // controls that share an id share the name as well.
    impl->widget->setObjectName(Q("id" + std::to_string(impl->id)));
}

// ---------------------------------------------------------------------------------------------
// creation

WndImpl* WndFramework::CreateWindowImpl(const std::string& className, const std::string& text, DWORD style,
                                        DWORD exStyle, const CRect& rect, WndImpl* parent, int id) {
    const std::string cls = CanonicalClass(className);
    if (cls.empty()) return nullptr;
    // A child needs a living parent widget to sit in. Testing this before the record is allocated
    // means there is nothing to undo when it fails.
    if ((style & WS_CHILD) && (!parent || !parent->widget)) return nullptr;
    InstallAccessibility();
    // Freed by Destroy at its end. The parent's lists and the two maps hold plain pointers to the
    // record, which is why Destroy has to take it out of them first.
    auto* impl = new WndImpl;
    impl->className = cls;
    impl->text = text;
    impl->style = style;
    impl->exStyle = exStyle;
    impl->id = id;
    impl->parent = parent;
    {
        std::lock_guard<std::mutex> g(g_regLock);
        impl->serial = g_nextSerial++;
        g_reg[impl->serial] = impl;
    }
    // The signal connections below capture the serial and not the pointer. The widget is deleted
    // later than the record, so a signal may still arrive when impl is gone; the lookup then gives
    // null and the connection does nothing.
    const std::uint64_t serial = impl->serial;
    QWidget* pw = (style & WS_CHILD) ? parent->widget.data() : nullptr;
    QWidget* owner = nullptr;
    if (!(style & WS_CHILD) && parent) {
        // A pop-up may be created with a control as its parent. Its owner in Qt is the whole
        // window around that control, so that it stays above that window.
        WndImpl* top = TopLevel(parent);
        owner = top ? top->widget.data() : nullptr;
    }
    QWidget* w = nullptr;
    const QString qtext = Q(text);
    if (cls == "Button") {
        const DWORD type = style & BS_TYPEMASK;
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
            auto* b = new CheckWidget(qtext, pw);
            b->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
            w = b;
        } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            auto* b = new RadioWidget(qtext, pw);
            b->setAutoExclusive(false);  // groups are kept here, so a group may show none checked
            w = b;
        } else if (type == BS_GROUPBOX) {
            w = new Hooked<QGroupBox>(qtext, pw);
        } else {
            auto* b = new Hooked<QPushButton>(qtext, pw);
            // Enter is routed by DialogKey, and ApplyStyle marks the default button by its style,
            // so Qt's own promotion of a focused button to the default one is switched off.
            b->setAutoDefault(false);
            w = b;
        }
        impl->buttonType = type;
        if (auto* ab = qobject_cast<QAbstractButton*>(w)) {
            QObject::connect(ab, &QAbstractButton::clicked, [serial] {
                if (WndImpl* i = BySerial(serial)) {
                    // On a click Qt first reports the changed state and then the click.
                    // MarkClicking has set the flag before that, which keeps the state connection
                    // below silent; here it is cleared again. The program thus gets one BN_CLICKED
                    // for a click and not two.
                    i->clicking = false;
                    ButtonClicked(i);
                }
            });
            // a state changed another way than by a click (an assistive tool's toggle, a keyboard
            // shortcut of the style) is reported as the click the user meant, so the program never
            // reads another state than the one shown
            auto changed = [serial] {
                WndImpl* i = BySerial(serial);
                // quiet is above zero while this code sets the state itself, and clicking means
                // that the clicked signal will follow and do the work. In both cases a report from
                // here would be one too many.
                if (!i || i->quiet || i->clicking) return;
                ButtonClicked(i);
            };
            // Check boxes need stateChanged, because a three-state box going from partly checked
            // to checked counts as checked before and after, so toggled would not fire.
            if (auto* cb = qobject_cast<QCheckBox*>(ab))
                QObject::connect(cb, &QCheckBox::stateChanged, changed);
            else
                QObject::connect(ab, &QAbstractButton::toggled, changed);
        }
    } else if (cls == "Edit") {
        if (style & ES_MULTILINE) {
            auto* e = new MultiEditWidget(pw);
            // The text is set before the signal is connected, so the initial text raises no
            // EN_CHANGE.
            e->setPlainText(qtext);
            e->setLineWrapMode((style & WS_HSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
            e->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
            e->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                 : Qt::ScrollBarAlwaysOff);
            QObject::connect(e, &QPlainTextEdit::textChanged, [serial] {
                WndImpl* i = BySerial(serial);
                // A quiet change skips the update of impl->text as well as the notification, so
                // code that raises quiet around a text change has to keep impl->text in step
                // itself.
                if (!i || i->quiet) return;
                auto* pe = static_cast<QPlainTextEdit*>(i->widget.data());
                i->text = S(pe->toPlainText());
                Notify(i, EN_CHANGE);
            });
            w = e;
        } else {
            auto* e = new Hooked<QLineEdit>(qtext, pw);
            QObject::connect(e, &QLineEdit::textChanged, [serial](const QString& t) {
                WndImpl* i = BySerial(serial);
                if (!i || i->quiet) return;
                // The stored text is renewed before the parent hears of the change, so an
                // EN_CHANGE handler that reads it already sees the new text.
                i->text = S(t);
                Notify(i, EN_CHANGE);
            });
            w = e;
        }
    } else if (cls == "ComboBox") {
        auto* c = new Hooked<QComboBox>(pw);
        // The low two bits hold the combo type as a number. The two types with an edit field
        // become editable; the remaining one lets the user pick from the list and nothing else.
        const DWORD type = style & 0x3;
        c->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
        // By default Qt adds typed text to the list on Enter. That would shift or extend the item
        // indexes the program counts on.
        c->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(c, &QComboBox::currentIndexChanged, [serial](int) {
            WndImpl* i = BySerial(serial);
            if (!i || i->quiet) return;
            Notify(i, CBN_SELCHANGE);
        });
        if (c->isEditable()) {
            QObject::connect(c, &QComboBox::editTextChanged, [serial](const QString&) {
                WndImpl* i = BySerial(serial);
                if (!i || i->quiet) return;
                Notify(i, CBN_EDITCHANGE);
            });
        }
        w = c;
    } else if (cls == "ListBox") {
        auto* l = new Hooked<QListWidget>(pw);
        QObject::connect(l, &QListWidget::currentRowChanged, [serial](int) {
            WndImpl* i = BySerial(serial);
            // Without LBS_NOTIFY the parent hears neither of selections nor of double clicks, even
            // though the list changes on screen.
            if (!i || i->quiet || !(i->style & LBS_NOTIFY)) return;
            Notify(i, LBN_SELCHANGE);
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, [serial](QListWidgetItem*) {
            WndImpl* i = BySerial(serial);
            if (i && (i->style & LBS_NOTIFY)) Notify(i, LBN_DBLCLK);
        });
        w = l;
    } else if (cls == "msctls_progress32") {
        auto* p = new Hooked<QProgressBar>(pw);
        p->setTextVisible(false);
        p->setRange(0, 100);
        p->setValue(0);
        w = p;
    } else {
        // statics, up-downs, tab strips, dialogs and frames draw themselves
        if (pw) {
            // A child sits inside its parent's widget. An owned window gets its owner as Qt parent
            // but stays a window through the Dialog flag. With neither, the class decides between
            // a dialog and an ordinary window.
            w = new PlainWidget(pw);
        } else if (owner) {
            w = new PlainWidget(owner, Qt::Dialog);
        } else {
            w = new PlainWidget(nullptr, cls == "#32770" ? Qt::Dialog : Qt::Window);
        }
        if (cls == "msctls_updown32") {
            impl->lower = 100;  // the system's default range runs from 100 down to 0
            impl->upper = 0;
        }
        // Paint fills the background of dialogs and frames with the colour their object asks for,
        // so Qt must not fill it on its own.
        if (cls == "#32770" || cls == "OrvantFrame") w->setAutoFillBackground(false);
    }
    impl->widget = w;
    // From here on events reach the record. Those that Qt sent while the widget was being
    // constructed found no entry, and Filter let them pass.
    g_byWidget[w] = impl;
    if (cls == "Button" || cls == "Static") ForgetEarlyAccessible(w);
    w->setMouseTracking(true);  // moves without a pressed button reach OnMouseMove, as on the target system
    // FontOf climbs through impl->parent, so the parent has to be set in the record before this
    // line.
    w->setFont(FontAccess::Font(FontOf(impl)));
    if (pw) {
        w->setGeometry(QR(rect));
    } else {
        // For a top-level window rect gives the client size, since resize does not count the
        // window frame, while move places the corner of the frame. Empty or reversed rectangles
        // are raised to at least 1 by 1.
        w->resize(std::max(1, rect.Width()), std::max(1, rect.Height()));
        w->move(rect.left, rect.top);
        w->setWindowTitle(qtext);
    }
    // Children and owned windows are kept in separate lists, and the order of creation matters for
    // children: radio groups and the automatic buddy are found by position in this list.
    if (parent && (style & WS_CHILD)) parent->children.push_back(impl);
    if (parent && !(style & WS_CHILD)) parent->owned.push_back(impl);
    // up-downs find their buddy when they are created after it, as in a template
    if (cls == "msctls_updown32" && (style & UDS_AUTOBUDDY) && parent && parent->children.size() >= 2) {
        // The up-down has just been appended, so the last entry is the up-down itself and the one
        // before it is the buddy. With five children that is index 3.
        impl->buddy = parent->children[parent->children.size() - 2]->Handle();
    }
    if (cls == "msctls_updown32" && (style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) {
        if (WndImpl* b = Get(impl->buddy); b && b->widget) {
            QRect br = b->widget->geometry();
            // The up-down takes its strip out of the buddy's width, but at most half of it. With a
            // buddy at x 10, 60 wide, and an up-down 20 wide, right alignment leaves the buddy at
            // 10 to 49 and puts the up-down at 50 to 69. A width of zero in the template means the
            // standard width.
            const int uw = std::min(rect.Width() > 0 ? rect.Width() : UpDownWidth(), br.width() / 2);
            if (style & UDS_ALIGNRIGHT) {
                br.setWidth(br.width() - uw);
                w->setGeometry(br.right() + 1, br.top(), uw, br.height());
            } else {
                // The up-down is placed before the buddy's left edge is moved, because both
                // positions come from br. setLeft keeps the right edge, so the buddy shrinks
                // instead of sliding.
                w->setGeometry(br.left(), br.top(), uw, br.height());
                br.setLeft(br.left() + uw);
            }
            b->widget->setGeometry(br);
        }
    }
    ApplyStyle(impl);
    UpdateAccessibleName(impl);
    // a child without WS_VISIBLE stays hidden also when its parent is shown later
    if (pw) {
        if (style & WS_VISIBLE)
            w->show();
        else
            w->hide();
    }
    // A top-level window is returned hidden even if it carries WS_VISIBLE; showing it is up to the
    // caller. Only the child branch above acts on that style.
    return impl;
}

// Derives the widget's settings from the stored style and sets them in both directions, on and
// off. It can therefore be called again after impl->style has changed. Without a widget it does
// nothing.
void WndFramework::ApplyStyle(WndImpl* impl) {
    QWidget* w = impl->widget;
    if (!w) return;
    const DWORD style = impl->style;
    w->setEnabled(!(style & WS_DISABLED));
    // A child without WS_TABSTOP can still be given the focus by a click; it is merely skipped by
    // the Tab key. The class rule that follows overrides this for windows that take no focus, so
    // it has to stay after this line.
    if (impl->IsChild()) w->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    if (impl->className == "Static" || impl->className == "msctls_updown32" ||
        impl->className == "SysTabControl32")
        w->setFocusPolicy(impl->className == "SysTabControl32" && (style & WS_TABSTOP) ? Qt::StrongFocus
                                                                                       : Qt::NoFocus);
    if (impl->className == "Edit") {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setReadOnly(style & ES_READONLY);
            e->setEchoMode((style & ES_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
            e->setAlignment((style & ES_CENTER)  ? Qt::AlignHCenter
                            : (style & ES_RIGHT) ? Qt::AlignRight
                                                 : Qt::AlignLeft);
            e->setFrame((style & WS_BORDER) || (impl->exStyle & WS_EX_CLIENTEDGE));
        } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
            pe->setReadOnly(style & ES_READONLY);
            pe->setFrameShape(((style & WS_BORDER) || (impl->exStyle & WS_EX_CLIENTEDGE))
                                  ? QFrame::StyledPanel
                                  : QFrame::NoFrame);
        }
    }
    if (impl->className == "Button") {
        // A group box is a QGroupBox and no QAbstractButton, so the cast gives null and it passes
        // by here.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const DWORD type = style & BS_TYPEMASK;
            // owner-drawn buttons keep no check state of their own; their owner draws it
            const bool checkable = type != BS_OWNERDRAW && type != BS_PUSHBUTTON &&
                                   type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX;
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) b->setCheckable(checkable);
            if (auto* pb = qobject_cast<QPushButton*>(w)) pb->setDefault(type == BS_DEFPUSHBUTTON);
        }
    }
    // Without a cursor in the record the widget keeps the one it has. Of the set cursors, just the
    // hand and the wait shape are told apart; another one shows as an arrow.
    if (impl->cursor) {
        w->setCursor(impl->cursor == IDC_HAND   ? Qt::PointingHandCursor
                     : impl->cursor == IDC_WAIT ? Qt::WaitCursor
                                                : Qt::ArrowCursor);
    }
    w->update();
}

void WndFramework::Bind(WndImpl* impl, CWnd* object) {
    impl->object = object;
    object->m_hWnd = impl->Handle();
    if (impl->handleObject) impl->handleObject->m_hWnd = nullptr, impl->handleObject.reset();
}

void WndFramework::Unbind(WndImpl* impl) {
    // Both directions are cut: the object forgets the handle and its ownership, and the record
    // forgets the object. An object that lives on then has no window and can be bound to a new
    // one.
    if (impl->object) {
        impl->object->m_hWnd = nullptr;
        impl->object->m_bOwnsWindow = false;
    }
    impl->object = nullptr;
}

void WndFramework::Destroy(WndImpl* impl) {
    // A call for a window already marked as going away ends at once. For the rest the work goes in
    // phases: collect the tree, call OnDestroy, leave modal loops, unregister, detach from a
    // surviving parent, release the widgets, delete the records, and call PostNcDestroy last. impl
    // must not be used by the caller afterwards.
    if (!impl || impl->destroying) return;
    // WM_DESTROY goes to the parent before its children, as on the target system
    std::vector<WndImpl*> order;
    // windows it owns go with it, as on the target system
    std::function<void(WndImpl*)> collect = [&](WndImpl* i) {
        // A window comes before its children, and these come before the windows it owns. A frame
        // with children A and B and an owned dialog D gives the order frame, A, B, D.
        order.push_back(i);
        for (WndImpl* c : i->children) collect(c);
        for (WndImpl* o : i->owned)
            if (!o->destroying) collect(o);
    };
    collect(impl);
    for (WndImpl* i : order) {
        if (i->object) {
            CWnd* obj = i->object;
            // This runs while the tree is still registered and its objects are still bound, so a
            // handler can read the state of its controls one last time.
            Run([&] { obj->OnDestroy(); });
        }
    }
    for (WndImpl* i : order) {
        // A dialog in a modal loop has its loop told to end. exit takes effect when control
        // returns to that loop, so the rest of this method still runs first.
        if (auto* d = dynamic_cast<CDialog*>(i->object); d && d->m_pLoop)
            static_cast<QEventLoop*>(d->m_pLoop)->exit(0);
    }
    std::vector<CWnd*> finals;
    for (WndImpl* i : order) {
        i->destroying = true;
        if (i->widget) {
            // Timer ids belong to the widget, and the widget lives on until Qt deletes it. Without
            // this its timers would go on firing in the meantime.
            for (auto& [id, qt] : i->timers) i->widget->killTimer(qt);
            if (i->repeatTimer) i->widget->killTimer(i->repeatTimer);
            if (i->hoverTimer) i->widget->killTimer(i->hoverTimer);
        }
        i->timers.clear();
        // The objects are noted before Unbind clears the link, because PostNcDestroy is called on
        // them when the records no longer exist.
        if (i->object) finals.push_back(i->object);
        Unbind(i);
        {
            std::lock_guard<std::mutex> g(g_regLock);
            // After this BySerial gives null for the window. Methods further up the call stack,
            // whose handler led to this destruction, notice it by that and stop using their
            // pointer.
            g_reg.erase(i->serial);
        }
        if (i->widget) g_byWidget.erase(i->widget.data());
    }
    const auto gone = [&](WndImpl* x) { return std::find(order.begin(), order.end(), x) != order.end(); };
    for (WndImpl* i : order) {
        // Parents that are going away themselves need no tidying. What remains is a window whose
        // parent survives, normally the one Destroy was called for; left in the parent's list, it
        // would be a pointer to a deleted record.
        if (!i->parent || gone(i->parent)) continue;
        auto& list = i->IsChild() ? i->parent->children : i->parent->owned;
        list.erase(std::remove(list.begin(), list.end(), i), list.end());
    }
    // the widget may be inside one of its own event handlers; Qt deletes it once that returns
    for (WndImpl* i : order) {
        // Child widgets are deleted by Qt together with their parent widget, so just the starting
        // window and the top-level ones are released here. Hiding takes them off the screen at
        // once, ahead of the delayed deletion.
        if (i->widget && (i == impl || !i->IsChild())) {
            i->widget->hide();
            i->widget->deleteLater();
        }
    }
    for (WndImpl* i : order) delete i;
    // PostNcDestroy last: an object that owns itself may delete itself there
    CWinApp* app = CWinApp::Instance();
    for (CWnd* f : finals) {
        if (app && app->m_pMainWnd == f) {
            // Cleared before PostNcDestroy, as the main window's object may delete itself there
            // and the pointer would then lead nowhere.
            app->m_pMainWnd = nullptr;
            QCoreApplication::exit(app->m_nExitCode);  // the program ends with its main window
        }
    }
    // Backwards, so that children come before their parents. If a dialog deletes itself here and
    // holds its controls as members, their calls have already been made by then.
    for (auto it = finals.rbegin(); it != finals.rend(); ++it) (*it)->PostNcDestroy();
}

bool WndFramework::BuildDialog(CDialog* dlg, int templateId, WndImpl* parent, bool modal, bool forceChild) {
    const res::DialogTemplate* t = res::Resources::FindDialog(templateId);
    // On false no window has been created: the template is unknown, a child has no parent, or the
    // creation itself failed. A single control of an unknown class is not an error; it is skipped
    // below and the dialog is built without it.
    if (!t) return false;
    DWORD style = t->style;
    if (modal) style &= ~WS_CHILD;
    // Used to embed a template as a page in another window, whatever its own style says. The
    // pop-up, caption and border styles have no meaning for a child and are taken out.
    if (forceChild) style = (style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME)) | WS_CHILD;
    const bool child = (style & WS_CHILD) != 0;
    if (child && !parent) return false;
    const CRect client(0, 0, DluToPixelX(t->cx), DluToPixelY(t->cy));
    CRect rect = client;
    if (child) {
        // The template's position counts for a child alone. A top-level dialog is centred further
        // down.
        rect.OffsetRect(DluToPixelX(t->x), DluToPixelY(t->y));
    }
    // WS_VISIBLE is withheld, so the dialog does not appear before its controls are in place. A
    // child dialog carries its template number as control id; a top-level one has 0.
    WndImpl* impl = CreateWindowImpl("#32770", t->caption, style & ~WS_VISIBLE, t->exStyle, rect, parent,
                                     child ? templateId : 0);
    if (!impl) return false;
    // Binding comes before the controls are created, so a notification from one of them already
    // finds the dialog's object.
    Bind(impl, dlg);
    dlg->m_bOwnsWindow = true;
    for (const res::DialogItem& item : t->items) {
        // The right and bottom edges are converted from the sum, not from the width and height
        // alone. Where one control ends at unit 50 and its neighbour starts at 50, both get the
        // same pixel, and rounding opens no gap between them.
        const CRect r(DluToPixelX(item.x), DluToPixelY(item.y), DluToPixelX(item.x + item.cx),
                      DluToPixelY(item.y + item.cy));
        std::string text = item.text;
        // A static whose text starts with '#' names a picture by number, so "#120" means image
        // 120. The text is emptied so that the reference itself does not show up as a label.
        const bool bitmapRef = item.className == "Static" && !text.empty() && text[0] == '#';
        if (bitmapRef) text.clear();
        WndImpl* c =
            CreateWindowImpl(item.className, text, item.style | WS_CHILD, item.exStyle, r, impl, item.id);
        if (!c) continue;
        if (c->className == "ComboBox" && c->widget) {
            // the template's height includes the drop-down list; the field keeps its own height
            QWidget* cw = c->widget;
            // With a template height of 60 pixels, a preferred height of 24 and 12 units being 20
            // pixels, the field gets min(24, max(60, 20)) = 24. A template height of just 10 gives
            // 20, so a flat entry still leaves a usable field.
            cw->resize(cw->width(), std::min(cw->sizeHint().height(), std::max(r.Height(), DluToPixelY(12))));
        }
        if (bitmapRef && ((item.style & SS_TYPEMASK) == SS_BITMAP || (item.style & SS_TYPEMASK) == SS_ICON)) {
            const int bmp = std::atoi(item.text.c_str() + 1);
            CBitmap b;
            // The number may belong to either kind of resource, so both are tried. If neither
            // loads, hasBitmap stays false and PaintNativeStatic draws no picture.
            if (b.LoadImageResource(static_cast<UINT>(bmp), "BITMAP") ||
                b.LoadImageResource(static_cast<UINT>(bmp), "PNG")) {
                c->bitmap = b;
                c->hasBitmap = true;
            }
        }
    }
    if (!child && impl->widget) {
        impl->widget->setFixedSize(client.Width(), client.Height());
        // centre on the owner, or on the screen
        QWidget* w = impl->widget;
        QRect area;
        if (parent && TopLevel(parent) && TopLevel(parent)->widget)
            area = TopLevel(parent)->widget->frameGeometry();
        else if (w->screen())
            area = w->screen()->availableGeometry();
        // For a screen area of 1920 by 1080 the centre is 959, 539, and a client area of 400 by
        // 300 then starts at 759, 389.
        if (!area.isEmpty()) w->move(area.center() - QPoint(client.Width() / 2, client.Height() / 2));
        // Modality takes effect when a window is shown, so it is set while the dialog is still
        // hidden.
        if (modal) w->setWindowModality(Qt::ApplicationModal);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// notifications

void WndFramework::Notify(WndImpl* impl, UINT code) {
    // The control's own object is asked first and can keep the message to itself; otherwise the
    // parent gets it as a command. Both may destroy the control, so the caller has to look it up
    // again before using impl after this call. A window that is no child has nobody further to
    // tell.
    if (!impl) return;
    const std::uint64_t serial = impl->serial;
    if (impl->object) {
        CWnd* obj = impl->object;
        BOOL handled = FALSE;
        Run([&] { handled = obj->OnReflectCommand(code); });
        if (handled) return;
        impl = BySerial(serial);
        if (!impl) return;
    }
    WndImpl* parent = impl->IsChild() ? impl->parent : nullptr;
    if (parent && parent->object) {
        CWnd* p = parent->object;
        const int id = impl->id;
        Run([&] { p->OnCommand(static_cast<UINT>(id), code); });
    }
}

// The caller fills in hdr->code; the sender's handle and id are added here. The route is the same
// as in Notify, own object first and then the parent, with one shared result. It is 0 if nobody
// answers, and SpinStep and SelectTab take another value as a refusal.
LRESULT WndFramework::NotifyData(WndImpl* impl, NMHDR* hdr) {
    LRESULT result = 0;
    if (!impl) return 0;
    const std::uint64_t serial = impl->serial;
    hdr->hwndFrom = impl->Handle();
    hdr->idFrom = static_cast<UINT_PTR>(impl->id);
    if (impl->object) {
        CWnd* obj = impl->object;
        BOOL handled = FALSE;
        Run([&] { handled = obj->OnReflectNotify(hdr, &result); });
        if (handled) return result;
        impl = BySerial(serial);
        if (!impl) return result;
    }
    WndImpl* parent = impl->IsChild() ? impl->parent : nullptr;
    if (parent && parent->object) {
        CWnd* p = parent->object;
        Run([&] { p->OnNotify(hdr, &result); });
    }
    return result;
}

void WndFramework::Command(WndImpl* dialog, int id, UINT code) {
    // Sends a command straight to the dialog's object without a control behind it. DialogKey uses
    // this, so Escape works as IDCANCEL also in a dialog that has no such button.
    if (!dialog || !dialog->object) return;
    CWnd* obj = dialog->object;
    Run([&] { obj->OnCommand(static_cast<UINT>(id), code); });
}

// Qt has already changed the button when this runs. The method brings that into line with the
// button type, copies the outcome into impl->check and notifies last, so the handler reads the
// final state. impl may be gone after the call.
void WndFramework::ButtonClicked(WndImpl* impl) {
    auto* b = qobject_cast<QAbstractButton*>(impl->widget.data());
    const DWORD type = impl->style & BS_TYPEMASK;
    if (b && type == BS_AUTORADIOBUTTON) {
        // the group: from the last WS_GROUP control at or before this one up to the next WS_GROUP
        if (impl->parent) {
            auto& sib = impl->parent->children;
            auto me = std::find(sib.begin(), sib.end(), impl);
            auto first = me;
            while (first != sib.begin() && !((*first)->style & WS_GROUP)) --first;
            // With siblings A (WS_GROUP), B, C and D (WS_GROUP), a click on C starts at A, clears
            // A and B, and stops at D. The start itself is exempt from the stop test, since its
            // own WS_GROUP would end the loop at once.
            for (auto it = first; it != sib.end(); ++it) {
                if (it != first && ((*it)->style & WS_GROUP)) break;
                if (*it != impl && IsButtonType(*it, BS_AUTORADIOBUTTON)) {
                    SetCheckState(*it, BST_UNCHECKED);
                }
            }
        }
        // quiet keeps setChecked from coming back here through the toggled signal. The call is
        // needed because auto-exclusion is off: Qt clears a checked radio button on a second
        // click, and this checks it again.
        ++impl->quiet;
        b->setChecked(true);
        --impl->quiet;
    } else if (b && (type == BS_CHECKBOX || type == BS_RADIOBUTTON || type == BS_3STATE)) {
        // plain check boxes and radio buttons keep their state; the owner sets it
        SetCheckState(impl, impl->check);
    }
    if (auto* cb = qobject_cast<QCheckBox*>(b)) {
        impl->check = cb->checkState() == Qt::Checked            ? BST_CHECKED
                      : cb->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                                 : BST_UNCHECKED;
    } else if (b && b->isCheckable()) {
        impl->check = b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    }
    Notify(impl, BN_CLICKED);
}

// Has to run before Qt carries out the click, so that the state signal that precedes clicked is
// held back. The flag is cleared in the clicked connection.
void MarkClicking(QWidget* w) {
    if (WndImpl* i = WndFramework::FromWidget(w)) i->clicking = true;
}

// For state set by the program: the record and the widget change together, and quiet suppresses
// the BN_CLICKED that a user's action would cause. quiet is a counter, so such sections can nest.
// A button without a check state in Qt still gets impl->check, which Paint passes on to an
// owner-drawn one as ODS_CHECKED.
void WndFramework::SetCheckState(WndImpl* impl, int check) {
    impl->check = check;
    ++impl->quiet;
    if (auto* cb = qobject_cast<QCheckBox*>(impl->widget.data())) {
        cb->setCheckState(check == BST_CHECKED         ? Qt::Checked
                          : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                       : Qt::Unchecked);
    } else if (auto* b = qobject_cast<QAbstractButton*>(impl->widget.data()); b && b->isCheckable()) {
        b->setChecked(check == BST_CHECKED);
    }
    --impl->quiet;
    if (impl->widget) impl->widget->update();
}

void WndFramework::SetBuddyText(WndImpl* spin) {
    if (!(spin->style & UDS_SETBUDDYINT)) return;
    if (WndImpl* b = Get(spin->buddy)) {
        CWnd* obj = Object(b);
        obj->SetWindowText(std::to_string(spin->pos));
    }
}

void WndFramework::SpinStep(WndImpl* impl, int direction) {
    const std::uint64_t serial = impl->serial;
    NMUPDOWN nm;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = impl->pos;
    // direction is 1 for the up arrow and -1 for the down arrow. Up moves towards the upper limit,
    // which may be the smaller number: with lower 100 and upper 0, up from 50 proposes 49.
    nm.iDelta = impl->upper >= impl->lower ? direction : -direction;
    const LRESULT refused = NotifyData(impl, &nm.hdr);
    impl = BySerial(serial);
    if (!impl || refused) return;
    // The limits are read after the notification, since the handler may have changed them. The
    // delta is taken from nm for the same reason: the handler can alter the step, and the wide
    // type keeps a huge one from overflowing.
    const int lo = std::min(impl->lower, impl->upper);
    const int hi = std::max(impl->lower, impl->upper);
    long long p = static_cast<long long>(impl->pos) + nm.iDelta;
    if (impl->style & UDS_WRAP) {
        // In a range of 0 to 10 a step up from 10 gives 11 and wraps to 0. Without UDS_WRAP the
        // clamp makes it 10 again, which equals the old position, so neither the buddy nor the
        // display is touched.
        if (p > hi) p = lo;
        if (p < lo) p = hi;
    }
    p = std::clamp<long long>(p, lo, hi);
    if (p == impl->pos) return;
    impl->pos = static_cast<int>(p);
    SetBuddyText(impl);
    if (impl->widget) impl->widget->update();
}

// ---------------------------------------------------------------------------------------------
// events

namespace {

void SelectTab(WndImpl* impl, int index) {
    // An index of -1 from TabHit ends here, and so does a click on the tab already selected;
    // neither sends a notification.
    if (index < 0 || index >= static_cast<int>(impl->tabs.size()) || index == impl->curSel) return;
    const std::uint64_t serial = impl->serial;
    NMHDR hdr;
    hdr.code = TCN_SELCHANGING;
    // The first notification can refuse the change. Once accepted, curSel is set before the second
    // one goes out, so its handler sees the new tab.
    if (WndFramework::NotifyData(impl, &hdr)) return;
    impl = BySerial(serial);
    if (!impl) return;
    impl->curSel = index;
    WndFramework::TabEnsureVisible(impl, index);
    if (impl->widget) impl->widget->update();
    NMHDR done;
    done.code = TCN_SELCHANGE;
    WndFramework::NotifyData(impl, &done);
}

// The tab control that Ctrl+Tab moves: the first shown one beside the focus or around it.
WndImpl* TabControlFor(WndImpl* impl) {
    // At each level the window itself is tested and then its direct children, so the nearest tab
    // control wins over one further out. The climb ends at the top-level window.
    for (WndImpl* a = impl; a; a = a->IsChild() ? a->parent : nullptr) {
        if (a->className == "SysTabControl32") return a;
        for (WndImpl* c : a->children)
            if (c->className == "SysTabControl32" && c->widget && c->widget->isVisible() && !c->tabs.empty())
                return c;
    }
    return nullptr;
}

}  // namespace

bool WndFramework::TabKey(WndImpl* impl, int step, bool wrap) {
    if (!impl || impl->tabs.empty() || (impl->widget && !impl->widget->isEnabled())) return false;
    const int n = static_cast<int>(impl->tabs.size());
    const int from = impl->curSel < 0 ? 0 : impl->curSel;
    // With four tabs, a step of -1 from tab 0 wraps to (0 - 1 + 4) % 4 = 3; without wrapping it
    // stays at 0. No selection counts as tab 0, and the test that follows still selects it in that
    // case.
    const int to = wrap ? (from + step % n + n) % n : std::clamp(from + step, 0, n - 1);
    if (to != from || impl->curSel < 0) SelectTab(impl, to);
    // The key counts as used even if the selection was at the end and did not move, so it is not
    // passed on to something else.
    return true;
}

namespace {

int TabHit(WndImpl* impl, QPoint p) {
    const int arrows = WndFramework::TabArrowsLeft(impl);
    // The scroll arrows lie on top of the tab row. A point from their left edge onwards hits no
    // tab, even if one extends beneath them. A negative value means that there are no arrows.
    if (arrows >= 0 && p.x() >= arrows) return -1;
    std::vector<CRect> rects;
    WndFramework::TabLayout(impl, &rects);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i].PtInRect({p.x(), p.y()})) return static_cast<int>(i);
    return -1;
}

// The native handling of the windows that draw themselves: up-down arrows and tab clicks.
void NativeMouse(WndImpl* impl, QEvent* e) {
    if (impl->className == "msctls_updown32") {
        auto* me = static_cast<QMouseEvent*>(e);
        // Qt reports the second press of a quick pair as a double click. If it were not counted as
        // a press, fast clicking on an arrow would lose every other step.
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
            me->button() == Qt::LeftButton) {
            const bool horz = impl->style & UDS_HORZ;
            // The upper half steps up; on a horizontal control it is the right half. With a height
            // of 20, y 9 is up and y 10 is down.
            const bool up = horz ? me->position().x() >= impl->widget->width() / 2.0
                                 : me->position().y() < impl->widget->height() / 2.0;
            impl->repeatDelta = up ? 1 : -1;
            const std::uint64_t serial = impl->serial;
            WndFramework::SpinStep(impl, impl->repeatDelta);
            // The first step may have destroyed the window through a handler, so it is looked up
            // again before the timer starts. Filter takes over after these 400 milliseconds and
            // repeats the step at a shorter interval until the button is released.
            if (WndImpl* i = BySerial(serial); i && i->widget && !i->repeatTimer)
                i->repeatTimer = i->widget->startTimer(400);
        } else if (e->type() == QEvent::MouseButtonRelease && impl->repeatTimer) {
            impl->widget->killTimer(impl->repeatTimer);
            impl->repeatTimer = 0;
        }
    } else if (impl->className == "SysTabControl32" && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint p = me->position().toPoint();
        // The scroll arrows get the press first. Only if they do not take it is it tested against
        // the tabs.
        if (me->button() == Qt::LeftButton && !TabArrowPress(impl, CPoint(p.x(), p.y())))
            SelectTab(impl, TabHit(impl, p));
    } else if (impl->className == "Static" && e->type() == QEvent::MouseButtonRelease &&
               (impl->style & SS_NOTIFY)) {
        WndFramework::Notify(impl, STN_CLICKED);
    }
}

// The system's virtual-key code of a key, 0 for keys the program never asks about.
UINT VirtualKey(const QKeyEvent* ke) {
    const int k = ke->key();
    // For digits and capital letters Qt's key codes and the system's virtual-key codes are the
    // same numbers, so they need no table. Qt reports Shift+Tab as a key of its own, Backtab,
    // which the table turns back into VK_TAB.
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return static_cast<UINT>(k);
    struct M {
        int qt;
        UINT vk;
    };
    static const M map[] = {
        {Qt::Key_Space, VK_SPACE},    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
        {Qt::Key_Escape, VK_ESCAPE},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
        {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Left, VK_LEFT},
        {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
        {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_Home, VK_HOME},
        {Qt::Key_End, VK_END}};
    for (const M& m : map)
        if (m.qt == k) return m.vk;
    return 0;
}

// Handles Enter and Escape for a whole dialog; true means the key is used up. Filter calls it
// after the object and the tab and arrow handling have had their chance.
bool DialogKey(WndImpl* impl, QKeyEvent* ke) {
    const int key = ke->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) return false;
    if (ke->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    // Such an edit field keeps Enter for a new line, while Escape still cancels the dialog.
    // Without ES_WANTRETURN Enter goes on to the OK command.
    if (impl->className == "Edit" && (impl->style & ES_MULTILINE) && (impl->style & ES_WANTRETURN) &&
        key != Qt::Key_Escape)
        return false;
    if (impl->className == "ComboBox") {
        auto* c = static_cast<QComboBox*>(impl->widget.data());
        // While the list is open, Enter and Escape are meant for the list and must not close the
        // dialog around it.
        if (c->view() && c->view()->isVisible()) return false;
    }
    // The outermost dialog is addressed, so Enter inside an embedded page triggers the command of
    // the dialog that holds it.
    WndImpl* dlg = TopLevel(impl);
    if (!dlg || dlg->className != "#32770" || !dlg->object) return false;
    int id = key == Qt::Key_Escape ? IDCANCEL : IDOK;
    // Enter on a push button with the focus presses that button
    if (id == IDOK && impl->className == "Button" &&
        ((impl->style & BS_TYPEMASK) == BS_PUSHBUTTON || (impl->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ||
         (impl->style & BS_TYPEMASK) == BS_OWNERDRAW)) {
        WndFramework::Notify(impl, BN_CLICKED);
        return true;
    }
    if (id == IDOK) {
        // a disabled OK button does not take Enter
        for (WndImpl* c : dlg->children)
            if (c->id == IDOK && c->widget && !c->widget->isEnabled()) return true;
    }
    WndFramework::Command(dlg, id, BN_CLICKED);
    return true;
}

}  // namespace

// True means that the event is used up, false that the Qt widget still gets it. The bound object
// comes first, and its request for default processing, returned by Run, decides whether mouse and
// key input goes any further. Because a handler may destroy the window, impl is looked up again by
// its serial before more work is done with it in those cases.
bool WndFramework::Filter(QWidget* w, QEvent* e) {
    WndImpl* impl = FromWidget(w);
    if (!impl || impl->destroying) return false;
    const std::uint64_t serial = impl->serial;
    CWnd* obj = impl->object;
    switch (e->type()) {
        case QEvent::Timer: {
            const int qt = static_cast<QTimerEvent*>(e)->timerId();
            if (qt == impl->repeatTimer) {
                // Replaces the long first delay by the shorter repeat interval. The timer is
                // renewed before SpinStep because a handler called from there may destroy the
                // window, after which impl must not be touched.
                w->killTimer(impl->repeatTimer);
                impl->repeatTimer = w->startTimer(60);
                SpinStep(impl, impl->repeatDelta);
                return true;
            }
            if (qt == impl->hoverTimer) {
                w->killTimer(qt);
                impl->hoverTimer = 0;
                if ((impl->trackFlags & TME_HOVER) && obj && w->underMouse()) {
                    // The request is used up before the handler runs, so the handler itself can
                    // ask for the next hover. If the pointer has left in the meantime, no hover is
                    // reported.
                    impl->trackFlags &= ~TME_HOVER;
                    const QPoint p = w->mapFromGlobal(QCursor::pos());
                    Run([&] { obj->OnMouseHover(0, CPoint(p.x(), p.y())); });
                }
                return true;
            }
            for (const auto& [id, t] : impl->timers) {
                if (t == qt) {
                    // The id is copied because the handler may remove its own timer, which would
                    // invalidate the map entry being looked at. The return right after the call
                    // avoids continuing the loop for the same reason.
                    const UINT_PTR ours = id;
                    if (obj) Run([&] { obj->OnTimer(ours); });
                    return true;
                }
            }
            return false;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(e);
            const CPoint pt(static_cast<int>(me->position().x()), static_cast<int>(me->position().y()));
            const UINT flags = KeyFlags(me->modifiers(), me->buttons());
            // Stays true without an object and for the other mouse buttons, for which no handler
            // is called, so the native handling then goes ahead.
            bool native = true;
            if (obj) {
                const bool left = me->button() == Qt::LeftButton;
                if (e->type() == QEvent::MouseMove)
                    native = Run([&] { obj->OnMouseMove(flags, pt); });
                else if (e->type() == QEvent::MouseButtonPress && left)
                    native = Run([&] { obj->OnLButtonDown(flags, pt); });
                else if (e->type() == QEvent::MouseButtonRelease && left)
                    native = Run([&] { obj->OnLButtonUp(flags, pt); });
                else if (e->type() == QEvent::MouseButtonDblClick && left)
                    native = Run([&] { obj->OnLButtonDblClk(flags, pt); });
            }
            impl = BySerial(serial);
            if (!impl) return true;
            if (!native) return true;
            if (IsPlain(impl)) NativeMouse(impl, e);
            return false;
        }
        case QEvent::Enter:
            if ((impl->trackFlags & TME_HOVER) && !impl->hoverTimer)
                impl->hoverTimer = w->startTimer(static_cast<int>(std::max<UINT>(1, impl->hoverMs)));
            return false;
        case QEvent::Wheel: {
            auto* we = static_cast<QWheelEvent*>(e);
            const CPoint pt(static_cast<int>(we->position().x()), static_cast<int>(we->position().y()));
            // As on the system the program was written for: a child that does not take the turn passes
            // it to its parent, up to the top-level window.
            BOOL handled = FALSE;
            for (WndImpl* at = impl; at && !handled; at = (at->style & WS_CHILD) ? at->parent : nullptr) {
                CWnd* target = at->object;
                if (target)
                    Run([&] {
                        handled = target->OnMouseWheel(KeyFlags(we->modifiers(), we->buttons()),
                                                       static_cast<short>(we->angleDelta().y()), pt);
                    });
            }
            return handled != FALSE;
        }
        case QEvent::Leave:
            if (impl->trackFlags & TME_LEAVE) {
                // Tracking lasts for one departure. It is cleared before the call, so the handler
                // can request it anew; a pending hover request lapses with it.
                impl->trackFlags = 0;
                if (obj) Run([&] { obj->OnMouseLeave(); });
            }
            return false;
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(e);
            const UINT vk = VirtualKey(ke);
            if (obj && vk) {
                const bool def = Run([&] { obj->OnKeyUp(vk, 1, 0); });
                if (!BySerial(serial) || !def) return true;
            }
            return false;
        }
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (const UINT vk = VirtualKey(ke); obj && vk) {
                const UINT flags = ke->isAutoRepeat() ? KF_REPEAT : 0;
                // A handler that does not ask for the default processing swallows the key: no tab
                // change, no OnChar and no Enter or Escape handling follows.
                const bool def = Run([&] { obj->OnKeyDown(vk, 1, flags); });
                if (!BySerial(serial) || !def) return true;
            }
            // Ctrl+Tab and Ctrl+Page keys move between the tabs of the window; the arrows on a tab control
            const bool ctrl = ke->modifiers() & Qt::ControlModifier;
            int step = 0;
            if (ctrl && (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_PageDown)) step = 1;
            if (ctrl && (ke->key() == Qt::Key_Backtab || ke->key() == Qt::Key_PageUp)) step = -1;
            // The Tab keys go round from the last tab to the first, while the Page keys stop at
            // either end. If no tab control is found, or it has no tabs, the key continues with
            // the steps below.
            const bool wrap = ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab;
            if (step && TabKey(TabControlFor(impl), step, wrap)) return true;
            // The arrow counts as used even when there is no tab to move to, so it does not travel
            // on to the parent widget.
            if (impl->className == "SysTabControl32" && !ctrl &&
                (ke->key() == Qt::Key_Left || ke->key() == Qt::Key_Right))
                return TabKey(impl, ke->key() == Qt::Key_Left ? -1 : 1, false) || true;
            // arrow keys of an up-down's buddy
            if ((ke->key() == Qt::Key_Up || ke->key() == Qt::Key_Down) && impl->parent) {
                for (WndImpl* s : impl->parent->children) {
                    if (s->className == "msctls_updown32" && s->buddy == impl->Handle() &&
                        (s->style & UDS_ARROWKEYS)) {
                        SpinStep(s, ke->key() == Qt::Key_Up ? 1 : -1);
                        return true;
                    }
                }
            }
            const QString text = ke->text();
            // Backspace comes as the character '\b' and is offered to OnChar like a printable one.
            // Enter and Escape are not printable and therefore reach DialogKey.
            const bool printable = !text.isEmpty() && (text[0].isPrint() || text[0] == QChar('\b'));
            if (obj && printable && (impl->className == "Edit" || impl->className == "ComboBox")) {
                // characters go through OnChar one by one; only those passed on reach the control
                QString pass;
                // Going by full code points hands a character beyond the 16-bit range to OnChar
                // once, not as two halves.
                for (char32_t ch : text.toUcs4()) {
                    const bool def = Run([&] { obj->OnChar(static_cast<UINT>(ch), 1, 0); });
                    if (!BySerial(serial)) return true;
                    if (def) pass += QString::fromUcs4(&ch, 1);
                }
                // If the object passed on the whole text, the original event goes to the control,
                // which then edits in its usual way. If it held back part of it, the event is
                // stopped and the rest inserted by hand: of "ab" with b held back, "a" goes in.
                if (pass == text) {
                    if ((impl->style & ES_NUMBER) && impl->className == "Edit" && !text[0].isDigit() &&
                        text[0] != QChar('\b'))
                        return true;
                    return false;
                }
                if (auto* le = qobject_cast<QLineEdit*>(w); le && !pass.isEmpty())
                    le->insert(pass);
                else if (auto* pe = qobject_cast<QPlainTextEdit*>(w); pe && !pass.isEmpty())
                    pe->insertPlainText(pass);
                return true;
            }
            // The same digits rule for an edit field without a bound object; one with an object
            // has already returned above.
            if (impl->className == "Edit" && (impl->style & ES_NUMBER) && printable && !text[0].isDigit() &&
                text[0] != QChar('\b'))
                return true;
            return DialogKey(impl, ke);
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            const bool in = e->type() == QEvent::FocusIn;
            // a combo box's drop-down list takes the focus only for a moment: no focus change for the program
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason) return false;
            if (obj) {
                Run([&] {
                    if (in)
                        obj->OnSetFocus(nullptr);
                    else
                        obj->OnKillFocus(nullptr);
                });
            }
            // The object's own focus handler may have destroyed the window. If not, the parent is
            // told next, with the code that fits the class; buttons report focus changes only with
            // BS_NOTIFY.
            impl = BySerial(serial);
            if (!impl) return true;
            if (impl->className == "Edit")
                Notify(impl, in ? EN_SETFOCUS : EN_KILLFOCUS);
            else if (impl->className == "ComboBox")
                Notify(impl, in ? CBN_SETFOCUS : CBN_KILLFOCUS);
            else if (impl->className == "Button" && (impl->style & BS_NOTIFY))
                Notify(impl, in ? BN_SETFOCUS : BN_KILLFOCUS);
            return false;
        }
        case QEvent::Resize: {
            auto* re = static_cast<QResizeEvent*>(e);
            if (QWidget* bar = impl->vscroll) {  // the window's own scroll bar stays at its right edge
                const int width = bar->sizeHint().width();
                bar->setGeometry(re->size().width() - width, 0, width, re->size().height());
            }
            if (obj) Run([&] { obj->OnSize(0, re->size().width(), re->size().height()); });
            return false;
        }
        case QEvent::Close: {
            if (impl->IsChild()) return false;
            // Qt would hide the window by itself on an accepted close event. Ignoring it leaves
            // the decision to OnClose, which can keep the window open; without an object the
            // window is destroyed directly.
            e->ignore();
            if (obj)
                Run([&] { obj->OnClose(); });
            else
                Destroy(impl);
            return true;
        }
        default:
            return false;
    }
}

// Asks the parent's object for the colours of a native control and carries them over into the Qt
// palette. A top-level window asks itself. The DC has no device and serves only to transport the
// colours.
void ApplyCtlColor(WndImpl* impl, QWidget* w, UINT kind) {
    WndImpl* parent = impl->IsChild() ? impl->parent : impl;
    if (!parent || !parent->object) return;
    auto dc = WndFramework::MakeLazyDC(nullptr, impl);
    // Set beforehand, so that reading the colour back gives the normal one if the handler changes
    // nothing.
    dc->SetTextColor(GetSysColor(w->isEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    const CBrush* brush = WndFramework::CtlColor(parent->object, dc.get(), WndFramework::Object(impl), kind);
    if (!brush) return;
    QPalette pal = w->palette();
    const QColor back = QC(brush->GetColor());
    const QColor text = QC(dc->GetTextColor());
    const QPalette::ColorRole bg =
        kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX || impl->className == "Edit" ? QPalette::Base
                                                                                       : QPalette::Window;
    // This runs while the control is being painted, and setPalette causes another repaint. Without
    // the comparison each paint would set off the next one.
    if (pal.color(bg) != back || pal.color(QPalette::Text) != text) {
        pal.setColor(bg, back);
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::WindowText, text);
        w->setPalette(pal);
    }
}

bool MultiEditWidget::viewportEvent(QEvent* e) {
    // A QPlainTextEdit draws its text in its viewport, so the colours are applied when the
    // viewport is painted, ahead of the base class drawing.
    if (e->type() == QEvent::Paint) {
        if (WndImpl* impl = WndFramework::FromWidget(this))
            ApplyCtlColor(impl, this, (impl->style & ES_READONLY) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
    }
    return QPlainTextEdit::viewportEvent(e);
}

void PlainWidget::paintEvent(QPaintEvent*) {
    // The native part is empty, as there is no Qt control whose look could be used; Paint draws
    // these classes itself.
    WndFramework::Paint(this, [] {});
}

// Chooses who draws: the object through DrawItem for owner-drawn controls, otherwise the object
// through OnPaint, and the native look when there is no object or it asks for the default. native
// draws the Qt control's own look and is left out when the object has done the work.
void WndFramework::Paint(QWidget* w, const std::function<void()>& native) {
    WndImpl* impl = FromWidget(w);
    if (!impl) {
        native();
        return;
    }
    const std::uint64_t serial = impl->serial;
    CWnd* obj = impl->object;
    const CRect client(0, 0, w->width(), w->height());
    if (IsOwnerDraw(impl)) {
        // The object is what draws an owner-drawn control, so without one the area stays empty.
        if (!obj) return;
        QPainter painter(w);
        auto dc = MakeDC(&painter, impl);
        DRAWITEMSTRUCT dis;
        dis.CtlType = impl->className == "Static" ? ODT_STATIC : ODT_BUTTON;
        dis.CtlID = static_cast<UINT>(impl->id);
        dis.itemAction = ODA_DRAWENTIRE;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) dis.itemState |= ODS_SELECTED;
        if (!w->isEnabled()) dis.itemState |= ODS_DISABLED;
        if (w->hasFocus()) dis.itemState |= ODS_FOCUS;
        if (impl->check == BST_CHECKED) dis.itemState |= ODS_CHECKED;
        dis.hwndItem = impl->Handle();
        dis.pDC = dc.get();
        dis.rcItem = client;
        Run([&] { obj->DrawItem(&dis); });
        return;
    }
    const bool plain = IsPlain(impl);
    if (!obj) {
        if (plain) {
            QPainter painter(w);
            auto dc = MakeDC(&painter, impl);
            if (impl->className == "#32770" || impl->className == "OrvantFrame")
                dc->FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
            PaintNativeStatic(impl, dc.get());
            PaintTabArrows(impl, dc.get());
        } else {
            if (impl->className == "Edit")
                ApplyCtlColor(impl, w, (impl->style & ES_READONLY) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
            native();
        }
        return;
    }
    auto dc = MakeLazyDC(w, impl);
    if (plain) {
        BOOL erased = FALSE;
        // The return value of the handler is not used. What counts is whether it asked for the
        // default erasing; if not, the background is taken as done.
        const bool def = Run([&] { erased = obj->OnEraseBkgnd(dc.get()); });
        (void)erased;
        if (!BySerial(serial)) return;
        if (def) {
            if (impl->className == "#32770" || impl->className == "OrvantFrame") {
                const CBrush* brush = nullptr;
                // The colour question gets a DC of its own, so that text or background colours set
                // by the handler do not stay behind in the DC that OnPaint receives next.
                auto probe = MakeLazyDC(nullptr, impl);
                Run([&] { brush = obj->OnCtlColor(probe.get(), obj, CTLCOLOR_DLG); });
                dc->FillSolidRect(client, brush ? brush->GetColor() : GetSysColor(COLOR_BTNFACE));
            }
        }
    }
    const bool def = Run([&] { obj->OnPaint(dc.get()); });
    // If OnPaint destroyed the window, the record is gone but the widget still exists, because its
    // deletion is delayed. dc can therefore still finish on it when it goes out of scope.
    if (!BySerial(serial)) return;
    // a tab row's scroll arrows are a control of their own on top, whoever painted the tabs
    if (!def) {
        PaintTabArrows(impl, dc.get());
        return;
    }
    if (plain) {
        PaintNativeStatic(impl, dc.get());
        PaintTabArrows(impl, dc.get());
    } else {
        // Qt allows one active painter on a widget at a time, so this one has to be closed before
        // the control opens its own.
        dc.reset();  // the control paints on its own painter
        if (impl->className == "Edit")
            ApplyCtlColor(impl, w, (impl->style & ES_READONLY) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
        native();
    }
}

// ---------------------------------------------------------------------------------------------
// the native look of the windows that draw themselves

void PaintNativeStatic(WndImpl* impl, CDC* dc) {
    QWidget* w = impl->widget;
    if (!w) return;
    const CRect client(0, 0, w->width(), w->height());
    // Up-downs and tab strips have painting functions of their own. Dialogs and frames leave at
    // the class test below, as Paint has filled their background already.
    if (impl->className == "msctls_updown32") {
        PaintNativeUpDown(impl, w, WndFramework::PainterOf(dc));
        return;
    }
    if (impl->className == "SysTabControl32") {
        PaintNativeTabs(impl, dc);
        return;
    }
    if (impl->className != "Static") return;
    const DWORD type = impl->style & SS_TYPEMASK;
    // colours from the parent, as statics ask for them
    dc->SetTextColor(GetSysColor(w->isEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    const CBrush* brush = nullptr;
    if (impl->parent && impl->parent->object)
        brush = WndFramework::CtlColor(impl->parent->object, dc, WndFramework::Object(impl), CTLCOLOR_STATIC);
    // Without a brush nothing is filled, and what lies behind the static stays visible around the
    // text.
    if (brush) dc->FillSolidRect(client, brush->GetColor());
    dc->SetBkMode(TRANSPARENT);
    switch (type) {
        case SS_BITMAP:
        case SS_ICON:
            if (impl->hasBitmap) {
                const CBitmap& b = impl->bitmap;
                int x = 0, y = 0;
                if (impl->style & SS_CENTERIMAGE) {
                    // A picture 40 wide in a static 100 wide starts at (100 - 40) / 2 = 30. One
                    // larger than the static gets a negative start and is cropped on both sides.
                    x = (client.Width() - b.Width()) / 2;
                    y = (client.Height() - b.Height()) / 2;
                }
                dc->DrawBitmap(b, x, y);
            }
            return;
        case SS_BLACKRECT:
            dc->FillSolidRect(client, RGB(0, 0, 0));
            return;
        case SS_WHITERECT:
            dc->FillSolidRect(client, RGB(255, 255, 255));
            return;
        case SS_BLACKFRAME:
            dc->FrameRect(client, RGB(0, 0, 0));
            return;
        case SS_ETCHEDFRAME: {
            CRect r = client;
            // Leaves room for the second frame, which lies one pixel further right and down. In a
            // static 100 wide the shadow covers columns 0 to 98 and the highlight 1 to 99, which
            // gives the engraved look without leaving the client area.
            r.right -= 1;
            r.bottom -= 1;
            dc->FrameRect(r, GetSysColor(COLOR_BTNSHADOW));
            r.OffsetRect(1, 1);
            dc->FrameRect(r, GetSysColor(COLOR_BTNHIGHLIGHT));
            return;
        }
        default:
            break;
    }
    if (impl->exStyle & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE) || (impl->style & SS_SUNKEN)) {
        dc->FrameRect(client, GetSysColor(COLOR_BTNSHADOW));
    }
    UINT flags = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    if (type == SS_LEFTNOWORDWRAP)
        flags |= DT_SINGLELINE;
    else
        flags |= DT_WORDBREAK;
    // For text this style means vertical centring, and DT_VCENTER works on a single line only, so
    // the word wrap set above no longer applies.
    if (impl->style & SS_CENTERIMAGE) flags |= DT_VCENTER | DT_SINGLELINE;
    if (impl->style & 0x80) flags |= DT_NOPREFIX;  // SS_NOPREFIX
    CRect r = client;
    dc->DrawText(impl->text, &r, flags);
}

void PaintNativeUpDown(WndImpl* impl, QWidget* w, QPainter& p) {
    QStyle* style = w->style();
    const bool horz = impl->style & UDS_HORZ;
    // Both start as the full area and are cut in half. An odd pixel goes to the second half: a
    // height of 21 gives 10 rows above and 11 below.
    QRect a = w->rect(), b = w->rect();
    if (horz) {
        a.setWidth(w->width() / 2);
        b.setLeft(a.right() + 1);
    } else {
        a.setHeight(w->height() / 2);
        b.setTop(a.bottom() + 1);
    }
    // The first pass draws the left or upper half, the second the right or lower one. This matches
    // NativeMouse, where the upper half, or on a horizontal control the right half, steps up.
    for (int k = 0; k < 2; ++k) {
        QStyleOptionButton o;
        o.rect = k == 0 ? a : b;
        o.state = QStyle::State_Raised;
        if (w->isEnabled()) o.state |= QStyle::State_Enabled;
        style->drawControl(QStyle::CE_PushButtonBevel, &o, &p);
        QStyleOption arrow;
        arrow.rect = o.rect.adjusted(2, 2, -2, -2);
        arrow.state = o.state;
        arrow.palette = w->palette();
        const QStyle::PrimitiveElement pe =
            horz ? (k == 0 ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight)
                 : (k == 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown);
        style->drawPrimitive(pe, &arrow, &p);
    }
}

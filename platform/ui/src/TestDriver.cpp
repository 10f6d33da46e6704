/*
 * Lets tests operate windows by handle and read back what a user or an assistive tool would find.
 * Input is built as Qt events and sent straight to the widget, without hit testing, so the
 * handlers have run by the time a call returns. A handle without a widget makes the input calls do
 * nothing and the queries return an empty or false result. Other helpers inspect or dismiss
 * whichever modal box is active, which needs no handle.
 */
#include "platform/ui/TestDriver.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QWheelEvent>

#include "DCImpl.h"
#include "WndImpl.h"

namespace uitest {
namespace {

QWidget* Widget(HWND h) {
    WndImpl* i = WndFramework::Get(h);
    return i ? i->widget.data() : nullptr;
}

// The buttons argument is the state after the event: left held for a press or double click, none
// for a release.
void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
    const QPointF local(p);
    QMouseEvent e(type, local, w->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

void Click(HWND h) {
    QWidget* w = Widget(h);
    if (!w) return;
    Click(h, CPoint(w->width() / 2, w->height() / 2));
}

void Click(HWND h, CPoint pt) {
    QPointer<QWidget> w = Widget(h);
    if (!w) return;
    const QPoint p(pt.x, pt.y);
    Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    // The press handler may destroy the widget, so the QPointer is tested again before each
    // further event.
    if (w) Mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

void DoubleClick(HWND h, CPoint pt) {
    QPointer<QWidget> w = Widget(h);
    if (!w) return;
    const QPoint p(pt.x, pt.y);
    Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    if (w) Mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
    // Qt reports the second press of a double click as a DblClick event, so the sequence is press,
    // release, double click, release.
    if (w) Mouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton);
    if (w) Mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton);
}

void Type(HWND h, const std::string& text) {
    QPointer<QWidget> w = Widget(h);
    if (!w) return;
    w->setFocus(Qt::OtherFocusReason);
    // Splitting into code points sends a character outside the 16-bit range as one key event, not
    // as two surrogate halves.
    for (char32_t ch : Q(text).toUcs4()) {
        if (!w) return;
        const QString s = QString::fromUcs4(&ch, 1);
        // The key code is 0, so only handlers that read the event's text react; use Key for those
        // that look at the key code.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, s);
        QApplication::sendEvent(w, &press);
        if (!w) return;
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, s);
        QApplication::sendEvent(w, &release);
    }
}

void Key(HWND h, const std::string& name) {
    QPointer<QWidget> w = Widget(h);
    if (!w) return;
    struct K {
        const char* name;
        int key;
        const char* text;
        Qt::KeyboardModifiers mods;
    };
    // Names must match exactly, and an unknown one sends nothing. Arrow keys and Ctrl combinations
    // carry no text, so an edit field inserts nothing for them. Qt reports Shift+Tab as Backtab,
    // hence that code for Ctrl+Shift+Tab.
    static const K keys[] = {{"Enter", Qt::Key_Return, "\r", Qt::NoModifier},
                             {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier},
                             {"Tab", Qt::Key_Tab, "\t", Qt::NoModifier},
                             {"Up", Qt::Key_Up, "", Qt::NoModifier},
                             {"Down", Qt::Key_Down, "", Qt::NoModifier},
                             {"Left", Qt::Key_Left, "", Qt::NoModifier},
                             {"Right", Qt::Key_Right, "", Qt::NoModifier},
                             {"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier},
                             {"Space", Qt::Key_Space, " ", Qt::NoModifier},
                             {"Ctrl+Tab", Qt::Key_Tab, "", Qt::ControlModifier},
                             {"Ctrl+Shift+Tab", Qt::Key_Backtab, "", Qt::ControlModifier | Qt::ShiftModifier},
                             {"Ctrl+PgDn", Qt::Key_PageDown, "", Qt::ControlModifier},
                             {"Ctrl+PgUp", Qt::Key_PageUp, "", Qt::ControlModifier}};
    for (const K& k : keys) {
        if (name != k.name) continue;
        QKeyEvent press(QEvent::KeyPress, k.key, k.mods, QString::fromLatin1(k.text));
        QApplication::sendEvent(w, &press);
        if (!w) return;
        QKeyEvent release(QEvent::KeyRelease, k.key, k.mods, QString::fromLatin1(k.text));
        QApplication::sendEvent(w, &release);
        return;
    }
}

// Only the event is delivered. QWidget::close() would also hide the widget once the event is
// accepted, so here the effect is up to the window's own handler.
void CloseBox(HWND h) {
    if (QWidget* w = Widget(h)) {
        QCloseEvent e;
        QApplication::sendEvent(w, &e);
    }
}

void SelectItem(HWND h, int index) {
    QWidget* w = Widget(h);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the
        // user, so it is emitted by hand for the code listening to it.
        emit c->activated(index);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->setCurrentRow(index);
    }
}

void MouseMove(HWND h, CPoint pt) {
    if (QWidget* w = Widget(h)) {
        const QPointF local(pt.x, pt.y);
        // No button is held, so the widget sees a hover and not a drag.
        QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

void Wheel(HWND h, int nDelta) {
    if (QWidget* w = Widget(h)) {
        const QPointF local(w->width() / 2.0, w->height() / 2.0);
        // The delta goes in as the vertical angle, in eighths of a degree: 120 is one notch of a
        // common mouse wheel, and a positive value turns it away from the user.
        QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
}

void MouseEnter(HWND h) {
    QWidget* w = Widget(h);
    if (!w) return;
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QEnterEvent e(p, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &e);
}

void MouseLeave(HWND h) {
    QWidget* w = Widget(h);
    if (!w) return;
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

CBitmap Render(HWND h) {
    CBitmap out;
    QWidget* w = Widget(h);
    if (!w || w->width() <= 0 || w->height() <= 0) return out;
    // The button face colour stays visible wherever the widget paints nothing.
    out.Create(w->width(), w->height(), GetSysColor(COLOR_BTNFACE));
    QImage& img = BitmapAccess::Image(out);
    // A widget that was never shown may not have had its style applied yet, which would change the
    // picture.
    w->ensurePolished();
    // hidden windows render as they would look when shown
    w->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return out;
}

std::string AccessibleName(HWND h) {
    QWidget* w = Widget(h);
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return a ? S(a->text(QAccessible::Name)) : std::string();
}

std::string AccessibleRole(HWND h) {
    QWidget* w = Widget(h);
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    // An empty string means there is no accessible object, while "other" means a role not listed
    // below.
    if (!a) return std::string();
    switch (a->role()) {
        case QAccessible::PushButton:
            return "push button";
        case QAccessible::CheckBox:
            return "check box";
        case QAccessible::RadioButton:
            return "radio button";
        case QAccessible::StaticText:
            return "static text";
        case QAccessible::Graphic:
            return "graphic";
        case QAccessible::Grouping:
            return "grouping";
        default:
            return "other";
    }
}

bool AccessibleAction(HWND h, const std::string& action) {
    QWidget* w = Widget(h);
    QAccessibleInterface* a = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    QAccessibleActionInterface* act = a ? a->actionInterface() : nullptr;
    if (!act) return false;
    // The two short names map to Qt's own action names; any other text is passed on as it stands.
    // An action the widget does not offer returns false and runs nothing.
    const QString name = action == "press"    ? QAccessibleActionInterface::pressAction()
                         : action == "toggle" ? QAccessibleActionInterface::toggleAction()
                                              : Q(action);
    if (!act->actionNames().contains(name)) return false;
    act->doAction(name);
    // A press is carried out after the call, as for an assistive tool; the test sees its effect.
    QCoreApplication::sendPostedEvents();
    return true;
}

HWND FindByAccessibleName(HWND parent, const std::string& name) {
    WndImpl* p = WndFramework::Get(parent);
    if (!p) return nullptr;
    // Searches depth first, testing each child before its descendants, and the first match wins.
    // The parent itself is not considered.
    for (WndImpl* c : p->children) {
        if (c->widget && AccessibleName(c->Handle()) == name) return c->Handle();
        if (HWND inner = FindByAccessibleName(c->Handle(), name)) return inner;
    }
    return nullptr;
}

std::vector<HWND> TopLevelWindows() {
    std::vector<HWND> out;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        WndImpl* i = WndFramework::FromWidget(w);
        // Top-level widgets that Qt made itself have no WndImpl and are left out, as are windows
        // already being destroyed.
        if (i && !i->destroying) out.push_back(i->Handle());
    }
    return out;
}

std::vector<std::string> ModalBoxButtons() {
    std::vector<std::string> out;
    QWidget* box = QApplication::activeModalWidget();
    if (!box || WndFramework::FromWidget(box)) return out;  // a window of the program is no framework box
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (qobject_cast<QPushButton*>(b) && b->isVisible()) out.push_back(S(b->text().remove(QChar('&'))));
    return out;
}

std::vector<std::vector<std::string>> ModalBoxFileRows() {
    std::vector<std::vector<std::string>> rows;
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // The view is found by the object name it has in Qt's own file dialog; a native system dialog
    // has no such child and yields no rows.
    QTreeView* list = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
    if (!list || !list->model()) return rows;
    const QAbstractItemModel* model = list->model();
    const QModelIndex root = list->rootIndex();
    // Reads only the rows the model holds now. Qt's file model fills a folder in the background,
    // so a test may have to process events and ask again.
    for (int r = 0; r < model->rowCount(root); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < model->columnCount(root); ++c)
            row.push_back(S(model->index(r, c, root).data().toString()));
        rows.push_back(std::move(row));
    }
    return rows;
}

void CloseModalBox() {
    // Ends the dialog as if cancelled; a modal widget that is not a QDialog is left open.
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
}

}  // namespace uitest

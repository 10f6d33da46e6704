// What assistive tools see of the program's buttons and statics: the role the window class gives
// (a radio stays a radio when its owner draws it), a name that never is a bare control number where a
// text, a balloon or a label beside it says more, and actions that press as a user's click does.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "Widgets.h"
#include "WndImpl.h"

namespace {

bool IsCheckType(DWORD t) {
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}
bool IsRadioType(DWORD t) { return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON; }

// The label of a control without a text of its own: the nearest static before it in template
// order that shows a text (blank statics between are skipped), as the system's accessibility layer
// names edits and picture buttons.
std::string LabelBefore(const WndImpl* impl) {
    if (!impl->parent) return std::string();
    const auto& sib = impl->parent->children;
    auto me = std::find(sib.begin(), sib.end(), impl);
    while (me != sib.begin()) {
        --me;
        const WndImpl* s = *me;
        if (s->className != "Static") break;  // a label stands right before its control
        const DWORD type = s->style & SS_TYPEMASK;
        if (type == SS_BITMAP || type == SS_ICON) continue;
        std::string t = StripPrefix(s->text);
        if (!t.empty()) return t;
    }
    return std::string();
}

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* w) : QAccessibleWidget(w) {}

    QAccessible::Role role() const override;

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            if (WndImpl* i = Impl()) return Q(WndFramework::AccessibleNameOf(i));
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        WndImpl* i = Impl();
        if (!i || i->className != "Button") return s;
        const DWORD t = i->buttonType & BS_TYPEMASK;
        if (IsCheckType(t) || IsRadioType(t)) {
            s.checkable = true;
            s.checked = i->check == BST_CHECKED;
            s.checkStateMixed = i->check == BST_INDETERMINATE;
        }
        return s;
    }

    QStringList actionNames() const override {
        WndImpl* i = Impl();
        if (!i || i->className != "Button" || !widget()->isEnabled()) return QAccessibleWidget::actionNames();
        const DWORD t = i->buttonType & BS_TYPEMASK;
        if (t == BS_GROUPBOX) return {};
        if (IsCheckType(t) || IsRadioType(t)) return {toggleAction(), pressAction()};
        return {pressAction()};
    }

    void doAction(const QString& name) override {
        WndImpl* i = Impl();
        if (!i || i->className != "Button" || !widget()->isEnabled())
            return QAccessibleWidget::doAction(name);
        if (name == pressAction() || name == toggleAction()) {
            // As the system's own buttons do, the press happens once the call has returned: an
            // assistive tool gets its answer before a window the press opens runs its own loop.
            QPointer<QWidget> w = widget();
            QMetaObject::invokeMethod(
                w,
                [w] {
                    if (WndImpl* pressed = w ? WndFramework::FromWidget(w) : nullptr)
                        WndFramework::PressButton(pressed);
                },
                Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    WndImpl* Impl() const { return WndFramework::FromWidget(widget()); }
};

QAccessible::Role RoleOf(const WndImpl* i);

QAccessible::Role WindowAccessible::role() const {
    if (WndImpl* i = Impl()) return RoleOf(i);
    return qobject_cast<const QAbstractButton*>(widget()) ? QAccessible::PushButton : QAccessible::StaticText;
}

QAccessible::Role RoleOf(const WndImpl* i) {
    if (i->className == "Button") {
        const DWORD t = i->buttonType & BS_TYPEMASK;
        if (IsCheckType(t)) return QAccessible::CheckBox;
        if (IsRadioType(t)) return QAccessible::RadioButton;
        if (t == BS_GROUPBOX) return QAccessible::Grouping;
        return QAccessible::PushButton;
    }
    const DWORD type = i->style & SS_TYPEMASK;
    return (type == SS_BITMAP || type == SS_ICON) ? QAccessible::Graphic : QAccessible::StaticText;
}

// Only the program's own windows; Qt's own dialogs keep their usual interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    WndImpl* i = w ? WndFramework::FromWidget(w) : nullptr;
    if (!i || qobject_cast<QGroupBox*>(w)) return nullptr;
    if (i->className != "Button" && i->className != "Static") return nullptr;
    return new WindowAccessible(w);
}

}  // namespace

std::string WndFramework::AccessibleNameOf(const WndImpl* impl) {
    std::string name = StripPrefix(impl->text);
    if (impl->className == "Edit" && (impl->style & ES_PASSWORD)) name.clear();  // never expose a password
    const bool labelled =
        impl->className != "Static" && impl->className != "#32770" && impl->className != "OrvantFrame";
    if (name.empty() && labelled && !impl->balloonText.empty()) name = impl->balloonText;
    if (name.empty() && labelled) name = LabelBefore(impl);
    if (name.empty()) name = std::to_string(impl->id);
    return name;
}

void WndFramework::ForgetEarlyAccessible(QWidget* w) {
    // a widget asked about while it was being made got the toolkit's interface; the next question
    // gets this one
    if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
}

void WndFramework::InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void WndFramework::PressButton(WndImpl* impl) {
    QPointer<QWidget> w = impl->widget.data();
    if (!w || !w->isEnabled()) return;
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    if (!w) return;
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

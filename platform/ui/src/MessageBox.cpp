#include "platform/ui/MessageBox.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "Dispatcher.h"
#include "Widgets.h"
#include "WndImpl.h"
#include "platform/res/Resources.h"

namespace {

std::mutex g_hookLock;
MessageBoxHook g_hook;

void AppendLine(const char* path, const std::string& line) {
    // one write of the whole line with O_APPEND, so lines of several processes never interleave
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::string data = line + "\n";
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::string Escape(const std::string& s) {
    std::string o;
    for (char c : s) {
        switch (c) {
            case '\\':
                o += "\\\\";
                break;
            case '\n':
                o += "\\n";
                break;
            case '\r':
                o += "\\r";
                break;
            case '\t':
                o += "\\t";
                break;
            default:
                o += c;
        }
    }
    return o;
}

struct Buttons {
    std::vector<std::pair<QMessageBox::StandardButton, int>> list;
};

Buttons ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}};
        case MB_ABORTRETRYIGNORE:
            return {{{QMessageBox::Abort, IDABORT},
                     {QMessageBox::Retry, IDRETRY},
                     {QMessageBox::Ignore, IDIGNORE}}};
        case MB_YESNOCANCEL:
            return {{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}};
        case MB_YESNO:
            return {{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}};
        case MB_RETRYCANCEL:
            return {{{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}};
        default:
            return {{{QMessageBox::Ok, IDOK}}};
    }
}

}  // namespace

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    std::lock_guard<std::mutex> g(g_hookLock);
    std::swap(g_hook, hook);
    return hook;
}

int DefaultMessageBoxButton(UINT type) {
    const Buttons b = ButtonsOf(type);
    const std::size_t def = (type & MB_DEFMASK) == MB_DEFBUTTON3   ? 2
                            : (type & MB_DEFMASK) == MB_DEFBUTTON2 ? 1
                                                                   : 0;
    return b.list[std::min(def, b.list.size() - 1)].second;
}

std::string MessageBoxLogLine(const std::string& caption, const std::string& text) {
    return Escape(caption) + "\t" + Escape(text);
}

int UiMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) {
    MessageBoxHook hook;
    {
        std::lock_guard<std::mutex> g(g_hookLock);
        hook = g_hook;
    }
    MessageBoxRequest req{owner, text, caption, type};
    if (hook) return hook(req);
    if (const char* log = std::getenv("ORVANT_MSGBOX_LOG"); log && *log) {
        AppendLine(log, MessageBoxLogLine(caption, text));
        return DefaultMessageBoxButton(type);
    }
    // a box asked for by another thread is shown by the UI thread, which owns every window
    if (!uithread::IsUiThread()) {
        return static_cast<int>(
            uithread::Send([=] { return static_cast<LRESULT>(UiMessageBox(owner, text, caption, type)); }));
    }
    WndImpl* o = WndFramework::Get(owner);
    QWidget* parent = o && o->widget ? o->widget->window() : QApplication::activeWindow();
    UseFrameworkLanguage();
    QMessageBox box(parent);
    box.setWindowTitle(Q(caption));
    box.setText(Q(text));
    switch (type & MB_ICONMASK) {
        case MB_ICONERROR:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONWARNING:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            break;
    }
    const Buttons b = ButtonsOf(type);
    const int def = DefaultMessageBoxButton(type);
    for (const auto& [qt, id] : b.list) {
        QPushButton* btn = box.addButton(qt);
        // a translation's "はい(&Y)" reads "はい" as the system's boxes show it
        btn->setText(btn->text().remove(QRegularExpression(QStringLiteral("\\(&.\\)$"))));
        if (id == def) box.setDefaultButton(btn);
    }
    // a box with a Cancel button takes Esc as Cancel; with OK only, Esc answers OK
    box.setEscapeButton(box.button(QMessageBox::Cancel) ? box.button(QMessageBox::Cancel)
                        : b.list.size() == 1            ? box.button(b.list[0].first)
                                                        : nullptr);
    if (type & (MB_TOPMOST | MB_SETFOREGROUND))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, (type & MB_TOPMOST) != 0);
    box.exec();
    auto* clicked = box.clickedButton();
    for (const auto& [qt, id] : b.list)
        if (box.button(qt) == clicked) return id;
    return (type & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
}

int AppMessageBox(const std::string& text, UINT type) {
    std::string caption = res::Resources::LoadString(57344);
    if (caption.empty()) caption = "Orvant";
    HWND owner = nullptr;
    if (QWidget* w = QApplication::activeWindow())
        if (WndImpl* i = WndFramework::FromWidget(w)) owner = i->Handle();
    return UiMessageBox(owner, text, caption, type);
}

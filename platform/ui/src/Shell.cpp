// Documents, folders, sounds and the key state.
#include "platform/ui/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <list>
#include <memory>

#include "Widgets.h"
#include "WndImpl.h"

namespace {
// An empty hook means the real system service is used; a set one replaces it.
std::function<std::string(const std::string&)> g_browseHook;
std::function<BOOL(const std::string&, bool)> g_openHook;
std::function<void(const std::string&)> g_soundHook;
std::function<short(int)> g_keyHook;

BOOL Open(const std::string& path, bool folder) {
    const QFileInfo fi(Q(path));
    // The path is checked before the hook runs, so a hook never sees a missing file, or a file
    // where a folder was asked for.
    if (folder ? !fi.isDir() : !fi.isFile()) return FALSE;
    if (g_openHook) return g_openHook(path, folder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath())) ? TRUE : FALSE;
}
}  // namespace

BOOL ShellOpenDocument(const std::string& path) { return Open(path, false); }
BOOL ShellOpenFolder(const std::string& path) { return Open(path, true); }

// Returns an empty string when the user cancels. A hook gets only the title and is called before
// any owner lookup or dialog.
std::string BrowseForFolder(CWnd* pOwner, const std::string& title) {
    if (g_browseHook) return g_browseHook(title);
    WndImpl* o = pOwner ? WndFramework::Get(pOwner->GetSafeHwnd()) : nullptr;
    QWidget* parent = o && o->widget ? o->widget->window() : nullptr;
    UseFrameworkLanguage();
    QFileDialog dialog(parent, Q(title));
    PrepareFileDialog(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
    return S(dialog.selectedFiles().constFirst());
}

void SetBrowseForFolderHook(std::function<std::string(const std::string&)> hook) {
    g_browseHook = std::move(hook);
}
void SetShellOpenHook(std::function<BOOL(const std::string&, bool)> hook) { g_openHook = std::move(hook); }

BOOL PlayWaveFile(const std::string& path) {
    // Unlike Open, the hook comes before the file check and so receives missing paths too. The
    // result is TRUE on every path, even when a missing file only beeps.
    if (g_soundHook) {
        g_soundHook(path);
        return TRUE;
    }
    const QFileInfo fi(Q(path));
    if (path.empty() || !fi.isFile()) {
        MessageBeep();
        return TRUE;
    }
    // finished effects are dropped the next time a sound starts
    static std::list<std::unique_ptr<QSoundEffect>> playing;
    playing.remove_if([](const std::unique_ptr<QSoundEffect>& e) {
        // An effect still loading is not playing yet; without the status test it would be dropped
        // before it was heard.
        return !e->isPlaying() && e->status() != QSoundEffect::Loading;
    });
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(fi.absoluteFilePath()));
    effect->play();
    playing.push_back(std::move(effect));
    return TRUE;
}

void MessageBeep() {
    if (g_soundHook) {
        // An empty path tells the hook that this is a beep and not a file.
        g_soundHook(std::string());
        return;
    }
    QApplication::beep();
}

void SetSoundHook(std::function<void(const std::string&)> hook) { g_soundHook = std::move(hook); }

short GetKeyState(int nVirtKey) {
    if (g_keyHook) return g_keyHook(nVirtKey);
    // Asks for the modifiers held right now, not those of the last event handled.
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    bool down = false;
    if (nVirtKey == VK_CONTROL)
        down = m & Qt::ControlModifier;
    else if (nVirtKey == VK_MENU)
        down = m & Qt::AltModifier;
    else if (nVirtKey == VK_SHIFT)
        down = m & Qt::ShiftModifier;
    // The high bit marks a key as down, which makes the short negative (-32768). Without a hook
    // only Ctrl, Alt and Shift are known; other keys read as up, and the low toggle bit is never
    // set.
    return down ? static_cast<short>(0x8000) : 0;
}

void SetKeyStateHook(std::function<short(int)> hook) { g_keyHook = std::move(hook); }

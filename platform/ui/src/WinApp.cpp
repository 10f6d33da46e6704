// The application object, the UI thread's dispatcher and the helpers that run work on it.
#include "platform/ui/WinApp.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>
#include <mutex>

#include "Dispatcher.h"
#include "KitStyle.h"
#include "WndImpl.h"
#include "platform/sys/ProgramEnd.h"

namespace {

const QEvent::Type kFnEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class FnEvent : public QEvent {
public:
    explicit FnEvent(std::function<void()> fn) : QEvent(kFnEvent), m_fn(std::move(fn)) {}
    void Run() {
        auto fn = std::move(m_fn);
        m_fn = nullptr;
        if (fn) fn();
    }

private:
    std::function<void()> m_fn;
};

class Dispatcher : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == kFnEvent) {
            static_cast<FnEvent*>(e)->Run();
            return true;
        }
        return QObject::event(e);
    }
};

std::atomic<Dispatcher*> g_dispatcher{nullptr};
std::mutex g_handlerLock;
std::function<void(UINT, WPARAM, LPARAM)> g_threadHandler;
CWinApp* g_app = nullptr;
int g_argc = 1;
char g_arg0[] = "orvant";
char* g_argv[] = {g_arg0, nullptr};
std::map<int, QSocketNotifier*> g_watches;
int g_nextWatch = 1;

void MakeDispatcher() {
    if (g_dispatcher.load()) return;
    auto* d = new Dispatcher;
    d->moveToThread(QCoreApplication::instance()->thread());
    g_dispatcher.store(d);
    QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { g_dispatcher.store(nullptr); });
}

void SetUpApplication() {
    // once per application object: the same style everywhere, so screens look alike on every desktop
    static QCoreApplication* done = nullptr;
    if (done == QCoreApplication::instance()) return;
    done = QCoreApplication::instance();
    QApplication::setStyle(kitstyle::Create());
    QApplication::setQuitOnLastWindowClosed(false);
    MakeDispatcher();
}

}  // namespace

namespace uithread {

bool Post(std::function<void()> fn) {
    Dispatcher* d = g_dispatcher.load();
    if (!d || !QCoreApplication::instance()) return false;
    QCoreApplication::postEvent(d, new FnEvent(std::move(fn)));
    return true;
}

LRESULT Send(std::function<LRESULT()> fn) {
    if (IsUiThread()) return fn();
    auto done = std::make_shared<std::promise<LRESULT>>();
    auto future = done->get_future();
    // the promise is kept by the event; if the event is dropped unrun, the waiter gets 0
    struct Guard {
        std::shared_ptr<std::promise<LRESULT>> p;
        bool set = false;
        ~Guard() {
            if (!set) p->set_value(0);
        }
    };
    auto guard = std::make_shared<Guard>();
    guard->p = done;
    if (!Post([guard, fn = std::move(fn)]() mutable {
            const LRESULT r = fn();
            guard->p->set_value(r);
            guard->set = true;
        }))
        return 0;
    guard.reset();
    return future.get();
}

bool IsUiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace uithread

namespace {

// ORVANT_SCREENSHOT=FILE: for runs without a display, the window in front (a modal dialog, else the
// largest visible top-level window) is saved to FILE every two seconds, so whoever started the
// program can see what it shows. The picture is written whole under a temporary name, then renamed.
void StartScreenshots(QApplication& app) {
    const char* path = std::getenv("ORVANT_SCREENSHOT");
    if (!path || !*path) return;
    auto* timer = new QTimer(&app);
    const QString file = QString::fromUtf8(path);
    QObject::connect(timer, &QTimer::timeout, [file] {
        QWidget* front = QApplication::activeModalWidget();
        if (!front) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible()) continue;
                if (!front || w->width() * w->height() > front->width() * front->height()) front = w;
            }
        }
        if (!front) return;
        const QString part = file + ".part";
        if (front->grab().save(part, "PNG"))
            std::rename(part.toLocal8Bit().constData(), file.toLocal8Bit().constData());
    });
    timer->start(2000);
}

}  // namespace

CWinApp::CWinApp() { g_app = this; }
CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}
CWinApp* CWinApp::Instance() { return g_app; }

namespace {

int g_signalPipe[2] = {-1, -1};
int g_signalWatch = 0;

void OnEndSignal(int) {
    // Raised here too, not only when the UI thread gets to the pipe: a start still busy before its
    // message loop (a wait for the settings store) sees it at once.
    SignalProgramEnd();
    const char c = 1;
    const ssize_t r = ::write(g_signalPipe[1], &c, 1);  // async-signal-safe; a full pipe has one waiting
    (void)r;
}

// SIGTERM, SIGINT and SIGHUP end the program as closing its main window does, so it frees what it
// holds (its printer in the shared list, its message port) and saves its state. A main window that
// is still there a few seconds later (a question on screen) no longer holds the end up.
void WatchEndSignals() {
    if (g_signalPipe[0] >= 0 || ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    ProgramEndFd();  // made now, not first in a hurry at the end
    struct sigaction sa {};
    sa.sa_handler = OnEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
    g_signalWatch = UiWatchDescriptor(g_signalPipe[0], [] {
        char buf[16];
        while (::read(g_signalPipe[0], buf, sizeof buf) > 0) {
        }
        // Network waits on other threads (a mail, a test send) end at once, not when they run out.
        SignalProgramEnd();
        CWinApp* app = CWinApp::Instance();
        WndImpl* main = app && app->m_pMainWnd ? WndFramework::Get(app->m_pMainWnd->GetSafeHwnd()) : nullptr;
        if (!main || !main->widget) {
            PostQuitMessage(app ? app->m_nExitCode : 0);
            return;
        }
        QCloseEvent close;
        QApplication::sendEvent(main->widget.data(), &close);
        QTimer::singleShot(3000, [] {
            if (CWinApp* a = CWinApp::Instance()) PostQuitMessage(a->m_nExitCode);
        });
    });
}

}  // namespace

// Before the application object: without a display the program runs offscreen, and the movies
// (Windows Media files) want the ffmpeg media backend, the only one that decodes them everywhere.
static void PrepareQtEnvironment() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_MEDIA_BACKEND", "ffmpeg", 0);
}

int CWinApp::Run(int argc, char** argv) {
    PrepareQtEnvironment();
    static int s_argc;
    s_argc = argc;
    QApplication app(s_argc, argv);
    SetUpApplication();
    StartScreenshots(app);
    WatchEndSignals();
    SetProgramStarting(true);
    const BOOL started = InitInstance();
    SetProgramStarting(false);
    if (started) app.exec();
    const int code = ExitInstance();
    // the watch goes with the application object it belongs to; a later signal ends at once again
    if (g_signalWatch) UiUnwatchDescriptor(g_signalWatch);
    g_signalWatch = 0;
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
    ::close(g_signalPipe[0]);
    ::close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
    return code;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return m_nExitCode; }
void CWinApp::OnThreadMessage(UINT, WPARAM, LPARAM) {}

std::string GetProgramFolder() {
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    std::string p(buf, static_cast<std::size_t>(n));
    const auto slash = p.rfind('/');
    return slash == std::string::npos ? "./" : p.substr(0, slash + 1);
}

void UiEnsureApplication() {
    if (!QCoreApplication::instance()) {
        PrepareQtEnvironment();
        new QApplication(g_argc, g_argv);  // lives until the process ends
    }
    SetUpApplication();
}

bool UiIsUiThread() { return uithread::IsUiThread(); }

void PostQuitMessage(int nExitCode) {
    if (g_app) g_app->m_nExitCode = nExitCode;
    uithread::Post([nExitCode] { QCoreApplication::exit(nExitCode); });
}

void UiPost(std::function<void()> fn) { uithread::Post(std::move(fn)); }

BOOL PostUiThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return uithread::Post([=] {
        std::function<void(UINT, WPARAM, LPARAM)> h;
        {
            std::lock_guard<std::mutex> g(g_handlerLock);
            h = g_threadHandler;
        }
        if (h)
            h(message, wParam, lParam);
        else if (g_app)
            WndFramework::Dispatch([&] { g_app->OnThreadMessage(message, wParam, lParam); });
    })
               ? TRUE
               : FALSE;
}

void SetUiThreadMessageHandler(std::function<void(UINT, WPARAM, LPARAM)> handler) {
    std::lock_guard<std::mutex> g(g_handlerLock);
    g_threadHandler = std::move(handler);
}

int UiWatchDescriptor(int fd, std::function<void()> fn) {
    if (fd < 0 || !QCoreApplication::instance()) return 0;
    auto* n = new QSocketNotifier(fd, QSocketNotifier::Read);
    QObject::connect(n, &QSocketNotifier::activated, [fn = std::move(fn)] { fn(); });
    const int id = g_nextWatch++;
    g_watches[id] = n;
    return id;
}

void UiUnwatchDescriptor(int watchId) {
    auto it = g_watches.find(watchId);
    if (it == g_watches.end()) return;
    it->second->setEnabled(false);
    it->second->deleteLater();
    g_watches.erase(it);
}

bool UiPumpUntil(const std::function<bool()>& pred, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() >= timeoutMs) return pred();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!pred()) QThread::msleep(1);
    }
    return true;
}

void UiPumpEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

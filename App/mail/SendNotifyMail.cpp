// Dispatch of notification mails to a worker thread per mail.
#include "mail/SendNotifyMail.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/OrvnApp.h"
#include "mail/Gmail.h"
#include "mail/MailAbort.h"
#include "mail/MailSettings.h"
#include "mail/SmtpMail.h"
#include "platform/sys/Clock.h"
#include "platform/sys/CodePage.h"
#include "platform/sys/ProgramEnd.h"

namespace {
// The mail workers still running, so that the program's end can let them finish their abort first.
std::mutex g_workersLock;
std::condition_variable g_workersDone;
int g_workers = 0;

struct WorkerCount {
    WorkerCount() {
        std::lock_guard g(g_workersLock);
        ++g_workers;
    }
    ~WorkerCount() {
        std::lock_guard g(g_workersLock);
        if (--g_workers == 0) g_workersDone.notify_all();
    }
};
}  // namespace

bool WaitForMailWorkers(int ms) {
    std::unique_lock g(g_workersLock);
    return g_workersDone.wait_for(g, std::chrono::milliseconds(ms), [] { return g_workers == 0; });
}

namespace {
std::mutex g_boundsLock;
MailWorkerBounds g_bounds;

MailWorkerBounds Bounds() {
    std::lock_guard g(g_boundsLock);
    return g_bounds;
}
}  // namespace

void SetMailWorkerBounds(const MailWorkerBounds& bounds) {
    std::lock_guard g(g_boundsLock);
    g_bounds = bounds;
}

std::unique_ptr<SmtpMail> MakeProviderSmtpMail(const std::wstring& strId, const std::wstring& strPassword,
                                               const std::wstring& strFrom) {
    int port = theApp.GetSettingInt(kProviderSmtpPortSetting);
    if (port == 0) port = kProviderSmtpDefaultPort;
    auto mail = std::make_unique<SmtpMail>(ToUtf8(theApp.GetSettingString(kProviderSmtpServerSetting)), port);
    mail->SetAccount(ToUtf8(strId), ToUtf8(strPassword));
    mail->m_nSecurity = 2;
    mail->m_strFrom = ToUtf8(strFrom);
    return mail;
}

std::unique_ptr<SmtpMail> MakeOwnSmtpMail(const std::wstring& strServer, int nPort, int nAuth,
                                          const std::wstring& strUser, const std::wstring& strPassword,
                                          int nSecurity, const std::wstring& strFrom) {
    auto mail = std::make_unique<SmtpMail>(ToUtf8(strServer), nPort);
    if (nAuth == 1) mail->SetAccount(ToUtf8(strUser), ToUtf8(strPassword));
    mail->m_nSecurity = nSecurity;
    mail->m_strFrom = ToUtf8(strFrom);
    return mail;
}

bool SendNotifyMail(const std::wstring& strSubject, const std::wstring& strBody) {
    const std::wstring to = theApp.GetSettingString(L"NotifyMailAddress");
    const int transport = theApp.GetSettingInt(L"NotifyMailUseGmail");
    std::unique_ptr<Mail> mail;
    if (transport == 2) {
        mail = std::make_unique<Gmail>();
    } else if (transport == 1) {
        mail = MakeProviderSmtpMail(theApp.GetSettingString(L"NotifyMailGmailId"),
                                    theApp.GetProtectedString(L"NotifyMailGmailPass"),
                                    theApp.GetSettingString(L"NotifyMailGmailFrom"));
    } else {
        mail = MakeOwnSmtpMail(
            theApp.GetSettingString(L"NotifyMailSmtpServer"), theApp.GetSettingInt(L"NotifyMailSmtpPort"),
            theApp.GetSettingInt(L"NotifyMailSmtpAuth"), theApp.GetSettingString(L"NotifyMailUserId"),
            theApp.GetProtectedString(L"NotifyMailPass"), theApp.GetSettingInt(L"NotifyMailSSL"),
            theApp.GetSettingString(L"NotifyMailFrom"));
    }
    mail->SetTo(to);
    mail->SetSubject(strSubject);
    mail->SetBody(strBody);
    auto task = std::make_unique<MailNotifyTask>(std::move(mail));
    try {
        std::thread([t = std::move(task)]() mutable {
            WorkerCount count;
            DoTask(std::move(t));
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

int DoTask(std::unique_ptr<MyThreadTask> task) {
    const MailWorkerBounds bounds = Bounds();
    CMailLock& lock = theApp.m_MailLock;
    const int64_t start = static_cast<int64_t>(GetTickCount64());
    // One mail at a time, but a mail ahead that runs to its deadline (a server that trickles) does not
    // use up this one's wait: it waits its own time from its start or from the latest deadline it saw
    // ahead of it, whichever is later. It looks again every second, as the holder changes; the latest
    // deadline seen is kept, so a look that falls between two holders cannot end the wait early.
    int64_t ahead = -1;
    for (;;) {
        ahead = std::max(ahead, lock.HeldUntil());
        int64_t until = start + bounds.nLockWaitMs;
        if (ahead >= 0) until = std::max(until, ahead + bounds.nLockWaitMs);
        const int64_t now = static_cast<int64_t>(GetTickCount64());
        if (now >= until || IsProgramEnding()) {
            theApp.m_TraceLog.Add("DoTask", -1, 0);
            return 3;
        }
        if (lock.Lock(static_cast<uint32_t>(std::min<int64_t>(until - now, 1000)),
                      static_cast<uint32_t>(bounds.nDeadlineMs)))
            break;
    }
    // POSIX sockets need no per-thread start-up, so the exit code 1 of the sockets layer never occurs.
    CNetAbort abort;
    bool ok = false;
    {
        CMailAbortScope scope(abort, bounds.nDeadlineMs);
        ok = task->Run();
    }
    lock.Unlock();
    task.reset();
    return ok ? 0 : 2;
}

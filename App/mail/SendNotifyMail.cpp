// Dispatch of notification mails to a worker thread per mail.
#include "mail/SendNotifyMail.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/OrvnApp.h"
#include "mail/Gmail.h"
#include "mail/MailAbort.h"
#include "mail/MailSettings.h"
#include "mail/SmtpMail.h"
#include "platform/sys/CodePage.h"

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

CEvent& GetMailLock() {
    // Auto-reset and signalled: free after start-up; a Lock takes it, SetEvent gives it back.
    static CEvent lock(true, false);
    return lock;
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
    CEvent& lock = GetMailLock();
    if (!lock.Lock(kMailLockWaitMs)) {
        theApp.m_TraceLog.Add("DoTask", -1, 0);
        return 3;
    }
    // POSIX sockets need no per-thread start-up, so the exit code 1 of the sockets layer never occurs.
    CNetAbort abort;
    bool ok = false;
    {
        CMailAbortScope scope(abort);
        ok = task->Run();
    }
    lock.SetEvent();
    task.reset();
    return ok ? 0 : 2;
}

// The one way a composed notification leaves the program: the transport chosen by the settings, filled
// with recipient, subject and body and sent by a worker thread that holds the process's mail lock.
#pragma once

#include <memory>
#include <string>

#include "mail/Mail.h"
#include "mail/MailAbort.h"

class SmtpMail;

class MyThreadTask {
public:
    virtual ~MyThreadTask() = default;
    virtual bool Run() = 0;
};

class MailNotifyTask : public MyThreadTask {
public:
    explicit MailNotifyTask(std::unique_ptr<Mail> mail) : m_pMail(std::move(mail)) {}
    bool Run() override { return m_pMail->SendMail(); }

private:
    std::unique_ptr<Mail> m_pMail;
};

// The least a worker waits for the process's mail lock (theApp.m_MailLock). It waits longer while the
// mail ahead of it may still run: until that mail's deadline and then this long again, so a mail
// stuck on a slow server delays the next one but does not make it lost.
inline constexpr uint32_t kMailLockWaitMs = 30000;

// The two bounds of a notification worker: its least wait for the lock and the deadline of its mail.
struct MailWorkerBounds {
    uint32_t nLockWaitMs = kMailLockWaitMs;
    int nDeadlineMs = kMailDeadlineMs;
};
// Tests make them small; the program keeps the defaults.
void SetMailWorkerBounds(const MailWorkerBounds& bounds);

// The SMTP transport of transport 1 (the provider's submission server, STARTTLS, always a login) or of
// transport 0 (the user's own server), from the given values.
std::unique_ptr<SmtpMail> MakeProviderSmtpMail(const std::wstring& strId, const std::wstring& strPassword,
                                               const std::wstring& strFrom);
std::unique_ptr<SmtpMail> MakeOwnSmtpMail(const std::wstring& strServer, int nPort, int nAuth,
                                          const std::wstring& strUser, const std::wstring& strPassword,
                                          int nSecurity, const std::wstring& strFrom);

// True when the worker was started; never waits for the network, never shows anything.
bool SendNotifyMail(const std::wstring& strSubject, const std::wstring& strBody);
// Once the program's end is signalled: waits up to `ms` for the mail workers, which stop at once then.
// False when one is still running.
bool WaitForMailWorkers(int ms);
// The worker (under one mail deadline): 0 sent, 2 the transport failed, 1 the sockets layer did not start, 3
// no lock within its wait (or the program ended meanwhile).
int DoTask(std::unique_ptr<MyThreadTask> task);

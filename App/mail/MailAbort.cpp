// The thread's current mail abort, set by the scope of the sender.
#include "mail/MailAbort.h"

namespace {
thread_local CNetAbort* t_current = nullptr;
}

CMailAbortScope::CMailAbortScope(CNetAbort& abort, int nDeadlineMs) : m_pPrevious(t_current) {
    abort.SetDeadlineMs(nDeadlineMs);
    t_current = &abort;
}

CMailAbortScope::~CMailAbortScope() { t_current = m_pPrevious; }

CNetAbort* CMailAbortScope::Current() { return t_current; }

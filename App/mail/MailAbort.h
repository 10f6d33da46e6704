// The one bound of a mail: the whole exchange (connect, TLS, every command, or every web request with
// its retries) is over two minutes after it began, or at once when the user cancels a test or the
// program ends. The sender of a mail opens a scope on its thread; the transports below read it.
#pragma once

#include "platform/net/NetAbort.h"

inline constexpr int kMailDeadlineMs = 120000;

class CMailAbortScope {
public:
    // `abort` gets the mail's deadline from now; it must outlive the scope.
    explicit CMailAbortScope(CNetAbort& abort, int nDeadlineMs = kMailDeadlineMs);
    ~CMailAbortScope();
    CMailAbortScope(const CMailAbortScope&) = delete;
    CMailAbortScope& operator=(const CMailAbortScope&) = delete;

    // The abort of the mail this thread is sending, or null outside a scope.
    static CNetAbort* Current();

private:
    CNetAbort* m_pPrevious;
};

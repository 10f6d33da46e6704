#pragma once
// One HTTPS request in place of the system's HTTP client: proxies from the environment, the server
// certificate and host name always verified, every stage bounded in time.

#include <cstddef>
#include <string>

#include "platform/net/NetAbort.h"

// The most of an answer that is taken in; past it the exchange fails and nothing of it is kept.
inline constexpr size_t kHttpMaxHeaders = 64 * 1024;
inline constexpr size_t kHttpMaxBody = 1024 * 1024;

struct HttpOptions {
    std::string strUserAgent;
    std::string strExtraCaFile;  // trusted besides the system store; empty: none
    long nConnectTimeoutMs = 15000;
    long nTotalTimeoutMs = 60000;
    const CNetAbort* pAbort = nullptr;  // also ends the exchange (deadline, cancel, program end)
};

struct HttpResponse {
    int nStatus = 0;  // 0 when no status line arrived
    std::string strBody;
    std::string strError;  // why the exchange failed, empty when it completed
};

// POST `body` to `url` with the header lines of `headerText` ("Name: value" joined by "\r\n").
HttpResponse HttpPost(const std::string& url, const std::string& headerText, const std::string& body,
                      const HttpOptions& options);

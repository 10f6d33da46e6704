#pragma once
// One HTTPS request in place of the system's HTTP client: proxies from the environment, the server
// certificate and host name always verified, every stage bounded in time.

#include <string>

struct HttpOptions {
    std::string strUserAgent;
    std::string strExtraCaFile;  // trusted besides the system store; empty: none
    long nConnectTimeoutMs = 15000;
    long nTotalTimeoutMs = 60000;
};

struct HttpResponse {
    int nStatus = 0;  // 0 when no status line arrived
    std::string strBody;
    std::string strError;  // why the exchange failed, empty when it completed
};

// POST `body` to `url` with the header lines of `headerText` ("Name: value" joined by "\r\n").
HttpResponse HttpPost(const std::string& url, const std::string& headerText, const std::string& body,
                      const HttpOptions& options);

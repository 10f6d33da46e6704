// The provider's web mail API: the OAuth2 steps of an installed application (authorisation address,
// code exchange, refresh), the protected tokens and the message send, each tried up to three times
// with a growing pause. All token work of all instances is serialised by one named mutex.
#pragma once

#include <string>
#include <utility>

#include "mail/WebRequest.h"

class GmailApi {
public:
    static std::wstring GetAuthorizationUrl();
    // Stores both tokens on success; the result of the last attempt.
    static WebResult ExchangeCode(const std::wstring& strCode);
    static bool RefreshAccessToken();
    static WebResult SendMessage(const std::wstring& strTo, const std::wstring& strSubject,
                                 const std::wstring& strBody);
    static void StoreTokens(const std::wstring& strAccess, const std::wstring& strRefresh);
    // (access, refresh), empty when missing or unreadable.
    static std::pair<std::wstring, std::wstring> LoadTokens();
    // The pause before attempt `n` (1 or 2) for the random value `r` (0..32767), in ms.
    static uint32_t BackOffMs(int n, int r);
    // The message as sent inside "raw": To, the encoded subject, a blank line, the body.
    static std::string BuildMessage(const std::wstring& strTo, const std::wstring& strSubject,
                                    const std::wstring& strBody);

    static constexpr int kAttempts = 3;
    static constexpr const char* kMutexName = "OrvnSharedGmailApiMutex";
    static constexpr const wchar_t* kRedirect = L"urn:ietf:wg:oauth:2.0:oob";
};

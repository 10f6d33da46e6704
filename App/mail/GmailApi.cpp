// OAuth2 and the send of the web mail API.
#include "mail/GmailApi.h"

#include <json/json.h>

#include <cmath>
#include <random>
#include <sstream>

#include "core/OrvnApp.h"
#include "mail/MailAbort.h"
#include "mail/MailAnswers.h"
#include "mail/MailSettings.h"
#include "mail/MailText.h"
#include "platform/sys/Clock.h"
#include "platform/sys/CodePage.h"
#include "platform/sys/Mutex.h"
#include "res/named_ids.h"

namespace {
// Both request addresses start from the same configured base and are read again on each call, so a
// changed setting applies to the next attempt.
std::wstring TokenUrl() { return theApp.GetSettingString(kApiBaseSetting) + L"/oauth2/v4/token"; }
std::wstring SendUrl() {
    return theApp.GetSettingString(kApiBaseSetting) + L"/gmail/v1/users/me/messages/send";
}
std::wstring ClientId() { return theApp.GetSettingString(kClientIdSetting); }
std::wstring ClientSecret() { return theApp.GetProtectedString(kClientSecretSetting); }

// False when the mail's time is up or it was cancelled: no further attempt is made.
bool PauseBefore(int attempt) {
    // Null outside a mail scope: the pause then runs in full and nothing can end the retries
    // early.
    const CNetAbort* abort = CMailAbortScope::Current();
    if (abort && abort->IsOver()) return false;
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<int> dist(0, IDS_M34_8_WMV);
    // The abort is looked at before and again after this sleep, so a cancel that comes during the
    // pause still stops the next request.
    Sleep(GmailApi::BackOffMs(attempt, dist(rng)));
    return !(abort && abort->IsOver());
}

// Holds the named mutex for a scope; a mutex that cannot be opened is no reason to lose the mail.
class ApiMutexLock {
public:
    // Lock is tried only on a valid mutex, and m_bHeld records the outcome so that the destructor
    // releases nothing that was not acquired.
    ApiMutexLock() : m_mutex(false, GmailApi::kMutexName) { m_bHeld = m_mutex.IsValid() && m_mutex.Lock(); }
    ~ApiMutexLock() {
        if (m_bHeld) m_mutex.Unlock();
    }

private:
    CMutex m_mutex;
    bool m_bHeld = false;
};
}  // namespace

// Doubles the whole seconds with each attempt and adds up to one random second, so that instances
// failing together do not retry together. For n = 1 and r = 0 this is 1000 ms; for n = 2 and r =
// 32767 it is (2 + 1) * 1000 = 3000 ms.
uint32_t GmailApi::BackOffMs(int n, int r) {
    return static_cast<uint32_t>(std::floor((std::pow(2.0, n - 1) + r / 32767.0) * 1000.0));
}

std::wstring GmailApi::GetAuthorizationUrl() {
    // The scope is itself an address, so it is encoded before it becomes a query value.
    return theApp.GetSettingString(kApiAuthBaseSetting) + L"/o/oauth2/auth?client_id=" + ClientId() +
           L"&response_type=code&redirect_uri=" + kRedirect + L"&scope=" +
           UrlEncodeFormValue(theApp.GetSettingString(kApiBaseSetting) + L"/auth/gmail.send");
}

// Takes no lock itself: ExchangeCode and SendMessage hold the mutex around the two separate
// writes.
void GmailApi::StoreTokens(const std::wstring& strAccess, const std::wstring& strRefresh) {
    theApp.SetProtectedString(strAccess, L"GmailApiAccessToken");
    theApp.SetProtectedString(strRefresh, L"GmailApiRefreshToken");
}

std::pair<std::wstring, std::wstring> GmailApi::LoadTokens() {
    std::wstring access = theApp.GetProtectedString(L"GmailApiAccessToken");
    std::wstring refresh = theApp.GetProtectedString(L"GmailApiRefreshToken");
    return {access, refresh};
}

WebResult GmailApi::ExchangeCode(const std::wstring& strCode) {
    // Held through all attempts and their pauses, so another instance waits until the tokens are
    // settled.
    ApiMutexLock lock;
    WebRequest request;
    request.AddHeader(L"Content-Type", L"application/x-www-form-urlencoded");
    request.AddFormField(L"code", strCode);
    request.AddFormField(L"client_id", ClientId());
    request.AddFormField(L"client_secret", ClientSecret());
    request.AddFormField(L"redirect_uri", kRedirect);
    request.AddFormField(L"grant_type", L"authorization_code");
    WebResult result;
    bool stored = false;
    for (int n = 0; n < kAttempts && !stored; ++n) {
        // The first attempt goes out at once. When the pause reports an abort, the result of the
        // attempt before is what the caller gets.
        if (n && !PauseBefore(n)) break;
        result = request.Post(TokenUrl());
        // Only a 200 body is parsed; for other statuses the empty answer has both flags false and
        // the loop goes on.
        const TokenAnswer answer = result.nStatus == 200 ? ParseTokenAnswer(result.strText) : TokenAnswer{};
        if (answer.bAccess && answer.bRefresh) {
            StoreTokens(FromUtf8(answer.strAccess), FromUtf8(answer.strRefresh));
            stored = true;
        }
    }
    // An answer of 200 without both tokens stored nothing: it is a failure, not a success.
    if (!stored && result.nStatus == 200) result.nStatus = 0;
    return result;
}

bool GmailApi::RefreshAccessToken() {
    const auto [access, refresh] = LoadTokens();
    // Without a stored refresh token there is nothing to trade for a new access token, so no
    // request is made.
    if (refresh.empty()) return false;
    WebRequest request;
    request.AddHeader(L"Content-Type", L"application/x-www-form-urlencoded");
    request.AddFormField(L"refresh_token", refresh);
    request.AddFormField(L"client_id", ClientId());
    request.AddFormField(L"client_secret", ClientSecret());
    request.AddFormField(L"grant_type", L"refresh_token");
    for (int n = 0; n < kAttempts; ++n) {
        if (n && !PauseBefore(n)) break;
        const WebResult result = request.Post(TokenUrl());
        const TokenAnswer answer = result.nStatus == 200 ? ParseTokenAnswer(result.strText) : TokenAnswer{};
        if (answer.bAccess) {
            // This answer needs to hold only an access token. The refresh token loaded above is
            // written back, since StoreTokens always sets both.
            StoreTokens(FromUtf8(answer.strAccess), refresh);
            return true;
        }
    }
    return false;
}

std::string GmailApi::BuildMessage(const std::wstring& strTo, const std::wstring& strSubject,
                                   const std::wstring& strBody) {
    // Base64 keeps non-ASCII text and line breaks of the subject out of the header: "Hi" becomes
    // "=?UTF-8?B?SGk=?=". The empty line after it ends the headers, so the body cannot add any.
    return "To: " + ToUtf8(strTo) + "\r\nSubject: =?UTF-8?B?" + Base64Encode(ToUtf8(strSubject)) +
           "?=\r\n\r\n" + ToUtf8(strBody);
}

WebResult GmailApi::SendMessage(const std::wstring& strTo, const std::wstring& strSubject,
                                const std::wstring& strBody) {
    WebResult result;
    if (strTo.empty()) return result;
    // A line break in the recipient would add header lines of its own to the message.
    if (strTo.find_first_of(L"\r\n") != std::wstring::npos) return result;
    ApiMutexLock lock;
    Json::Value root;
    // The URL-safe alphabet has no character that JSON must escape, so the message travels
    // unchanged inside the string.
    root["raw"] = Base64UrlEncode(BuildMessage(strTo, strSubject, strBody));
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const std::string json = Json::writeString(writer, root) + "\n";
    for (int n = 0; n < kAttempts; ++n) {
        if (n && !PauseBefore(n)) break;
        // Read anew for each attempt, so that a token stored by the refresh below is used by the
        // next one.
        const std::wstring access = LoadTokens().first;
        if (access.empty()) continue;
        WebRequest request;
        request.AddHeader(L"Content-Type", L"application/json; charset=UTF-8");
        request.AddHeader(L"Authorization", L"Bearer " + access);
        request.SetBody(json);
        result = request.Post(SendUrl());
        if (result.nStatus == 200) break;
        // The outcome is not checked, as the next attempt loads whatever is stored. After a 401 on
        // the last attempt the refresh still runs: this mail returns 401, but a later one finds
        // the new token.
        if (result.nStatus == 401) RefreshAccessToken();
    }
    return result;
}

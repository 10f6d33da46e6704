// Form and header texts, and the POST through the platform's HTTPS client.
#include "mail/WebRequest.h"

#include <cstdio>

#include "core/OrvnApp.h"
#include "mail/MailAbort.h"
#include "mail/MailSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#include "res/mail_ids.h"

// Turns the collected headers and fields into the texts of one HTTPS POST and hands back status
// and body. Post checks the headers, picks the body, calls HttpPost once and drops carriage
// returns from the answer. A refused header gives status 0, the same as no answer, and
// FormatWebResult shows that as a failure.
std::wstring WebRequest::BuildHeaderText() const {
    std::wstring out;
    // The map yields the headers sorted by name, not in the order they were added, and holds one
    // value per name.
    for (const auto& [name, value] : m_Headers) {
        if (!out.empty()) out += L"\r\n";
        out += name + L": " + value;
    }
    return out;
}

// Only values are encoded; keys go out as they are and must not contain "&", "=" or blanks. Fields
// a = "1" and b = "x y" give "a=1&b=x+y".
std::string WebRequest::BuildFormText() const {
    std::wstring out;
    for (const auto& [key, value] : m_Form) {
        if (!out.empty()) out += L"&";
        out += key + L"=" + UrlEncodeFormValue(value);
    }
    return ToUtf8(out);
}

WebResult WebRequest::Post(const std::wstring& strUrl) const {
    // A header value with a control character (a stored token a server chose, say) would end its line
    // and add lines of its own: such a request is not sent.
    for (const auto& [name, value] : m_Headers)
        for (const std::wstring* text : {&name, &value})
            for (wchar_t c : *text)
                if (c < 0x20 || c == 0x7F) {
                    theApp.m_TraceLog.Add("WebRequest::Post", -1, 0);
                    return WebResult{};
                }
    HttpOptions options;
    options.strUserAgent = res::Resources::LoadString(IDS_MAIL_USER_AGENT);
    options.strExtraCaFile = ToUtf8(theApp.GetSettingString(kMailCaFileSetting));
    options.pAbort = CMailAbortScope::Current();
    // A body set with SetBody replaces the form; the form fields are then ignored.
    const std::string body = m_strBody.empty() ? BuildFormText() : m_strBody;
    const HttpResponse r = HttpPost(ToUtf8(strUrl), ToUtf8(BuildHeaderText()), body, options);
    WebResult result;
    result.nStatus = r.nStatus;
    for (char c : r.strBody)
        if (c != '\r') result.strText += c;
    return result;
}

std::wstring FormatWebResult(const WebResult& result) {
    const auto trim = [](std::string s) {
        const size_t b = s.find_first_not_of(" \t\r\n");
        return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
    };
    // Only 200 counts as success; a 201 or 204 is shown as failed with its number.
    if (result.nStatus == 200) return FromUtf8(trim(res::Resources::LoadString(IDS_MAIL_SUCCEEDED)));
    return FromUtf8(trim(res::Resources::LoadString(IDS_MAIL_FAILED))) + L" : " +
           std::to_wstring(result.nStatus);
}

std::wstring UrlEncodeFormValue(const std::wstring& strText) {
    const std::string utf8 = ToUtf8(strText);
    std::wstring out;
    // Unsigned, so that bytes of 0x80 and above print as two digits: "é" is C3 A9 in UTF-8 and
    // becomes "%C3%A9".
    for (unsigned char c : utf8) {
        if (c == ' ') {
            out += L'+';
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '.' || c == '-') {
            out += static_cast<wchar_t>(c);
        } else {
            // Room for "%", two digits and the terminator.
            wchar_t hex[4];
            std::swprintf(hex, 4, L"%%%02X", c);
            out += hex;
        }
    }
    return out;
}

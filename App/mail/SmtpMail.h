// A mail transport over SMTP on one connection, plain, TLS from the first byte or switched with
// STARTTLS; AUTH PLAIN when an account is set; one MIME text message in UTF-8 and base64.
#pragma once

#include <string>

#include "mail/Mail.h"
#include "mail/TlsClient.h"
#include "platform/net/NetAbort.h"

class SmtpMail : public Mail {
public:
    // `strServer` is a host name or address.
    SmtpMail(const std::string& strServer, int nPort);
    ~SmtpMail() override;

    void SetAccount(const std::string& strUser, const std::string& strPassword);
    void SetTo(const std::wstring& strTo) override;
    void SetSubject(const std::wstring& strSubject) override;
    void SetBody(const std::wstring& strBody) override;
    bool SendMail() override;
    std::wstring GetServer() const { return m_strServer; }

    // A complete reply: ends with CR LF and its last line is "NNN" or "NNN text".
    static bool IsReplyComplete(const std::string& strReply);
    // The most a server may send as one reply line and as one (multi-line) reply; past it the mail
    // fails as a broken transport.
    static constexpr size_t kMaxReplyLine = 4096;
    static constexpr size_t kMaxReply = 64 * 1024;
    static std::string EncodeSubject(const std::wstring& strSubject);
    static std::string BuildTextBody(const std::wstring& strBody);

    TlsClient m_Tls;
    int m_nSecurity = -1;  // 1 TLS from the first byte, 2 STARTTLS, else none
    std::string m_strFrom;
    // 0 none, 1 transport (socket, TLS, a send or read), 2 connection or greeting, 3 login or mail
    int m_nLastError = 0;
    std::string m_strEhloReply;

private:
    bool SendCommand(const std::string& strCommand);
    bool Receive(std::string& strReply);
    bool Connect();
    bool LoginPlain();
    bool SendMailData();
    void Quit();

    std::wstring m_strServer;
    int m_nPort;
    std::string m_strUser;
    std::string m_strPassword;
    std::string m_strTo;
    std::wstring m_strSubject;
    std::wstring m_strBody;
    int m_bLogin = 0;
    // The bound of a mail sent outside a sender's scope (CMailAbortScope).
    CNetAbort m_ownAbort;
};

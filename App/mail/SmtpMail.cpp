// The SMTP dialogue of one mail: connect, greeting, EHLO (STARTTLS, EHLO), AUTH PLAIN, the
// transaction and QUIT. Every failure ends the mail; nothing is retried.
#include "mail/SmtpMail.h"

#include <algorithm>
#include <cstring>

#include "core/OrvnApp.h"
#include "mail/MailAbort.h"
#include "mail/MailAnswers.h"
#include "mail/MailSettings.h"
#include "mail/MailText.h"
#include "platform/sys/Clock.h"
#include "platform/sys/CodePage.h"

// Runs one mail as strict turns of command and reply over m_Tls. SendMail drives it: Connect,
// LoginPlain when an account was set, SendMailData, then Quit, and the first step that returns
// false ends the sequence. SendCommand and Receive record a broken transport as m_nLastError 1;
// SendMail adds 2 or 3 only while the field is still 0, so the lowest cause wins. m_strEhloReply
// carries the server's offer from Connect to LoginPlain. Addresses, account and m_nSecurity have
// to be set before SendMail is called.
SmtpMail::SmtpMail(const std::string& strServer, int nPort)
    : m_strServer(FromUtf8(strServer)), m_nPort(nPort) {
    m_Tls.m_strExtraCaFile = ToUtf8(theApp.GetSettingString(kMailCaFileSetting));
}

SmtpMail::~SmtpMail() {
    m_Tls.Close();
    std::fill(m_strPassword.begin(), m_strPassword.end(), '\0');
}

// Setting an account, even one with empty strings, is what makes SendMail log in; without this
// call the mail goes out with no AUTH.
void SmtpMail::SetAccount(const std::string& strUser, const std::string& strPassword) {
    m_strUser = strUser;
    m_strPassword = strPassword;
    m_bLogin = 1;
}

void SmtpMail::SetTo(const std::wstring& strTo) { m_strTo = ToUtf8(strTo); }
void SmtpMail::SetSubject(const std::wstring& strSubject) { m_strSubject = strSubject; }
void SmtpMail::SetBody(const std::wstring& strBody) { m_strBody = strBody; }

// A partly sent line counts as a failure. QUIT leaves m_nLastError alone, because it also follows
// a delivered mail or an error already recorded.
bool SmtpMail::SendCommand(const std::string& strCommand) {
    const std::string line = strCommand + "\r\n";
    const bool ok = m_Tls.Send(line.data(), static_cast<int>(line.size())) == static_cast<int>(line.size());
    if (!ok && strCommand != "QUIT") m_nLastError = 1;
    return ok;
}

bool SmtpMail::IsReplyComplete(const std::string& strReply) { return IsSmtpReplyComplete(strReply); }

// Collects reads until the reply is complete. Codes 1xx to 3xx give true. A refusal (4xx, 5xx)
// gives false with m_nLastError untouched, which lets SendMail tell it from a broken transport.
bool SmtpMail::Receive(std::string& strReply) {
    strReply.clear();
    char buf[2048];
    for (;;) {
        const int n = m_Tls.Receive(buf);
        bool tooLong = false;
        if (n > 0) {
            // Receive delivers at most 2047 bytes, so the terminator still fits in the 2048 of
            // buf.
            buf[n] = 0;
            strReply.append(buf, strnlen(buf, static_cast<size_t>(n)));
            // Finds where the last line starts, skipping a newline that ends the text. For
            // "250-a\r\n250 b\r\n" (14 bytes) the search starts at 12 and finds 6, so the last
            // line measures 14 - 7 = 7 bytes.
            const size_t lineStart = strReply.rfind('\n', strReply.size() - 1 - (strReply.back() == '\n'));
            const size_t line = strReply.size() - (lineStart == std::string::npos ? 0 : lineStart + 1);
            tooLong = strReply.size() > kMaxReply || line > kMaxReplyLine;
        }
        if (n <= 0 || tooLong) {
            theApp.m_TraceLog.Add("SmtpMail::Receive", -1, 0);
            m_nLastError = 1;
            strReply.clear();
            return false;
        }
        if (IsReplyComplete(strReply)) return strReply[0] == '1' || strReply[0] == '2' || strReply[0] == '3';
    }
}

bool SmtpMail::Connect() {
    auto fail = [](int step) {
        theApp.m_TraceLog.Add("SmtpMail::Connect", step, 0);
        return false;
    };
    std::string reply;
    const std::string ehlo = "EHLO " + ToUtf8(m_strServer);
    if (!m_Tls.Create()) return m_nLastError = 1, fail(222);
    // A failed TCP connect leaves m_nLastError at 0, so SendMail reports it as 2, as it does a
    // refused greeting.
    if (!m_Tls.Connect(m_strServer, m_nPort)) return fail(230);
    // With TLS from the first byte the greeting itself arrives encrypted, so the handshake has to
    // come before the first Receive.
    if (m_nSecurity == 1 && !m_Tls.StartTls()) return m_nLastError = 1, fail(236);
    if (!Receive(reply)) return fail(245);
    if (!SendCommand(ehlo)) return fail(251);
    if (!Receive(m_strEhloReply)) return fail(257);
    if (m_nSecurity != 2) return true;
    // A server that does not offer STARTTLS ends the mail; it does not continue in clear text.
    if (m_strEhloReply.find("STARTTLS") == std::string::npos) return fail(265);
    if (!SendCommand("STARTTLS")) return fail(271);
    if (!Receive(reply)) return fail(276);
    if (!m_Tls.StartTls()) return m_nLastError = 1, fail(282);
    // The second EHLO replaces m_strEhloReply, so LoginPlain judges the offer made inside TLS, not
    // the one read in clear text.
    if (!SendCommand(ehlo)) return fail(290);
    if (!Receive(m_strEhloReply)) return fail(295);
    return true;
}

bool SmtpMail::LoginPlain() {
    auto fail = [] {
        theApp.m_TraceLog.Add("SmtpMail::LoginPlain", -1, 0);
        return false;
    };
    if (m_strEhloReply.find("AUTH") == std::string::npos || m_strEhloReply.find("PLAIN") == std::string::npos)
        return fail();
    std::string reply;
    if (!SendCommand("AUTH PLAIN")) return fail();
    Receive(reply);
    const size_t len = m_strUser.size() + m_strPassword.size() + 2;
    // User and password may have 2045 bytes together; longer ones fail here, before any of them is
    // sent.
    if (len + 1 > 2048) return fail();
    std::string credentials;
    // With the room reserved, the appends do not reallocate and leave part of the password in a
    // released buffer.
    credentials.reserve(len);
    credentials += '\0';
    credentials += m_strUser;
    credentials += '\0';
    credentials += m_strPassword;
    const bool sent = SendCommand(Base64Encode(credentials));
    std::fill(credentials.begin(), credentials.end(), '\0');
    if (!sent) return fail();
    return Receive(reply);
}

// Makes a MIME encoded word: "Hi" becomes "=?UTF-8?B?SGk=?=". A line break in the subject ends up
// inside the base64, so SendMail need not check for it.
std::string SmtpMail::EncodeSubject(const std::wstring& strSubject) {
    return "=?UTF-8?B?" + Base64Encode(theApp.ConvertCharCode(strSubject, CP_UTF8)) + "?=";
}

// Begins with header fields and the blank line that ends the header, so it has to be the last
// element SendMailData sends.
std::string SmtpMail::BuildTextBody(const std::wstring& strBody) {
    // Lines of a message stay within 76 characters (RFC 2045), so the base64 text is wrapped.
    return "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
           WrapLines(Base64Encode(theApp.ConvertCharCode(strBody, CP_UTF8)), 76);
}

bool SmtpMail::SendMailData() {
    auto fail = [] {
        theApp.m_TraceLog.Add("SmtpMail::SendMailData", -1, 0);
        return false;
    };
    std::string reply;
    if (!SendCommand("MAIL FROM:<" + m_strFrom + ">") || !Receive(reply)) return fail();
    if (!SendCommand("RCPT TO:<" + m_strTo + ">") || !Receive(reply)) return fail();
    // The usual answer here is 354, which Receive accepts because of its leading 3. From here to
    // the final dot the server sends no reply, so none is read.
    if (!SendCommand("DATA") || !Receive(reply)) return false;
    if (!SendCommand("MIME-Version: 1.0")) return false;
    const std::string lines[] = {
        "Date: " + FormatMailDate(GetClock().GetSystemTimeMs()),
        "From: " + m_strFrom + "<" + m_strFrom + ">",
        "Subject: " + EncodeSubject(m_strSubject),
        "To: " + m_strTo,
        BuildTextBody(m_strBody),
    };
    for (const std::string& line : lines)
        if (!SendCommand(line)) return fail();
    // The lone dot ends the message. Base64 has no dot in its alphabet, so no body line can be
    // taken for it.
    if (!SendCommand(".") || !Receive(reply)) return fail();
    return true;
}

void SmtpMail::Quit() {
    SendCommand("QUIT");
    if (m_Tls.IsConnected()) m_Tls.Close();
}

bool SmtpMail::SendMail() {
    m_nLastError = 0;
    CNetAbort* abort = CMailAbortScope::Current();
    // Inside a sender's scope its abort bounds the mail; otherwise the object's own one does, with
    // its deadline set again for each mail.
    if (!abort) {
        abort = &m_ownAbort;
        abort->SetDeadlineMs(kMailDeadlineMs);
    }
    m_Tls.SetAbort(abort);
    // A line break in an address, the user or the server name would end the command early and let the
    // rest be read as commands of its own: such a mail is refused before anything is sent.
    const std::string server = ToUtf8(m_strServer);
    if (HasLineBreak(m_strFrom) || HasLineBreak(m_strTo) || HasLineBreak(m_strUser) || HasLineBreak(server)) {
        theApp.m_TraceLog.Add("SmtpMail::SendMail", -1, 0);
        m_nLastError = 3;
        return false;
    }
    if (!Connect()) {
        theApp.m_TraceLog.Add("SmtpMail::SendMail", -1, 0);
        // Keeps a transport error already recorded as 1.
        if (m_nLastError == 0) m_nLastError = 2;
        Quit();
        return false;
    }
    if ((m_bLogin && !LoginPlain()) || !SendMailData()) {
        theApp.m_TraceLog.Add("SmtpMail::SendMail", -1, 0);
        if (m_nLastError == 0) m_nLastError = 3;
        Quit();
        return false;
    }
    Quit();
    return true;
}

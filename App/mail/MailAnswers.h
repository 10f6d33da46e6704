// What the mail peers answer, read: whether an SMTP reply is whole, and the tokens of a web API token
// answer. Pure functions, so that any bytes a server sends can be tried on them.
#pragma once

#include <string>

// True when the reply read so far is whole: it ends in CR LF and its last line is "NNN" or "NNN text".
bool IsSmtpReplyComplete(const std::string& strReply);

struct TokenAnswer {
    bool bAccess = false;   // an access token string was there
    bool bRefresh = false;  // a refresh token string was there
    std::string strAccess;
    std::string strRefresh;
};
// The tokens of a JSON token answer; anything but a JSON object gives none (it never throws).
TokenAnswer ParseTokenAnswer(const std::string& strText);

#include "mail/MailAnswers.h"

#include <json/json.h>

#include <exception>
#include <sstream>

bool IsSmtpReplyComplete(const std::string& strReply) {
    if (strReply.size() < 2 || strReply.compare(strReply.size() - 2, 2, "\r\n") != 0) return false;
    const std::string body = strReply.substr(0, strReply.size() - 1);
    const size_t nl = body.rfind('\n', body.size() - 1);
    const std::string last = nl == std::string::npos ? strReply : strReply.substr(nl + 1);
    if (last.size() == 5) return true;  // three characters and CR LF
    return last.size() > 3 && last[3] == ' ';
}

namespace {
// A token goes into a header line of later requests: one with a control character (CR, LF, NUL, ...)
// could add header lines of its own, so it is no token at all.
bool IsPlainToken(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}
}  // namespace

TokenAnswer ParseTokenAnswer(const std::string& strText) {
    TokenAnswer answer;
    Json::CharReaderBuilder builder;
    std::istringstream in(strText);
    Json::Value root;
    std::string errors;
    // The reader throws on some malformed answers (nesting past its limit): those are no answer
    // either, never an error that ends the program.
    try {
        if (!Json::parseFromStream(builder, in, &root, &errors) || !root.isObject()) return answer;
    } catch (const std::exception&) {
        return answer;
    }
    if (root["access_token"].isString() && IsPlainToken(root["access_token"].asString())) {
        answer.bAccess = true;
        answer.strAccess = root["access_token"].asString();
    }
    if (root["refresh_token"].isString() && IsPlainToken(root["refresh_token"].asString())) {
        answer.bRefresh = true;
        answer.strRefresh = root["refresh_token"].asString();
    }
    return answer;
}

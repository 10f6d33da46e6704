// The small pure parts of the mail code: encoders, the mail date, reply completeness, form encoding,
// the authorisation address and the back-off.
#include <gtest/gtest.h>

#include "../core/OrvnAppTestEnv.h"
#include "mail/GmailApi.h"
#include "mail/MailAnswers.h"
#include "mail/MailText.h"
#include "mail/SmtpMail.h"
#include "platform/sys/CodePage.h"

namespace {
// Checks functions whose results follow from their arguments, and for the authorisation address
// from three settings as well, so the plain sandbox is enough and no server is started. Most tests
// are tables of inputs and expected results, with single checks beside them. The expected texts
// are written out in full, because servers read them byte by byte.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new orvn_test::Sandbox);
}

TEST(MailText, Base64AndItsUrlForm) {
    // The inputs leave one, two or no bytes over after groups of three, which gives two, one or no
    // padding signs; the URL form drops them. The zero bytes need the explicit length 4, or the
    // string would end at the first. The bytes FB FF give the two characters that differ, + and /
    // against - and _.
    struct Case {
        std::string in, b64, url;
    } cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg"},
        {"fo", "Zm8=", "Zm8"},
        {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
        {std::string("\0u\0p", 4), "AHUAcA==", "AHUAcA"},
        {"\xfb\xff", "+/8=", "-_8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.in), c.b64);
        EXPECT_EQ(Base64UrlEncode(c.in), c.url);
    }
    const std::string longText(200, 'a');
    EXPECT_EQ(Base64Encode(longText).find('\n'), std::string::npos);
    const std::string wrapped = WrapLines(Base64Encode(longText), 76);
    EXPECT_EQ(wrapped.substr(76, 2), "\r\n");
    // 200 bytes make 67 groups of four characters, 268 in all. At 76 per line that is three full
    // lines and one of 40, so there are three CRLF pairs and none at the end.
    EXPECT_EQ(wrapped.size(), 268u + 3 * 2);
}

TEST(MailText, DateReplyCompletenessAndSubject) {
    // 2030-01-07 09:05:03 UTC
    EXPECT_EQ(FormatMailDate(1894007103000LL), "Mon, 07 Jan 2030 09:05:03 +0000");
    // A reply is complete when its last line ends in CRLF and starts with three digits not
    // followed by a hyphen. A bare 250 therefore counts, while 220 hello lacks its line end and 25
    // lacks a digit.
    struct Case {
        const char* reply;
        bool complete;
    } cases[] = {
        {"250-first\r\n250 last\r\n", true},
        {"250\r\n", true},
        {"250-x\r\n", false},
        {"250-first\r\n", false},
        {"220 hello", false},
        {"250-a\r\n250-b\r\n250 c\r\n", true},
        {"25\r\n", false},
        {"250 ok\r\n", true},
    };
    for (const Case& c : cases) EXPECT_EQ(SmtpMail::IsReplyComplete(c.reply), c.complete) << c.reply;
    EXPECT_EQ(SmtpMail::EncodeSubject(L"abc"), "=?UTF-8?B?YWJj?=");
}

TEST(MailText, FormEncodingAndTheAuthorisationAddress) {
    orvn_test::ProvisionKey();
    EXPECT_EQ(ToUtf8(UrlEncodeFormValue(L"a b/c")), "a+b%2Fc");
    EXPECT_EQ(ToUtf8(UrlEncodeFormValue(L"é_.-~")), "%C3%A9_.-%7E");
    WebRequest r;
    // Added out of order and with code given twice: the text comes out sorted by name, and the
    // later value replaces the earlier.
    r.AddFormField(L"redirect_uri", GmailApi::kRedirect);
    r.AddFormField(L"code", L"x y");
    r.AddFormField(L"client_id", L"id");
    r.AddFormField(L"code", L"4/ab");
    EXPECT_EQ(r.BuildFormText(), "client_id=id&code=4%2Fab&redirect_uri=urn%3Aietf%3Awg%3Aoauth%3A2.0%3Aoob");
    r.AddHeader(L"Content-Type", L"a");
    r.AddHeader(L"Authorization", L"b");
    // Headers are sorted too, with CRLF between them but none after the last.
    EXPECT_EQ(ToUtf8(r.BuildHeaderText()), "Authorization: b\r\nContent-Type: a");

    theApp.SetSettingString(L"GmailApiAuthBase", L"https://auth.test");
    // The API address supplies the scope, not the host. The scope is escaped, while the redirect
    // keeps its colons, unlike in the form text above.
    theApp.SetSettingString(L"GmailApiBase", L"https://api.test");
    theApp.SetSettingString(L"GmailApiClientId", L"123-abc.ids.test");
    EXPECT_EQ(ToUtf8(GmailApi::GetAuthorizationUrl()),
              "https://auth.test/o/oauth2/auth?client_id=123-abc.ids.test&response_type=code"
              "&redirect_uri=urn:ietf:wg:oauth:2.0:oob&scope=https%3A%2F%2Fapi.test%2Fauth%2Fgmail.send");
}

TEST(MailText, BackOffAndResultText) {
    // n is the attempt and r the random number, from 0 to 32767. The pause is n seconds plus r
    // scaled to one second and rounded down: 16383 * 1000 / 32767 gives 499, so 1499.
    struct Case {
        int n, r;
        uint32_t ms;
    } cases[] = {{1, 0, 1000}, {1, 32767, 2000}, {1, 16383, 1499}, {2, 0, 2000}, {2, 32767, 3000}};
    for (const Case& c : cases) EXPECT_EQ(GmailApi::BackOffMs(c.n, c.r), c.ms);
    EXPECT_EQ(ToUtf8(FormatWebResult({200, ""})), "成功しました。");
    EXPECT_EQ(ToUtf8(FormatWebResult({0, ""})), "失敗しました。 : 0");
    EXPECT_EQ(ToUtf8(FormatWebResult({401, ""})), "失敗しました。 : 401");
}

// Found by fuzzing: an answer nested deeper than the JSON reader allows made it throw, and the
// exception would have ended the program on a broken server's answer.
TEST(MailText, TokenAnswersOfAnyShapeGiveTokensOrNone) {
    // A token counts only as a string member of an object, so the number 7 gives none. The 1011
    // open brackets exceed the reader's nesting limit.
    struct Case {
        std::string text;
        bool access, refresh;
    } cases[] = {
        {R"({"access_token":"a1","refresh_token":"r1"})", true, true},
        {R"({"access_token":"a2"})", true, false},
        {R"({"access_token":7})", false, false},
        {"[1,2]", false, false},
        {"not json", false, false},
        {std::string(1011, '['), false, false},
    };
    for (const Case& c : cases) {
        TokenAnswer a;
        EXPECT_NO_THROW(a = ParseTokenAnswer(c.text)) << c.text.substr(0, 40);
        EXPECT_EQ(a.bAccess, c.access) << c.text.substr(0, 40);
        EXPECT_EQ(a.bRefresh, c.refresh) << c.text.substr(0, 40);
    }
}

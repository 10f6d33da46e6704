// The web mail API client against a loopback HTTPS stand-in: code exchange, refresh, send with its
// retries, and the pauses between attempts on the test clock.
#include <gtest/gtest.h>

#include "MailTestSupport.h"
#include "mail/Gmail.h"
#include "mail/GmailApi.h"
#include "mail/MailText.h"
#include "platform/sys/CodePage.h"
#include "platform/sys/VirtualClock.h"

using namespace mailtest;

namespace {
// Runs GmailApi and Gmail over real HTTPS against a child process and judges them by three things:
// the result returned, the tokens stored, and the requests and pauses recorded. SetUp installs the
// trust, the recording clock and the client's credentials; a test then scripts answers by path,
// calls Serve, makes its call and reads the log through Requests. Serve has to come before the
// call, because it writes the address the client connects to. Tokens live in settings shared by
// the whole process, so tests whose outcome depends on them store their own first.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new MailSandbox);

// The virtual clock, with every sleep written down.
class RecordingClock final : public CClock {
public:
    uint64_t GetTickCount64() override { return m_clock.GetTickCount64(); }
    int64_t GetSystemTimeMs() override { return m_clock.GetSystemTimeMs(); }
    void Sleep(uint32_t ms) override {
        // Written down before it is passed on, so the list holds the pauses in the order they were
        // asked for. Waits through WaitUntil are forwarded without a record and don't count as
        // sleeps.
        m_sleeps.push_back(ms);
        m_clock.Sleep(ms);
    }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override {
        return m_clock.WaitUntil(lock, cv, ms, ready);
    }
    std::vector<uint32_t> m_sleeps;

private:
    CVirtualClock m_clock;
};

class GmailApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        orvn_test::ProvisionKey();
        TrustTestCa();
        // The clock is a member of the fixture, so it outlives the test body, and TearDown puts
        // the earlier one back before it is destroyed.
        m_previous = SetClock(&m_clock);
        theApp.SetSettingString(L"GmailApiClientId", L"591-client.test");
        theApp.SetProtectedString(L"s3cret_value", L"GmailApiClientSecret");
    }
    void TearDown() override { SetClock(m_previous); }

    // Starts the stand-in with `script` (path -> answers) and points the settings at it.
    void Serve(const Json::Value& script) {
        const auto dir = orvn_test::SandboxDir();
        const auto file = dir / ("script-" + std::to_string(++m_n) + ".json");
        m_log = dir / ("requests-" + std::to_string(m_n) + ".jsonl");
        // The stream is a temporary that closes at the end of the statement, so the script is
        // complete on disk before the child process reads it.
        std::ofstream(file) << script.toStyledString();
        // The new peer is up before the assignment destroys the one it replaces, whose destructor
        // closes its stdin and waits for it to end.
        m_peer = std::make_unique<Peer>(
            "web_api_mock.py", std::vector<std::string>{"--cert", (CaDir() / "server.crt").string(), "--key",
                                                        (CaDir() / "server.key").string(), "--script",
                                                        file.string(), "--log", m_log.string()});
        // The port stays 0 when the child didn't print its READY line in time.
        ASSERT_GT(m_peer->Port(), 0);
        theApp.SetSettingString(L"GmailApiBase", L"https://localhost:" + std::to_wstring(m_peer->Port()));
    }
    std::vector<Json::Value> Requests() const {
        std::vector<Json::Value> out;
        std::ifstream in(m_log);
        Json::CharReaderBuilder b;
        for (std::string line; std::getline(in, line);) {
            Json::Value v;
            std::string err;
            std::istringstream s(line);
            // A line that isn't whole JSON is left out, so the counts in the tests are of complete
            // records.
            if (Json::parseFromStream(b, s, &v, &err)) out.push_back(v);
        }
        return out;
    }
    // Builds the answers for one path in the order they are given. Requests beyond the end of the
    // list get the last answer again, so a single entry can describe a server that keeps failing.
    static Json::Value Answers(std::initializer_list<std::pair<int, const char*>> list) {
        Json::Value a(Json::arrayValue);
        for (auto [status, body] : list) {
            Json::Value e;
            e["status"] = status;
            e["body"] = body;
            a.append(e);
        }
        return a;
    }

    RecordingClock m_clock;
    CClock* m_previous = nullptr;
    std::unique_ptr<Peer> m_peer;
    std::filesystem::path m_log;
    int m_n = 0;
};

using Tokens = std::pair<std::wstring, std::wstring>;
constexpr const char* kToken = "/oauth2/v4/token";
constexpr const char* kSend = "/gmail/v1/users/me/messages/send";
}  // namespace

TEST_F(GmailApiTest, CodeExchangeStoresBothTokens) {
    Json::Value script;
    // The 500 forces a second attempt, which shows that the exchange retries and that the repeated
    // request still carries the full form.
    script[kToken] = Answers({{500, ""}, {200, R"({"access_token":"AT1","refresh_token":"RT1"})"}});
    Serve(script);
    const WebResult r = GmailApi::ExchangeCode(L"4/code x");
    EXPECT_EQ(r.nStatus, 200);
    EXPECT_EQ(GmailApi::LoadTokens(), Tokens(L"AT1", L"RT1"));
    const auto req = Requests();
    ASSERT_EQ(req.size(), 2u);
    EXPECT_EQ(
        req[1]["body"].asString(),
        "client_id=591-client.test&client_secret=s3cret_value&code=4%2Fcode+x&grant_type=authorization_code"
        "&redirect_uri=urn%3Aietf%3Awg%3Aoauth%3A2.0%3Aoob");
    EXPECT_EQ(req[1]["headers"]["Content-Type"].asString(), "application/x-www-form-urlencoded");
    // Two attempts have one pause between them and none after the success. The pause has a random
    // part, so a range is checked: 1000 ms plus up to 1000.
    ASSERT_EQ(m_clock.m_sleeps.size(), 1u);
    EXPECT_GE(m_clock.m_sleeps[0], 1000u);
    EXPECT_LE(m_clock.m_sleeps[0], 2000u);
}

TEST_F(GmailApiTest, AnExchangeThatStoredNoTokensIsAFailure) {
    // Empties the pair, so that the last check can't be met or spoiled by tokens from another
    // test.
    GmailApi::StoreTokens(L"", L"");
    Json::Value script;
    // The HTTP status is a success, but there is no refresh token. The exchange counts this as a
    // failed attempt, tries three times, and doesn't keep AT1 either: both tokens are stored or
    // none.
    script[kToken] = Answers({{200, R"({"access_token":"AT1"})"}});
    Serve(script);
    const WebResult r = GmailApi::ExchangeCode(L"c");
    EXPECT_NE(ToUtf8(FormatWebResult(r)), "成功しました。");
    EXPECT_EQ(Requests().size(), 3u);
    EXPECT_EQ(GmailApi::LoadTokens().first, L"");
}

TEST_F(GmailApiTest, SendRefreshesOnceOn401AndSendsTheMessage) {
    GmailApi::StoreTokens(L"OLD", L"RT1");
    Json::Value script;
    script[kSend] = Answers({{401, ""}, {200, R"({"id":"m1"})"}});
    // Unlike the code exchange, a refresh may come without a new refresh token; RT1 is then kept
    // beside NEW.
    script[kToken] = Answers({{200, R"({"access_token":"NEW"})"}});
    Serve(script);
    Gmail mail;
    mail.SetTo(L"operator@example.test");
    mail.SetSubject(L"印刷が終了しました。");
    mail.SetBody(L"R-88x S1\nアイドルです。\n");
    EXPECT_TRUE(mail.SendMail());
    EXPECT_EQ(GmailApi::LoadTokens(), Tokens(L"NEW", L"RT1"));
    const auto req = Requests();
    // The order is send, refresh, send: the 401 leads to one token request, and the message is
    // repeated with the new token.
    ASSERT_EQ(req.size(), 3u);
    EXPECT_EQ(req[0]["headers"]["Authorization"].asString(), "Bearer OLD");
    EXPECT_EQ(req[1]["path"].asString(), kToken);
    EXPECT_EQ(
        req[1]["body"].asString(),
        "client_id=591-client.test&client_secret=s3cret_value&grant_type=refresh_token&refresh_token=RT1");
    EXPECT_EQ(req[2]["headers"]["Authorization"].asString(), "Bearer NEW");
    EXPECT_EQ(req[2]["headers"]["Content-Type"].asString(), "application/json; charset=UTF-8");
    // Built with the client's own BuildMessage, so this pins the encoding and the JSON around the
    // message, not the wording of the message itself.
    const std::string expected = Base64UrlEncode(GmailApi::BuildMessage(
        L"operator@example.test", L"印刷が終了しました。", L"R-88x S1\nアイドルです。\n"));
    EXPECT_EQ(req[2]["body"].asString(), "{\"raw\":\"" + expected + "\"}\n");
}

TEST_F(GmailApiTest, ThreeServerErrorsFailWithGrowingPauses) {
    GmailApi::StoreTokens(L"AT", L"RT");
    Json::Value script;
    script[kSend] = Answers({{500, ""}});
    Serve(script);
    const WebResult r = GmailApi::SendMessage(L"operator@example.test", L"s", L"b");
    EXPECT_EQ(r.nStatus, 500);
    EXPECT_EQ(Requests().size(), 3u);
    // Three attempts have two pauses, with none after the last. The lower bound grows by 1000 ms
    // per attempt while the random part stays within 1000, so the ranges are 1000 to 2000 and 2000
    // to 3000.
    ASSERT_EQ(m_clock.m_sleeps.size(), 2u);
    EXPECT_GE(m_clock.m_sleeps[0], 1000u);
    EXPECT_LE(m_clock.m_sleeps[0], 2000u);
    EXPECT_GE(m_clock.m_sleeps[1], 2000u);
    EXPECT_LE(m_clock.m_sleeps[1], 3000u);
}

TEST_F(GmailApiTest, NoRecipientOrNoTokensSendsNoRequest) {
    Json::Value script;
    script[kSend] = Answers({{200, ""}});
    Serve(script);
    GmailApi::StoreTokens(L"AT", L"RT");
    EXPECT_EQ(GmailApi::SendMessage(L"", L"s", L"b").nStatus, 0);
    // A missing recipient ends the call before the first attempt, hence no pause at all.
    EXPECT_TRUE(m_clock.m_sleeps.empty());
    GmailApi::StoreTokens(L"", L"");
    EXPECT_EQ(GmailApi::SendMessage(L"a@example.test", L"s", L"b").nStatus, 0);
    // The list runs over the whole test. The first call added nothing, so both pauses are from
    // this one: missing tokens are found inside the retry loop and use up all three attempts.
    EXPECT_EQ(m_clock.m_sleeps.size(), 2u);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(GmailApiTest, AnUntrustedServerIsNotTalkedTo) {
    theApp.SetSettingString(L"NotifyMailCaFile", L"");
    GmailApi::StoreTokens(L"AT", L"RT");
    Json::Value script;
    script[kSend] = Answers({{200, ""}});
    Serve(script);
    EXPECT_EQ(GmailApi::SendMessage(L"a@example.test", L"s", L"b").nStatus, 0);
    // The connection fails before a request is sent, so the bearer token doesn't leave the client.
    EXPECT_TRUE(Requests().empty());
}

TEST_F(GmailApiTest, AnEndlessAnswerFailsTheRequestAtItsBound) {
    for (const char* what : {"body", "headers"}) {
        SCOPED_TRACE(what);
        GmailApi::StoreTokens(L"AT1", L"RT1");
        Json::Value endless;
        endless["endless"] = what;
        Json::Value script;
        // Appending to the empty value turns it into an array, the same shape that Answers builds.
        script[kSend].append(endless);
        Serve(script);
        // Each of the three attempts stops at the answer's bound: an answer that never ends would
        // otherwise hold the request (and its memory) for ever.
        const WebResult r = GmailApi::SendMessage(L"operator@example.test", L"s", L"b");
        // What had arrived by then is dropped: the caller sees status 0 and no text, as if there
        // had been no answer.
        EXPECT_EQ(r.nStatus, 0);
        EXPECT_TRUE(r.strText.empty());
        EXPECT_EQ(Requests().size(), 3u);
    }
}

TEST_F(GmailApiTest, ATokenWithControlCharactersIsNeitherStoredNorSent) {
    GmailApi::StoreTokens(L"", L"RT1");
    Json::Value script;
    // The doubled backslashes reach the JSON as escapes and become a real CR and LF when parsed.
    // In an Authorization header they would end the line and start a second Host header.
    script[kToken] = Answers({{200, "{\"access_token\":\"AT1\\r\\nHost: evil.test\"}"}});
    script[kSend] = Answers({{401, ""}});
    Serve(script);
    EXPECT_FALSE(GmailApi::RefreshAccessToken());
    EXPECT_EQ(GmailApi::LoadTokens().first, L"");
    // One stored before (by an older program) is not sent either.
    GmailApi::StoreTokens(L"AT1\r\nHost: evil.test", L"");
    GmailApi::SendMessage(L"operator@example.test", L"s", L"b");
    // Token requests may be in the log, so the check is on the path and not on an empty log.
    for (const Json::Value& req : Requests()) EXPECT_NE(req["path"].asString(), kSend);
}

// The SMTP client and its TLS channel against real peers on loopback: aiosmtpd in its three modes,
// scripted servers for the failures, and certificates the channel must refuse. The settings dialog's
// test mail turns each failure into its message.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>

#include "MailTestSupport.h"
#include "mail/DlgMailSetting.h"
#include "mail/MailAbort.h"
#include "mail/SendNotifyMail.h"
#include "mail/SmtpMail.h"
#include "platform/sys/CodePage.h"
#include "platform/sys/ProgramEnd.h"
#include "platform/sys/VirtualClock.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "res/mail_ids.h"

using namespace mailtest;

namespace {
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new MailSandbox);

// A body long enough that its base64 must be wrapped, with Japanese text and several lines.
const std::wstring kBody =
    L"R-88x SN0001\n印刷が終了しました。\n[Status]\nアイドルです。\n[Ink]\n"
    L"Y:100%\nM:80%\nC:Low\n[Media]\nROLL1234 1626mm x 45m\n";

class SmtpMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        orvn_test::ProvisionKey();
        TrustTestCa();
    }
};

std::unique_ptr<SmtpMail> MakeMail(const std::string& host, int port, int security,
                                   const std::string& user = {}, const std::string& pw = {}) {
    auto mail = MakeOwnSmtpMail(FromUtf8(host), port, user.empty() ? 0 : 1, FromUtf8(user), FromUtf8(pw),
                                security, L"orvant@example.test");
    mail->SetTo(L"operator@example.test");
    mail->SetSubject(L"印刷が終了しました。");
    mail->SetBody(kBody);
    return mail;
}
}  // namespace

TEST_F(SmtpMailTest, EveryModeDeliversTheDecodedSubjectAndBody) {
    struct Case {
        const char* mode;
        int security;
        bool tls;
    } cases[] = {{"plain", 0, false}, {"tls", 1, true}, {"starttls", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SmtpServer server(c.mode, "user1", "pa ss");
        ASSERT_GT(server.Port(), 0);
        auto mail = MakeMail("localhost", server.Port(), c.security, "user1", "pa ss");
        ASSERT_TRUE(mail->SendMail());
        EXPECT_EQ(mail->m_nLastError, 0);
        const Json::Value got = server.Mail();
        EXPECT_EQ(got["from"].asString(), "orvant@example.test");
        EXPECT_EQ(got["to"][0].asString(), "operator@example.test");
        EXPECT_EQ(got["subject"].asString(), "印刷が終了しました。");
        EXPECT_EQ(got["body"].asString(), ToUtf8(kBody));
        EXPECT_EQ(got["tls"].asBool(), c.tls);
        EXPECT_TRUE(got["login"].asBool());
        // Every line of the message stays within the MIME limit.
        std::istringstream raw(got["raw"].asString());
        for (std::string line; std::getline(raw, line);) EXPECT_LE(line.size(), 77u) << line;
    }
}

TEST_F(SmtpMailTest, ABodyLargerThanOneTlsRecordArrivesWhole) {
    SmtpServer server("tls");
    auto mail = MakeMail("localhost", server.Port(), 1);
    std::wstring body;
    for (int i = 0; i < 900; ++i) body += L"行" + std::to_wstring(i) + L" [Ink] Y:100% M:80%\n";
    mail->SetBody(body);
    ASSERT_TRUE(mail->SendMail());
    EXPECT_EQ(server.Mail()["body"].asString(), ToUtf8(body));
}

TEST_F(SmtpMailTest, CertificatesThatDoNotProveTheServerAreRefused) {
    struct Case {
        const char* name;
        const char* cert;
        const char* host;
    } cases[] = {{"wrong host name", "server", "127.0.0.1"},
                 {"expired", "expired", "localhost"},
                 {"untrusted", "untrusted", "localhost"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int security : {1, 2}) {
            SmtpServer server(security == 1 ? "tls" : "starttls", {}, {}, c.cert);
            auto mail = MakeMail(c.host, server.Port(), security);
            EXPECT_FALSE(mail->SendMail());
            EXPECT_EQ(mail->m_nLastError, 1);
            EXPECT_EQ(server.Count(), 0);
        }
    }
}

TEST_F(SmtpMailTest, ALineBreakInAnAddressOrUserIsRefusedBeforeConnecting) {
    SmtpServer server("plain");
    auto injected = MakeMail("localhost", server.Port(), 0);
    injected->SetTo(L"a@example.test>\r\nRCPT TO:<b@example.test");
    EXPECT_FALSE(injected->SendMail());
    EXPECT_EQ(injected->m_nLastError, 3);
    auto user = MakeMail("localhost", server.Port(), 0, "u\nAUTH", "p");
    EXPECT_FALSE(user->SendMail());
    EXPECT_EQ(server.Count(), 0);
}

TEST_F(SmtpMailTest, ATlsRecordLongerThanOneReadIsDeliveredOverSeveralReads) {
    // The greeting of this server is one record of about 5000 bytes: a multi-line 220 reply.
    Peer peer("smtp_peer.py",
              {"script", "--scenario", "biggreeting", "--cert", (CaDir() / "server.crt").string(), "--key",
               (CaDir() / "server.key").string()});
    TlsClient tls;
    tls.m_strExtraCaFile = (CaDir() / "ca.crt").string();
    ASSERT_TRUE(tls.Create());
    ASSERT_TRUE(tls.Connect(L"localhost", peer.Port()));
    ASSERT_TRUE(tls.StartTls());
    std::string all;
    char buf[2048];
    while (!SmtpMail::IsReplyComplete(all)) {
        const int n = tls.Receive(buf);
        ASSERT_GT(n, 0);
        ASSERT_LE(n, 2047);
        all.append(buf, static_cast<size_t>(n));
    }
    EXPECT_GT(all.size(), 4000u);
    EXPECT_EQ(all.substr(all.size() - 8), "220 ok\r\n");
}

TEST_F(SmtpMailTest, AServerAskingForAClientCertificateFailsTheHandshake) {
    Peer peer("smtp_peer.py",
              {"script", "--scenario", "clientcert", "--cert", (CaDir() / "server.crt").string(), "--key",
               (CaDir() / "server.key").string(), "--ca", (CaDir() / "ca.crt").string()});
    auto mail = MakeMail("localhost", peer.Port(), 1);
    EXPECT_FALSE(mail->SendMail());
    EXPECT_EQ(mail->m_nLastError, 1);
}

TEST_F(SmtpMailTest, NotificationsGoThroughTheConfiguredTransportOneAfterAnother) {
    SmtpServer server("starttls", "notify", "secret");
    theApp.SetSettingString(L"NotifyMailAddress", L"operator@example.test");
    theApp.SetSettingInt(L"NotifyMailUseGmail", 3);  // no such transport: the own server
    theApp.SetSettingString(L"NotifyMailSmtpServer", L"localhost");
    theApp.SetSettingInt(L"NotifyMailSmtpPort", server.Port());
    theApp.SetSettingInt(L"NotifyMailSmtpAuth", 1);
    theApp.SetSettingString(L"NotifyMailUserId", L"notify");
    theApp.SetProtectedString(L"secret", L"NotifyMailPass");
    theApp.SetSettingInt(L"NotifyMailSSL", 2);
    theApp.SetSettingString(L"NotifyMailFrom", L"orvant@example.test");
    ASSERT_TRUE(SendNotifyMail(L"first", L"one"));
    ASSERT_TRUE(SendNotifyMail(L"second", L"two"));
    const Json::Value a = server.Mail(1), b = server.Mail(2);
    std::set<std::string> subjects = {a["subject"].asString(), b["subject"].asString()};
    EXPECT_EQ(subjects, (std::set<std::string>{"first", "second"}));
    EXPECT_TRUE(a["tls"].asBool() && a["login"].asBool());
    // Both workers are done with the lock.
    EXPECT_TRUE(WaitFor([] {
        if (!theApp.m_MailLock.Lock(0, 0)) return false;
        theApp.m_MailLock.Unlock();
        return true;
    }));
}

TEST_F(SmtpMailTest, TheProviderTransportAlwaysLogsInOverStartTls) {
    SmtpServer server("starttls", "id@provider.test", "app pass");
    theApp.SetSettingString(L"NotifyMailAddress", L"operator@example.test");
    theApp.SetSettingInt(L"NotifyMailUseGmail", 1);
    // Where the provider's submission server is belongs to the installation's settings.
    theApp.SetSettingString(L"NotifyMailGmailSmtpServer", L"localhost");
    theApp.SetSettingInt(L"NotifyMailGmailSmtpPort", server.Port());
    theApp.SetSettingString(L"NotifyMailGmailId", L"id@provider.test");
    theApp.SetProtectedString(L"app pass", L"NotifyMailGmailPass");
    theApp.SetSettingString(L"NotifyMailGmailFrom", L"id@provider.test");
    theApp.SetSettingInt(L"NotifyMailSSL", 0);  // not read for this transport
    ASSERT_TRUE(SendNotifyMail(L"s", L"b"));
    const Json::Value got = server.Mail();
    EXPECT_EQ(got["from"].asString(), "id@provider.test");
    EXPECT_TRUE(got["tls"].asBool());
    EXPECT_TRUE(got["login"].asBool());
}

TEST_F(SmtpMailTest, AWorkerThatCannotGetTheLockGivesUpAfterItsWait) {
    CVirtualClock clock;
    CClock* previous = SetClock(&clock);
    ASSERT_TRUE(theApp.m_MailLock.Lock(0, 0));
    struct Never : MyThreadTask {
        bool Run() override { return true; }
    };
    EXPECT_EQ(DoTask(std::make_unique<Never>()), 3);
    EXPECT_GE(clock.GetTickCount64(), kMailLockWaitMs);
    theApp.m_MailLock.Unlock();
    EXPECT_EQ(DoTask(std::make_unique<Never>()), 0);
    SetClock(previous);
}

// A mail stuck on a server that trickles holds the lock to its deadline; the next mail (an error
// raised meanwhile) waits for it, however short its own wait, and is sent after it: one mail at a
// time, none lost. The bounds are small here: a wait of 1 s behind a deadline of 3 s.
TEST_F(SmtpMailTest, AMailStuckOnASlowServerDelaysTheNextButDoesNotLoseIt) {
    Peer slow("smtp_peer.py", {"script", "--scenario", "trickle"});
    ASSERT_GT(slow.Port(), 0);
    SmtpServer server("plain");
    SetMailWorkerBounds({1000, 3000});
    theApp.SetSettingString(L"NotifyMailAddress", L"operator@example.test");
    theApp.SetSettingInt(L"NotifyMailUseGmail", 0);
    theApp.SetSettingString(L"NotifyMailSmtpServer", L"localhost");
    theApp.SetSettingInt(L"NotifyMailSmtpAuth", 0);
    theApp.SetSettingInt(L"NotifyMailSSL", 0);
    theApp.SetSettingString(L"NotifyMailFrom", L"orvant@example.test");
    theApp.SetSettingInt(L"NotifyMailSmtpPort", slow.Port());
    ASSERT_TRUE(SendNotifyMail(L"print end", L"stuck"));
    ASSERT_TRUE(WaitFor([] { return theApp.m_MailLock.HeldUntil() >= 0; }));
    theApp.SetSettingInt(L"NotifyMailSmtpPort", server.Port());
    ASSERT_TRUE(SendNotifyMail(L"error", L"raised meanwhile"));
    const Json::Value got = server.Mail(1, 60000);
    EXPECT_EQ(got["subject"].asString(), "error");
    EXPECT_TRUE(WaitForMailWorkers(60000));
    EXPECT_EQ(server.Count(), 1);
    SetMailWorkerBounds({});
}

// ---- hostile servers ----

// Runs `send` on a thread of its own; false when it has not returned within `ms` (it then runs on
// detached: the test has failed anyway).
bool ReturnsWithin(std::function<void()> send, int ms) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> f = done->get_future();
    std::thread([send = std::move(send), done] {
        send();
        done->set_value();
    }).detach();
    return f.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
}

TEST_F(SmtpMailTest, AnEndlessGreetingFailsTheMailWithinItsBound) {
    for (const char* scenario : {"endlessline", "endlessreply"}) {
        SCOPED_TRACE(scenario);
        Peer peer("smtp_peer.py", {"script", "--scenario", scenario});
        ASSERT_GT(peer.Port(), 0);
        auto mail = MakeMail("localhost", peer.Port(), 0);
        bool sent = true;
        ASSERT_TRUE(ReturnsWithin([&] { sent = mail->SendMail(); }, 60000));
        EXPECT_FALSE(sent);
        // A broken transport: the greeting never came whole. Without the bound the read would hold
        // the endless line until memory ran out, and the send would never return.
        EXPECT_EQ(mail->m_nLastError, 1);
    }
}

TEST_F(SmtpMailTest, AServerThatTricklesEndsAtTheMailsDeadlineOrAtTheProgramsEnd) {
    Peer peer("smtp_peer.py", {"script", "--scenario", "trickle"});
    ASSERT_GT(peer.Port(), 0);
    auto mail = MakeMail("localhost", peer.Port(), 0);
    // One byte every half second: no single read waits long, only the mail's one deadline ends it.
    bool sent = true;
    ASSERT_TRUE(ReturnsWithin(
        [&] {
            CNetAbort abort;
            CMailAbortScope scope(abort, 1500);
            sent = mail->SendMail();
        },
        30000));
    EXPECT_FALSE(sent);
    EXPECT_EQ(kMailDeadlineMs, 120000);
}

TEST_F(SmtpMailTest, ACancelEndsAStalledMailAtOnce) {
    Peer peer("smtp_peer.py", {"script", "--scenario", "trickle"});
    ASSERT_GT(peer.Port(), 0);
    auto mail = MakeMail("localhost", peer.Port(), 0);
    CNetAbort abort;
    std::atomic<bool> running{false};
    bool sent = true;
    std::thread t([&] {
        CMailAbortScope scope(abort);
        running = true;
        sent = mail->SendMail();
    });
    ASSERT_TRUE(WaitFor([&] { return running.load(); }));
    abort.Cancel();
    const bool ended = ReturnsWithin([&] { t.join(); }, 10000);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(sent);
}

// ---- the settings dialog's test mail ----

class MailTestButton : public SmtpMailTest {
protected:
    void SetUp() override {
        SmtpMailTest::SetUp();
        UiEnsureApplication();
    }
    // Opens the dialog on the own-server transport against `port`, presses the test button and
    // returns the message box text.
    std::string TestMail(int port, int ssl, const std::string& user = {}) {
        CDlgMailSetting dlg;
        EXPECT_TRUE(dlg.Create());
        dlg.SetDlgItemText(IDC_MAIL_SMTP_SERVER, "localhost");
        dlg.SetDlgItemText(IDC_MAIL_SMTP_PORT, std::to_string(port));
        dlg.SetDlgItemText(IDC_MAIL_ADDRESS, "operator@example.test");
        dlg.SetDlgItemText(IDC_MAIL_FROM, "orvant@example.test");
        CComboBox* combo = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_MAIL_SSL));
        combo->SetCurSel(ssl);
        if (!user.empty()) {
            dlg.CheckDlgButton(IDC_MAIL_SMTP_AUTH, BST_CHECKED);
            dlg.SetDlgItemText(IDC_MAIL_USER_ID, user);
            dlg.SetDlgItemText(IDC_MAIL_PASS, "wrong");
        }
        CScriptedMessageBoxes boxes;
        uitest::Click(dlg.GetDlgItemHwnd(IDC_MAIL_TEST));
        EXPECT_TRUE(WaitFor([&] {
            UiPumpEvents();
            return !boxes.Shown().empty();
        }));
        dlg.DestroyWindow();
        return boxes.Shown().empty() ? std::string() : boxes.Shown().front().text;
    }
};

// The boxes the test send shows, as the program words them.
const std::string kNoConnection =
    "SMTPサーバーに接続できないため、テストメールを送信できませんでした。 "
    "\n設定が間違っている可能性があります。"
    "サービス提供者がSMTPサーバーの情報を提供しています。サービス提供者に確認してください。";
const std::string kLoginRefused =
    "設定されたユーザーID／パスワードが受け付けられなかったため、テストメールを送信できませんでした。 \n"
    "ID／パスワードに誤りが無いかご確認の上、再度、実行してください。 \n"
    "それでも送信に失敗する場合は、設定が間違っている可能性があります。サービス提供者がSMTPサーバーの情報を提"
    "供して"
    "います。サービス提供者に確認してください。";
const std::string kSucceeded = "成功しました。";

TEST_F(MailTestButton, EachFailureStageGivesItsMessage) {
    const std::string noAnswer =
        "localhostのサーバーから応答が返ってこないため、URLを取得できませんでした。 \n"
        "・サーバーが一時的に利用できなくなっている可能性があります。しばらくしてから再度実行してください。 "
        "\n"
        "・コンピューターのネットワーク接続を確認してください。 \n"
        "・ご利用のネットワークがファイヤーウォールなどで localhost "
        "へのアクセスを制限している場合、本機能は使用できないことがあります。";
    struct Case {
        const char* scenario;
        int ssl;
        const char* user;
        std::string expected;
    } cases[] = {
        {"greeting554", 0, "", kNoConnection}, {"nostarttls", 2, "", kNoConnection},
        {"loginonly", 0, "u", kLoginRefused},  {"rcpt550", 0, "", kLoginRefused},
        {"closemid", 0, "", noAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        Peer peer("smtp_peer.py", {"script", "--scenario", c.scenario});
        ASSERT_GT(peer.Port(), 0);
        EXPECT_EQ(TestMail(peer.Port(), c.ssl, c.user), c.expected);
    }
}

TEST_F(MailTestButton, SuccessWrongPasswordNoServerAndTlsAgainstStartTls) {
    SmtpServer server("starttls", "user1", "right");
    EXPECT_EQ(TestMail(server.Port(), 2), kLoginRefused);  // login required
    EXPECT_EQ(TestMail(server.Port(), 2, "user1"), kLoginRefused);
    EXPECT_EQ(server.Mail(1, 0), Json::Value());
    // Implicit TLS against a server that waits for STARTTLS: the handshake fails.
    EXPECT_NE(TestMail(server.Port(), 1).find("localhost"), std::string::npos);
    int closedPort = 0;
    {
        Peer gone("smtp_peer.py", {"script", "--scenario", "greeting554"});
        closedPort = gone.Port();
    }
    EXPECT_EQ(TestMail(closedPort, 0), kNoConnection);
    SmtpServer open("plain");
    theApp.m_strCurDevice = L"VRQKT-4100";
    theApp.m_strCurSerial = L"XQ000021";
    EXPECT_EQ(TestMail(open.Port(), 0), kSucceeded);
    // The mail says what it is and which printer's program sent it.
    EXPECT_EQ(open.Mail()["subject"].asString(), "Orvant のテストメール");
    EXPECT_EQ(open.Mail()["body"].asString(),
              "これは Orvant のメール設定から送ったテストメールです。\nプリンター: VRQKT-4100 XQ000021\n"
              "このメールが届いていれば、通知メールも同じ設定で届きます。");
    theApp.m_strCurDevice.clear();
    theApp.m_strCurSerial.clear();
}

// The test mail's failure records in the trace log.
int TestMailFailureTraces() {
    if (theApp.m_TraceLog.GetCapacity() == 0) theApp.m_TraceLog.Init(1000);
    int n = 0;
    const TraceRecord* ring = theApp.m_TraceLog.GetRing();
    for (int i = 0; i < theApp.m_TraceLog.GetNext(); ++i) {
        std::string name;
        for (const char16_t* p = ring[i].szName; *p; ++p) name += static_cast<char>(*p);
        n += name == "CDlgMailSetting::OnBnClickedBtnMailTest";
    }
    return n;
}

TEST_F(MailTestButton, WhileItSendsTheButtonSaysSoAndCancelEndsItAtOnce) {
    theApp.m_TraceLog.Init(1000);
    theApp.m_TraceLog.Clear();
    Peer peer("smtp_peer.py", {"script", "--scenario", "trickle"});
    ASSERT_GT(peer.Port(), 0);
    CDlgMailSetting dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.SetDlgItemText(IDC_MAIL_SMTP_SERVER, "localhost");
    dlg.SetDlgItemText(IDC_MAIL_SMTP_PORT, std::to_string(peer.Port()));
    dlg.SetDlgItemText(IDC_MAIL_ADDRESS, "operator@example.test");
    std::string caption;
    bool cancelEnabled = false, okEnabled = true;
    // Pressed from inside the send, as the user would while the dialog waits for the server.
    UiPost([&] {
        caption = dlg.GetDlgItemText(IDC_MAIL_TEST);
        cancelEnabled = dlg.GetDlgItem(IDCANCEL)->IsWindowEnabled();
        okEnabled = dlg.GetDlgItem(IDOK)->IsWindowEnabled();
        uitest::Click(dlg.GetDlgItemHwnd(IDCANCEL));
    });
    CScriptedMessageBoxes boxes;
    uitest::Click(dlg.GetDlgItemHwnd(IDC_MAIL_TEST));
    EXPECT_EQ(caption, "送信中…");
    EXPECT_TRUE(cancelEnabled);
    EXPECT_FALSE(okEnabled);
    // Cancelled: no outcome box and no failure on record (the server did not fail, the user stopped
    // the test), the dialog is closed, the button as before.
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(TestMailFailureTraces(), 0);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MAIL_TEST), "テスト送信");
    dlg.DestroyWindow();
}

// SIGTERM or the main window's close while a test mail waits on a server that never finishes: the send
// stops at once and nothing more is shown, so the program can end.
TEST_F(MailTestButton, TheProgramsEndStopsATestSendAtOnce) {
    Peer peer("smtp_peer.py", {"script", "--scenario", "trickle"});
    ASSERT_GT(peer.Port(), 0);
    CDlgMailSetting dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.SetDlgItemText(IDC_MAIL_SMTP_SERVER, "localhost");
    dlg.SetDlgItemText(IDC_MAIL_SMTP_PORT, std::to_string(peer.Port()));
    dlg.SetDlgItemText(IDC_MAIL_ADDRESS, "operator@example.test");
    UiPost([] { SignalProgramEnd(); });
    CScriptedMessageBoxes boxes;
    uitest::Click(dlg.GetDlgItemHwnd(IDC_MAIL_TEST));
    EXPECT_TRUE(boxes.Shown().empty());
    dlg.DestroyWindow();
}

// The mail settings dialog offscreen: what it shows from the stored settings, its enabling rules,
// what OK stores (passwords protected), the port's range and the code exchange against the web API
// stand-in.
#include <gtest/gtest.h>

#include "MailTestSupport.h"
#include "TextFit.h"
#include "mail/DlgMailSetting.h"
#include "mail/GmailApi.h"
#include "platform/registry/RegKey.h"
#include "platform/sys/CodePage.h"
#include "platform/sys/VirtualClock.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"
#include "res/mail_ids.h"

using namespace mailtest;

namespace {
// Drives a live CDlgMailSetting by control id and compares what it shows, enables and writes with
// the settings held by theApp. A test writes its starting settings before Create, because the
// fields are checked right after it, then clicks or types, and reads the outcome from the controls
// or from theApp. Groups condenses the enabling rules into four flags. The environment registered
// here makes the test CA before the first test runs; the web API test needs it, and also starts a
// child process and swaps the global clock.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new MailSandbox);

class DlgMailSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        orvn_test::ProvisionKey();
        // The dialogs below are windows, so the UI application has to exist before a test body
        // creates one.
        UiEnsureApplication();
    }
    // On the box or button itself: a wide check box takes clicks only on its mark and text.
    static void Press(CWnd& dlg, int id) { uitest::Click(dlg.GetDlgItemHwnd(id), CPoint(6, 6)); }
    static bool Enabled(CWnd& dlg, int id) { return dlg.GetDlgItem(id)->IsWindowEnabled(); }
    static void Shot(CWnd& dlg, const std::string& name) {
#ifdef ORVANT_SCREENSHOT_DIR
        std::filesystem::create_directories(ORVANT_SCREENSHOT_DIR);
        // Pending events run first, so the fit check and the picture see the dialog after its last
        // change. Without ORVANT_SCREENSHOT_DIR neither of them is done.
        UiPumpEvents();
        testsupport::ExpectTextsFit(dlg.GetSafeHwnd(), name);
        uitest::Render(dlg.GetSafeHwnd()).SaveToPng(std::string(ORVANT_SCREENSHOT_DIR) + "/" + name + ".png");
#else
        (void)dlg, (void)name;
#endif
    }
    // The groups enabled for the state on screen: web API, provider SMTP, own server, own login.
    static std::vector<bool> Groups(CWnd& dlg) {
        // One control stands for its whole group, in the order named above. A new control in a
        // group is therefore not covered here; the first test asks for some of the others by id.
        return {Enabled(dlg, IDC_MAIL_AUTH_CODE), Enabled(dlg, IDC_MAIL_GMAIL_ID),
                Enabled(dlg, IDC_MAIL_SMTP_SERVER), Enabled(dlg, IDC_MAIL_USER_ID)};
    }
};
}  // namespace

TEST_F(DlgMailSettingTest, WithNothingStoredTheOwnServerGroupIsOn) {
    CDlgMailSetting dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MAIL_USE_OWN_SMTP), BST_CHECKED);
    // No port stored: the one of the security mode shown, and it follows the mode until one is typed.
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MAIL_SMTP_PORT), "25");
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(IDC_MAIL_SSL))->GetCurSel(), 0);
    // The own login group is off although its server group is on, because SMTP authentication is
    // not ticked yet.
    EXPECT_EQ(Groups(dlg), (std::vector<bool>{false, false, true, false}));
    for (int id : {IDC_MAIL_SMTP_PORT, IDC_MAIL_FROM, IDC_MAIL_SSL, IDC_MAIL_SMTP_AUTH})
        EXPECT_TRUE(Enabled(dlg, id)) << id;
    EXPECT_FALSE(Enabled(dlg, IDC_MAIL_PASS));
    Shot(dlg, "mail_settings_own_server");

    // Starts from mode 0 and visits 2, 1, 0, so every step is a real change of selection. The port
    // shown at the start, 25, comes back at the end.
    for (auto [sel, port] : {std::pair{2, "587"}, {1, "465"}, {0, "25"}}) {
        uitest::SelectItem(dlg.GetDlgItemHwnd(IDC_MAIL_SSL), sel);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_MAIL_SMTP_PORT), port) << sel;
    }
    // 2525 belongs to none of the three modes, so finding it after the next selection proves that
    // a typed port is kept rather than replaced by 587.
    dlg.SetDlgItemText(IDC_MAIL_SMTP_PORT, "2525");
    uitest::SelectItem(dlg.GetDlgItemHwnd(IDC_MAIL_SSL), 2);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MAIL_SMTP_PORT), "2525");
    uitest::SelectItem(dlg.GetDlgItemHwnd(IDC_MAIL_SSL), 0);
    // Without its host and client id there is no address to show: the box says what to set.
    EXPECT_EQ(
        dlg.GetDlgItemText(IDC_MAIL_AUTH_URL),
        "認可のアドレスを作るための設定がありません。設定 GmailApiAuthBase、GmailApiBase、GmailApiClientId "
        "を入れてください（例: orvant-regtool set Setting GmailApiClientId string <ID>）。");
    Press(dlg, IDC_MAIL_SMTP_AUTH);
    EXPECT_EQ(Groups(dlg), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(Enabled(dlg, IDC_MAIL_PASS));
    // The authentication tick from the step before is still set, yet the login group goes off: it
    // needs both the own server choice and the tick.
    Press(dlg, IDC_MAIL_USE_PROVIDER_SMTP);
    EXPECT_EQ(Groups(dlg), (std::vector<bool>{false, true, false, false}));
    Press(dlg, IDC_MAIL_USE_API);
    EXPECT_EQ(Groups(dlg), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(Enabled(dlg, IDC_MAIL_AUTH_DONE));
    Shot(dlg, "mail_settings_web_api");
    dlg.DestroyWindow();
}

TEST_F(DlgMailSettingTest, OkStoresAllTwelveSettingsWithThePasswordsProtected) {
    // The mode is stored as a number: 0 is the own server, 1 the provider's SMTP, 2 the web API.
    // Starting from 1 lets the refused OK below be told from a stored one, which would leave 0.
    theApp.SetSettingInt(L"NotifyMailUseGmail", 1);
    theApp.SetSettingString(L"NotifyMailGmailId", L"old-id");
    theApp.SetProtectedString(L"old pass", L"NotifyMailGmailPass");
    CDlgMailSetting dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MAIL_GMAIL_ID), "old-id");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MAIL_GMAIL_PASS), "old pass");
    // Changes the choice on screen; the stored mode stays 1 until an OK is accepted.
    Press(dlg, IDC_MAIL_USE_OWN_SMTP);
    dlg.SetDlgItemText(IDC_MAIL_ADDRESS, "operator@example.test");
    dlg.SetDlgItemText(IDC_MAIL_SMTP_SERVER, "smtp.example.test");
    // One more than 65535, the highest port a 16-bit number can hold.
    dlg.SetDlgItemText(IDC_MAIL_SMTP_PORT, "65536");
    {
        // Has to exist before the click, since it takes the message box that OK raises. The block
        // ends its life before the second, accepted OK.
        CScriptedMessageBoxes boxes;
        uitest::Click(dlg.GetDlgItemHwnd(IDOK));
        ASSERT_EQ(boxes.Shown().size(), 1u) << "the port is out of range";
    }
    EXPECT_EQ(theApp.GetSettingInt(L"NotifyMailUseGmail"), 1) << "nothing stored";
    // The refused OK left the dialog open with its fields, so the test corrects the port and goes
    // on in the same window.
    dlg.SetDlgItemText(IDC_MAIL_SMTP_PORT, "587");
    Press(dlg, IDC_MAIL_SMTP_AUTH);
    dlg.SetDlgItemText(IDC_MAIL_USER_ID, "user1");
    dlg.SetDlgItemText(IDC_MAIL_PASS, "pa ss");
    // 587 is also the port that mode 2 brings, so the port expected below holds whether or not
    // this selection touches the field.
    static_cast<CComboBox*>(dlg.GetDlgItem(IDC_MAIL_SSL))->SetCurSel(2);
    dlg.SetDlgItemText(IDC_MAIL_FROM, "printer@example.test");
    uitest::Click(dlg.GetDlgItemHwnd(IDOK));
    EXPECT_EQ(theApp.GetSettingInt(L"NotifyMailUseGmail"), 0);
    EXPECT_EQ(theApp.GetSettingString(L"NotifyMailAddress"), L"operator@example.test");
    EXPECT_EQ(theApp.GetSettingString(L"NotifyMailSmtpServer"), L"smtp.example.test");
    EXPECT_EQ(theApp.GetSettingInt(L"NotifyMailSmtpPort"), 587);
    EXPECT_EQ(theApp.GetSettingInt(L"NotifyMailSmtpAuth"), 1);
    EXPECT_EQ(theApp.GetSettingString(L"NotifyMailUserId"), L"user1");
    EXPECT_EQ(theApp.GetSettingInt(L"NotifyMailSSL"), 2);
    EXPECT_EQ(theApp.GetSettingString(L"NotifyMailFrom"), L"printer@example.test");
    EXPECT_EQ(theApp.GetProtectedString(L"NotifyMailPass"), L"pa ss");
    // The provider group, disabled now, keeps its values.
    EXPECT_EQ(theApp.GetSettingString(L"NotifyMailGmailId"), L"old-id");
    EXPECT_EQ(theApp.GetProtectedString(L"NotifyMailGmailPass"), L"old pass");
    // No password is stored readable.
    CRegKey key, setting;
    // Reads the registry key directly, past theApp's accessors: GetProtectedString above returns
    // the clear text, so it can't show how the password is kept.
    ASSERT_TRUE(key.Open(kOrvantKey));
    ASSERT_TRUE(setting.Open(key, "Setting"));
    std::wstring text;
    EXPECT_FALSE(setting.QueryStringValue("NotifyMailPass", text));
}

TEST_F(DlgMailSettingTest, CompletingTheAuthorisationShowsTheOutcome) {
    TrustTestCa();
    const auto script = orvn_test::SandboxDir() / "auth.json";
    std::ofstream(script) << R"({"/oauth2/v4/token": [{"status": 400, "body": ""}]})";
    Peer peer("web_api_mock.py",
              {"--cert", (CaDir() / "server.crt").string(), "--key", (CaDir() / "server.key").string(),
               "--script", script.string(), "--log", (orvn_test::SandboxDir() / "auth.log").string()});
    theApp.SetSettingString(L"GmailApiBase", L"https://localhost:" + std::to_wstring(peer.Port()));
    theApp.SetSettingString(L"GmailApiAuthBase", L"https://auth.test");
    theApp.SetSettingString(L"GmailApiClientId", L"client-1");
    // Mode 2 opens the dialog with the web API group on, so the button clicked below is enabled
    // without a press on the mode first.
    theApp.SetSettingInt(L"NotifyMailUseGmail", 2);
    CVirtualClock clock;  // the pauses between the attempts pass at once
    // The clock is global and this one lives on the stack, so the earlier clock is kept and put
    // back at the end of the test.
    CClock* previous = SetClock(&clock);
    CDlgMailSetting dlg;
    ASSERT_TRUE(dlg.Create());
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test;
    // the rest of the address is left open.
    EXPECT_EQ(
        dlg.GetDlgItemText(IDC_MAIL_AUTH_URL).rfind("https://auth.test/o/oauth2/auth?client_id=client-1&", 0),
        0u);
    CScriptedMessageBoxes boxes;
    uitest::Click(dlg.GetDlgItemHwnd(IDC_MAIL_AUTH_DONE));
    // The user gets one box for the whole exchange, not one for each attempt, and its text carries
    // the HTTP status from the script.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "失敗しました。 : 400");
    dlg.DestroyWindow();
    SetClock(previous);
}

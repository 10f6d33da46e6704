// The mail settings dialog: settings in and out, enabling by transport, code exchange and test mail.
#include "mail/DlgMailSetting.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "controls/ShowMessageBox.h"
#include "core/OrvnApp.h"
#include "mail/GmailApi.h"
#include "mail/MailAbort.h"
#include "mail/MailSettings.h"
#include "mail/SendNotifyMail.h"
#include "mail/SmtpMail.h"
#include "platform/res/Resources.h"
#include "platform/sys/CodePage.h"
#include "platform/sys/ProgramEnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "res/mail_ids.h"

namespace {
// Carries the mail settings between the stored settings, the dialog's members and its controls,
// and tries them out over the network. OnInitDialog loads the members and shows them, ReadControls
// takes them back, and OnOK stores them. ApplyEnabling leaves usable only the fields the chosen
// transport needs. The code exchange and the test mail go through RunBlocking, which works on a
// second thread with the inputs disabled, so the members it reads stay as they are. Cancel during
// such work only aborts it; RunBlocking closes the dialog once the thread has ended.
constexpr int kTransportIds[3] = {IDC_MAIL_USE_OWN_SMTP, IDC_MAIL_USE_PROVIDER_SMTP, IDC_MAIL_USE_API};

std::wstring TextOf(int id) {
    std::string s = res::Resources::LoadString(id);
    // Resource texts are trimmed at both ends. A text of nothing but white space returns empty
    // here, before find_last_not_of is used in the length.
    const size_t b = s.find_first_not_of(" \t\r\n");
    return b == std::string::npos ? std::wstring()
                                  : FromUtf8(s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1));
}

// Every control the dialog's own work may change; Cancel stays usable while a send runs.
constexpr int kInputIds[] = {IDC_MAIL_USE_OWN_SMTP,
                             IDC_MAIL_USE_PROVIDER_SMTP,
                             IDC_MAIL_USE_API,
                             IDC_MAIL_AUTH_URL,
                             IDC_MAIL_AUTH_CODE,
                             IDC_MAIL_AUTH_DONE,
                             IDC_MAIL_GMAIL_ID,
                             IDC_MAIL_GMAIL_PASS,
                             IDC_MAIL_GMAIL_FROM,
                             IDC_MAIL_SMTP_SERVER,
                             IDC_MAIL_SMTP_PORT,
                             IDC_MAIL_SSL,
                             IDC_MAIL_SMTP_AUTH,
                             IDC_MAIL_USER_ID,
                             IDC_MAIL_PASS,
                             IDC_MAIL_FROM,
                             IDC_MAIL_ADDRESS,
                             IDC_MAIL_TEST,
                             IDOK};

std::wstring PrinterName() {
    if (theApp.m_strCurDevice.empty()) return TextOf(IDS_MAIL_TEST_NO_PRINTER);
    // Zeroed so that the nickname reads as empty until it is filled in. With a nickname the result
    // is the nickname followed by model and serial in brackets, otherwise just model and serial.
    wchar_t nick[16] = {};
    const std::wstring name = theApp.m_strCurDevice + L" " + theApp.m_strCurSerial;
    if (theApp.GetNickname(nick) > 0) return std::wstring(nick) + L" (" + name + L")";
    return name;
}
}  // namespace

int CDlgMailSetting::DefaultPort(int nSecurity) {
    // SMTP (RFC 5321), submission over TLS (RFC 8314), submission with STARTTLS (RFC 6409)
    return nSecurity == 1 ? 465 : nSecurity == 2 ? 587 : 25;
}

std::wstring CDlgMailSetting::TestSubject() { return TextOf(IDS_MAIL_TEST_SUBJECT); }

std::wstring CDlgMailSetting::TestBody() {
    // Without a usable resource text the plain "%s" stands in, and the body is then the printer
    // name alone.
    const std::string fmt = res::Resources::LoadFormatString(IDS_MAIL_TEST_BODY, "%s").value_or("%s");
    const std::string name = ToUtf8(PrinterName());
    // Large enough for the whole result: the format's length, the name that replaces its
    // placeholder, and the final NUL.
    std::vector<char> buf(fmt.size() + name.size() + 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buf.data(), buf.size(), fmt.c_str(), name.c_str());
#pragma GCC diagnostic pop
    return FromUtf8(buf.data());
}

CDlgMailSetting::CDlgMailSetting() : CDialog(IDD_MAIL_SETTING) {
    // The SMTP authentication box shares the transport handler because it too decides which fields
    // are usable, namely the user id and password.
    for (int id : {IDC_MAIL_USE_API, IDC_MAIL_USE_PROVIDER_SMTP, IDC_MAIL_USE_OWN_SMTP, IDC_MAIL_SMTP_AUTH})
        MapCommand(id, BN_CLICKED, [this] { OnChangeTransport(); });
    MapCommand(IDC_MAIL_AUTH_DONE, BN_CLICKED, [this] { OnBnClickedBtnAuth(); });
    MapCommand(IDC_MAIL_TEST, BN_CLICKED, [this] { OnBnClickedBtnMailTest(); });
    MapCommand(IDC_MAIL_SSL, CBN_SELCHANGE, [this] { OnChangeSecurity(); });
}

BOOL CDlgMailSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    m_picAccount.Attach(this, IDC_MAIL_ACCOUNT_PICTURE, IDP_MAIL_ACCOUNT);
    m_picRecipient.Attach(this, IDC_MAIL_RECIPIENT_PICTURE, IDP_MAIL_RECIPIENT);
    m_step1.Attach(this, IDC_MAIL_STEP1, RGB(0, 0, 0), 16, 700);
    m_step2.Attach(this, IDC_MAIL_STEP2, RGB(0, 0, 0), 16, 700);
    m_step3.Attach(this, IDC_MAIL_STEP3, RGB(0, 0, 0), 16, 700);
    m_editUrl.Attach(this, IDC_MAIL_AUTH_URL, 1024);
    m_editCode.Attach(this, IDC_MAIL_AUTH_CODE, 1024);
    m_btnAuth.Attach(this, IDC_MAIL_AUTH_DONE);
    for (auto [edit, id] : {std::pair{&m_editGmailId, IDC_MAIL_GMAIL_ID},
                            {&m_editGmailPass, IDC_MAIL_GMAIL_PASS},
                            {&m_editGmailFrom, IDC_MAIL_GMAIL_FROM},
                            {&m_editAddress, IDC_MAIL_ADDRESS},
                            {&m_editServer, IDC_MAIL_SMTP_SERVER},
                            {&m_editPort, IDC_MAIL_SMTP_PORT},
                            {&m_editUserId, IDC_MAIL_USER_ID},
                            {&m_editPass, IDC_MAIL_PASS},
                            {&m_editFrom, IDC_MAIL_FROM}})
        edit->Attach(this, id, 128);
    m_comboSsl.Attach(this, IDC_MAIL_SSL, IDS_MAIL_SECURITY_NONE, 3, 0);
    m_btnTest.Attach(this, IDC_MAIL_TEST);
    m_btnOk.Attach(this, IDOK);
    m_btnCancel.Attach(this, IDCANCEL);

    // Without its host and client id the address is no address: the box says what to set instead.
    const bool urlSettings = !theApp.GetSettingString(kApiAuthBaseSetting).empty() &&
                             !theApp.GetSettingString(kApiBaseSetting).empty() &&
                             !theApp.GetSettingString(kClientIdSetting).empty();
    SetDlgItemText(IDC_MAIL_AUTH_URL,
                   ToUtf8(urlSettings ? GmailApi::GetAuthorizationUrl() : TextOf(IDS_MAIL_AUTH_URL_MISSING)));
    m_strAddress = theApp.GetSettingString(L"NotifyMailAddress");
    // Despite its name the setting holds one of three transports: 0 own SMTP server, 1 provider
    // SMTP, 2 the API. The numbers are also the indexes into kTransportIds.
    m_nTransport = theApp.GetSettingInt(L"NotifyMailUseGmail");
    if (m_nTransport < 0 || m_nTransport > 2) m_nTransport = 0;
    m_strGmailId = theApp.GetSettingString(L"NotifyMailGmailId");
    // Passwords are read and written through the protected-string calls, not the plain setting
    // calls; both sides must keep to the same pair.
    m_strGmailPass = theApp.GetProtectedString(L"NotifyMailGmailPass");
    m_strGmailFrom = theApp.GetSettingString(L"NotifyMailGmailFrom");
    m_strServer = theApp.GetSettingString(L"NotifyMailSmtpServer");
    m_nPort = theApp.GetSettingInt(L"NotifyMailSmtpPort");
    m_strUserId = theApp.GetSettingString(L"NotifyMailUserId");
    m_strPass = theApp.GetProtectedString(L"NotifyMailPass");
    m_nAuth = theApp.GetSettingInt(L"NotifyMailSmtpAuth") == 1 ? 1 : 0;
    m_nSsl = theApp.GetSettingInt(L"NotifyMailSSL");
    if (m_nSsl < 0 || m_nSsl > 2) m_nSsl = 0;
    // No port stored: the one the chosen security mode uses.
    if (m_nPort == 0) m_nPort = DefaultPort(m_nSsl);
    // Remembers the mode whose default port the field may be showing, for OnChangeSecurity to
    // compare with.
    m_nShownSsl = m_nSsl;
    m_strFrom = theApp.GetSettingString(L"NotifyMailFrom");
    // This must come before ApplyEnabling, which reads the controls back into the members and
    // would otherwise overwrite the loaded values with those of unfilled controls.
    ShowControls();
    ApplyEnabling();
    return TRUE;
}

void CDlgMailSetting::ShowControls() {
    SetDlgItemText(IDC_MAIL_ADDRESS, ToUtf8(m_strAddress));
    for (int i = 0; i < 3; ++i)
        CheckDlgButton(kTransportIds[i], i == m_nTransport ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_MAIL_GMAIL_ID, ToUtf8(m_strGmailId));
    SetDlgItemText(IDC_MAIL_GMAIL_PASS, ToUtf8(m_strGmailPass));
    SetDlgItemText(IDC_MAIL_GMAIL_FROM, ToUtf8(m_strGmailFrom));
    SetDlgItemText(IDC_MAIL_SMTP_SERVER, ToUtf8(m_strServer));
    SetDlgItemText(IDC_MAIL_SMTP_PORT, std::to_string(m_nPort));
    SetDlgItemText(IDC_MAIL_USER_ID, ToUtf8(m_strUserId));
    SetDlgItemText(IDC_MAIL_PASS, ToUtf8(m_strPass));
    CheckDlgButton(IDC_MAIL_SMTP_AUTH, m_nAuth ? BST_CHECKED : BST_UNCHECKED);
    m_comboSsl.SetCurSel(m_nSsl);
    SetDlgItemText(IDC_MAIL_FROM, ToUtf8(m_strFrom));
}

// Copies the controls into the members and returns false when the port is not acceptable. The port
// is checked last, so all other members are up to date even then, which ApplyEnabling relies on.
bool CDlgMailSetting::ReadControls() {
    m_strAddress = FromUtf8(GetDlgItemText(IDC_MAIL_ADDRESS));
    // If no button is checked, the transport keeps its previous value.
    for (int i = 0; i < 3; ++i)
        if (IsDlgButtonChecked(kTransportIds[i]) == BST_CHECKED) m_nTransport = i;
    m_strGmailId = FromUtf8(GetDlgItemText(IDC_MAIL_GMAIL_ID));
    m_strGmailPass = FromUtf8(GetDlgItemText(IDC_MAIL_GMAIL_PASS));
    m_strGmailFrom = FromUtf8(GetDlgItemText(IDC_MAIL_GMAIL_FROM));
    m_strServer = FromUtf8(GetDlgItemText(IDC_MAIL_SMTP_SERVER));
    m_strUserId = FromUtf8(GetDlgItemText(IDC_MAIL_USER_ID));
    m_strPass = FromUtf8(GetDlgItemText(IDC_MAIL_PASS));
    m_nAuth = IsDlgButtonChecked(IDC_MAIL_SMTP_AUTH) == BST_CHECKED ? 1 : 0;
    const int sel = m_comboSsl.GetCurSel();
    // No selection counts as mode 0, no security.
    m_nSsl = sel >= 0 && sel <= 2 ? sel : 0;
    m_strFrom = FromUtf8(GetDlgItemText(IDC_MAIL_FROM));
    const std::string port = GetDlgItemText(IDC_MAIL_SMTP_PORT);
    // The length limit keeps std::stoi within int, and the digit test keeps signs and blanks out.
    // So 123456 is refused by its length and 70000 by the range check, while 0 passes and becomes
    // the mode's default port at the next opening.
    const bool digits =
        !port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(port) > 65535) {
        // The previous port stays; the user corrects the field.
        if (!g_bMessageBoxShowing) ShowMessageBoxById(IDS_MAIL_PORT_RANGE, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_nPort = std::stoi(port);
    return true;
}

void CDlgMailSetting::ApplyEnabling() {
    // The result is not needed here: the transport and the authentication flag are set before the
    // port check can fail.
    ReadControls();
    auto enable = [this](std::initializer_list<int> ids, bool on) {
        for (int id : ids)
            if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
    };
    enable({IDC_MAIL_AUTH_URL, IDC_MAIL_AUTH_CODE, IDC_MAIL_AUTH_DONE}, m_nTransport == 2);
    enable({IDC_MAIL_GMAIL_ID, IDC_MAIL_GMAIL_PASS, IDC_MAIL_GMAIL_FROM}, m_nTransport == 1);
    enable({IDC_MAIL_SMTP_SERVER, IDC_MAIL_SMTP_PORT, IDC_MAIL_FROM, IDC_MAIL_SSL, IDC_MAIL_SMTP_AUTH},
           m_nTransport == 0);
    // The user id and password need both the own-server transport and authentication switched on;
    // with authentication off, the server fields stay usable and these two are greyed.
    enable({IDC_MAIL_USER_ID, IDC_MAIL_PASS}, m_nTransport == 0 && m_nAuth == 1);
}

void CDlgMailSetting::OnChangeTransport() { ApplyEnabling(); }

void CDlgMailSetting::OnChangeSecurity() {
    const int sel = m_comboSsl.GetCurSel();
    const int now = sel >= 0 && sel <= 2 ? sel : 0;
    // A port the user typed stays; the default of the previous mode follows the new mode.
    const std::string port = GetDlgItemText(IDC_MAIL_SMTP_PORT);
    // The field is compared with the default of the mode last shown. Going from none to mode 1
    // turns 25 into 465, while a typed 2525 is kept.
    if (port.empty() || port == "0" || port == std::to_string(DefaultPort(m_nShownSsl)))
        SetDlgItemText(IDC_MAIL_SMTP_PORT, std::to_string(DefaultPort(now)));
    // Updated only after the comparison, since it names the mode being left.
    m_nShownSsl = now;
}

void CDlgMailSetting::OnOK() {
    // Enter while a send runs: the values are in use, nothing is stored or closed until it ends.
    if (m_bWorking || !ReadControls()) return;
    theApp.SetSettingString(L"NotifyMailAddress", m_strAddress);
    theApp.SetSettingInt(L"NotifyMailUseGmail", m_nTransport);
    theApp.SetSettingString(L"NotifyMailGmailId", m_strGmailId);
    // The protected call takes the value first and the key second, the reverse of
    // SetSettingString.
    theApp.SetProtectedString(m_strGmailPass, L"NotifyMailGmailPass");
    theApp.SetSettingString(L"NotifyMailGmailFrom", m_strGmailFrom);
    theApp.SetSettingString(L"NotifyMailSmtpServer", m_strServer);
    theApp.SetSettingInt(L"NotifyMailSmtpPort", m_nPort);
    theApp.SetSettingString(L"NotifyMailUserId", m_strUserId);
    theApp.SetProtectedString(m_strPass, L"NotifyMailPass");
    theApp.SetSettingInt(L"NotifyMailSmtpAuth", m_nAuth);
    theApp.SetSettingInt(L"NotifyMailSSL", m_nSsl);
    theApp.SetSettingString(L"NotifyMailFrom", m_strFrom);
    CDialog::OnOK();
}

// Runs work on a second thread and returns when it has ended. True means the caller may show a
// result; false means the user cancelled, and the dialog is then already closing, or the program
// is ending.
bool CDlgMailSetting::RunBlocking(const std::function<void()>& work, int nButtonId) {
    CWaitCursor wait;
    // The network work runs beside the UI thread, which keeps drawing. Meanwhile only Cancel (and the
    // close box) take input: they stop the work at once. The button that started it says what runs.
    const int button = nButtonId;
    // Kept so that the button gets its own text back after showing the sending text.
    const std::string caption = GetDlgItemText(button);
    for (int id : kInputIds)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
    SetDlgItemText(button, ToUtf8(TextOf(IDS_MAIL_TEST_SENDING)));
    // Clears a cancellation left from an earlier run. This and the two flags have to be set before
    // the thread starts, because work may look at the abort state at once.
    m_abort.Reset();
    m_bCancelRequested = false;
    // While this is set, OnOK ignores Enter and OnCancel aborts the work instead of closing the
    // dialog.
    m_bWorking = true;
    std::atomic<bool> done{false};
    // The thread uses this function's locals by reference, which holds because it is joined before
    // they go out of scope.
    std::thread worker([&] {
        {
            CMailAbortScope scope(m_abort);
            work();
        }
        // Set after the inner block has ended, so the abort scope is already gone when the loop
        // below stops.
        done = true;
    });
    // Waiting in join alone would freeze the window and keep the Cancel click from arriving;
    // events are handled about every 10 ms instead.
    while (!done) {
        UiPumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    worker.join();
    m_bWorking = false;
    SetDlgItemText(button, caption);
    // Everything is switched on first, then ApplyEnabling greys again what the chosen transport
    // does not use.
    for (int id : kInputIds)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(TRUE);
    ApplyEnabling();
    if (m_bCancelRequested) {
        // The close that OnCancel put off happens here, when no thread uses the dialog's members
        // any more.
        EndDialog(IDCANCEL);
        return false;
    }
    return !IsProgramEnding();
}

void CDlgMailSetting::OnCancel() {
    if (m_bWorking) {
        // The send stops now; the dialog closes as soon as its worker has let go.
        m_bCancelRequested = true;
        m_abort.Cancel();
        return;
    }
    CDialog::OnCancel();
}

// Returns true with the lock held, and the caller must then unlock it. False means the wait ran
// out or the work was aborted, and the lock is not held.
bool CDlgMailSetting::LockUnlessAborted(CMailLock& lock) {
    // Waits in short steps, so a Cancel while a notification mail holds the lock acts at once too.
    for (uint32_t waited = 0; waited < kTestLockWaitMs && !m_abort.IsOver(); waited += 100) {
        if (!lock.Lock(100, kMailDeadlineMs)) continue;
        // The abort may have come during the last wait; a lock won too late is given back at once.
        if (!m_abort.IsOver()) return true;
        lock.Unlock();
        break;
    }
    return false;
}

void CDlgMailSetting::ShowResult(const std::wstring& strText) {
    // The text is kept even when another message box is open and this one is not shown.
    m_strLastResult = strText;
    if (!g_bMessageBoxShowing) ShowMessageBox(ToUtf8(strText), MB_OK);
}

void CDlgMailSetting::OnBnClickedBtnAuth() {
    // The code is read on the UI thread, before the worker starts and the field is disabled.
    const std::wstring code = FromUtf8(GetDlgItemText(IDC_MAIL_AUTH_CODE));
    WebResult result;
    if (RunBlocking([&] { result = GmailApi::ExchangeCode(code); }, IDC_MAIL_AUTH_DONE))
        ShowResult(FormatWebResult(result));
}

void CDlgMailSetting::OnBnClickedBtnMailTest() {
    CWaitCursor wait;
    ReadControls();
    // Subject and body are built before the worker starts, which then only reads them.
    const std::wstring subject = TestSubject();
    const std::wstring body = TestBody();
    std::wstring message;
    const bool finished = RunBlocking(
        [&] {
            CMailLock& lock = theApp.m_MailLock;
            // Taken on the worker thread, so a wait for another mail in progress does not stop the
            // dialog from drawing.
            const bool locked = LockUnlessAborted(lock);
            if (m_nTransport == 2) {
                if (locked)
                    message = FormatWebResult(GmailApi::SendMessage(m_strAddress, subject, body));
                else
                    message = FormatWebResult(WebResult{});
            } else {
                auto mail = m_nTransport == 1
                                ? MakeProviderSmtpMail(m_strGmailId, m_strGmailPass, m_strGmailFrom)
                                : MakeOwnSmtpMail(m_strServer, m_nPort, m_nAuth, m_strUserId, m_strPass,
                                                  m_nSsl, m_strFrom);
                mail->SetTo(m_strAddress);
                mail->SetSubject(subject);
                mail->SetBody(body);
                // Without the lock SendMail is not called at all, and the branches below choose
                // the text.
                if (locked && mail->SendMail()) {
                    message = TextOf(IDS_MAIL_SUCCEEDED);
                } else if (m_abort.IsCancelled()) {
                    // The user stopped it: no stage of the exchange failed, there is nothing to tell.
                    message.clear();
                } else {
                    theApp.m_TraceLog.Add("CDlgMailSetting::OnBnClickedBtnMailTest", -1, 0);
                    // A missing lock counts as error 1 and so ends in the general no-answer text,
                    // as does every code other than 2 and 3.
                    const int err = locked ? mail->m_nLastError : 1;
                    if (err == 2) {
                        message = TextOf(IDS_MAIL_TEST_NO_CONNECTION);
                    } else if (err == 3) {
                        message = TextOf(IDS_MAIL_TEST_LOGIN_REFUSED);
                    } else {
                        const std::string fmt =
                            res::Resources::LoadFormatString(IDS_MAIL_TEST_NO_ANSWER, "%s%s")
                                .value_or("%s %s");
                        const std::string server = ToUtf8(mail->GetServer());
                        // The format names the server twice, hence room for two copies beside the
                        // format and the final NUL.
                        std::vector<char> buf(fmt.size() + 2 * server.size() + 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
                        std::snprintf(buf.data(), buf.size(), fmt.c_str(), server.c_str(), server.c_str());
#pragma GCC diagnostic pop
                        message = FromUtf8(buf.data());
                    }
                }
            }
            if (locked) lock.Unlock();
            // Needed for the API transport too, which has no cancel test of its own, and for a
            // cancellation that arrives after the mail has gone out.
            if (m_abort.IsCancelled()) message.clear();  // a cancelled test has no outcome to show
        },
        IDC_MAIL_TEST);
    // An empty message means there is nothing to report, so no box appears.
    if (finished && !message.empty()) ShowResult(message);
}

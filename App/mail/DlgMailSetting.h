// The mail settings dialog: how notification mails are sent (the web mail API with its one-time
// authorisation, the provider's SMTP server, or an SMTP server of the user's own) and to whom, with a
// test mail built from the values on screen.
#pragma once

#include <functional>
#include <string>

#include "controls/BmpTransStatic.h"
#include "controls/FontStatic.h"
#include "controls/MyButton.h"
#include "controls/MyCombo.h"
#include "controls/MyEdit.h"
#include "core/MailLock.h"
#include "platform/net/NetAbort.h"
#include "platform/sys/Event.h"
#include "platform/ui/Dialog.h"

class CDlgMailSetting : public CDialog {
public:
    CDlgMailSetting();

    void OnBnClickedBtnAuth();
    void OnBnClickedBtnMailTest();
    void OnChangeTransport();
    void OnChangeSecurity();
    // The port a security mode uses when none is given: 25 none, 465 TLS from the first byte, 587
    // STARTTLS.
    static int DefaultPort(int nSecurity);
    // The test mail's subject and body: Orvant's test mail, from the printer now shown.
    static std::wstring TestSubject();
    static std::wstring TestBody();
    // Controls to members; false (and a range message) when the port is not 0..65535.
    bool ReadControls();

    std::wstring m_strAddress;
    int m_nTransport = 0;  // 0 own SMTP server, 1 provider SMTP, 2 web mail API
    std::wstring m_strGmailId, m_strGmailPass, m_strGmailFrom;
    std::wstring m_strServer;
    int m_nPort = 0;
    std::wstring m_strUserId, m_strPass;
    int m_nAuth = 0;
    int m_nSsl = 0;
    std::wstring m_strFrom;
    // The message box text of the last test mail or code exchange.
    std::wstring m_strLastResult;

    // The longest the dialog waits for the mail lock before a test mail gives up.
    static constexpr uint32_t kTestLockWaitMs = 60000;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShowControls();
    void ApplyEnabling();
    // Runs `work` on a worker under one mail deadline while the dialog stays drawn, its inputs off and
    // button `nButtonId` saying that it sends. False when it was cancelled (the dialog then closes) or
    // the program is ending: nothing more is shown.
    bool RunBlocking(const std::function<void()>& work, int nButtonId);
    // The mail lock for the test, unless the test is cancelled (or runs out) while waiting for it.
    bool LockUnlessAborted(CMailLock& lock);
    void ShowResult(const std::wstring& strText);

    CBmpTransStatic m_picAccount, m_picRecipient;
    CFontStatic m_step1, m_step2, m_step3;
    CMyEdit m_editUrl, m_editCode;
    CMyButton m_btnAuth;
    CMyEdit m_editGmailId, m_editGmailPass, m_editGmailFrom, m_editAddress, m_editServer, m_editPort,
        m_editUserId, m_editPass, m_editFrom;
    CMyCombo m_comboSsl;
    CMyButton m_btnTest, m_btnOk, m_btnCancel;
    CNetAbort m_abort;
    bool m_bWorking = false;
    bool m_bCancelRequested = false;
    int m_nShownSsl = 0;
};

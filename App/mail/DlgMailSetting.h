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
#include "platform/ui/Dialog.h"

class CDlgMailSetting : public CDialog {
public:
    CDlgMailSetting();

    void OnBnClickedBtnAuth();
    void OnBnClickedBtnMailTest();
    void OnChangeTransport();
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

private:
    void ShowControls();
    void ApplyEnabling();
    // Runs `work` on a worker while the dialog stays drawn and disabled, with the wait cursor.
    void RunBlocking(const std::function<void()>& work);
    void ShowResult(const std::wstring& strText);

    CBmpTransStatic m_picAccount, m_picRecipient;
    CFontStatic m_step1, m_step2, m_step3;
    CMyEdit m_editUrl, m_editCode;
    CMyButton m_btnAuth;
    CMyEdit m_editGmailId, m_editGmailPass, m_editGmailFrom, m_editAddress, m_editServer, m_editPort,
        m_editUserId, m_editPass, m_editFrom;
    CMyCombo m_comboSsl;
    CMyButton m_btnTest, m_btnOk, m_btnCancel;
};

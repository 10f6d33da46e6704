// The ZW page's other maintenance: cap open, close, full close and replacement, and moving the
// carriage to a chosen position. Its commands follow the printer's ready state through the page.
#pragma once

#include <string>

#include "controls/BmpButton.h"
#include "controls/MyCombo.h"
#include "platform/ui/Dialog.h"
#include "res/zwmainte_ids.h"

class CDlgMainte : public CDialog {
public:
    explicit CDlgMainte(CWnd* pParent = nullptr);

    void EnableCommandButtons(BOOL bEnable);
    void OnBnClickedBtnOpnCap() { Send(50, "CDlgMainte::OnBnClickedBtnOpnCap"); }
    void OnBnClickedBtnClsCap() { Send(51, "CDlgMainte::OnBnClickedBtnClsCap"); }
    void OnBnClickedBtnFulClsCap() { Send(52, "CDlgMainte::OnBnClickedBtnFulClsCap"); }
    void OnBnClickedBtnReplaceCap() { Send(64, "CDlgMainte::OnBnClickedBtnReplaceCap"); }
    void OnBnClickedBtnCarriageMove();
    void ShowMainteError(int nCode);

protected:
    BOOL OnInitDialog() override;

private:
    void Send(uint16_t wCode, const char* pszHandler);
    void ShowListError(int nStringId);

    std::string m_strTitle;
    CBmpButton m_btnCommand[5];
    CBmpButton m_btnGuide[3];
    CMyCombo m_comboPosition;
};

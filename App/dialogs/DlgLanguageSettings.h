// The language question of the first start on a Russian-language system: which language the
// program's windows use (or follow the printer's setting).
#pragma once

#include "controls/MyButton.h"
#include "controls/MyCombo.h"
#include "platform/ui/Dialog.h"
#include "res/firststart_ids.h"

class CDlgLanguageSettings : public CDialog {
public:
    static constexpr int kList = IDC_LANGUAGE_LIST;
    static constexpr int kFollowPrinter = 100;

    CDlgLanguageSettings();

    int m_nResult = kFollowPrinter;  // the chosen "Language" value, set by OK

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CMyCombo m_comboLanguage;
    CMyButton m_btnOK;
};

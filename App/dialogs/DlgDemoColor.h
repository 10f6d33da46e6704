// The demonstration start's ink or colour variant of the chosen model.
#pragma once

#include <string>

#include "controls/MyButton.h"
#include "controls/MyCombo.h"
#include "controls/MyStatic.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

class CDlgDemoColor : public CDialog {
public:
    static constexpr unsigned IDD = IDD_DEMO_COLOR;
    static constexpr int IDC_LABEL = IDC_DEMO_COLOR_LABEL;
    static constexpr int IDC_LIST = IDC_DEMO_COLOR_LIST;

    explicit CDlgDemoColor(CWnd* pParent = nullptr);

    CMyStatic m_lblList;
    CMyCombo m_cmbList;
    int m_nMode = 3;  // 0 ink types (GLN), 1 colours (XQ), 2 colours (ZW), 3 unused
    std::string m_strResult;
    int m_nResultId = 0;
    int m_nFirstId = 0;
    CMyButton m_btnOK;
    CMyButton m_btnCancel;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

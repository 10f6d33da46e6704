// The demonstration start's ink or colour variant of the chosen model.
#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Static.h"

class CDlgDemoColor : public CDialog {
public:
    static constexpr unsigned IDD = 11024;
    static constexpr int IDC_LABEL = 11143;
    static constexpr int IDC_LIST = 11044;

    explicit CDlgDemoColor(CWnd* pParent = nullptr);

    CStatic m_lblList;
    CComboBox m_cmbList;
    int m_nMode = 3;  // 0 ink types (GLN), 1 colours (XQ), 2 colours (ZW), 3 unused
    std::string m_strResult;
    int m_nResultId = 0;
    int m_nFirstId = 0;
    CButton m_btnOK;
    CButton m_btnCancel;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};

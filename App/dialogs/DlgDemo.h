// The demonstration start: which printer model to imitate and in which language to run.
#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

class CDlgDemo : public CDialog {
public:
    static constexpr unsigned IDD = 11023;
    static constexpr int IDC_LANGUAGE = 11042;
    static constexpr int IDC_MODEL = 11043;

    explicit CDlgDemo(CWnd* pParent = nullptr);

    CComboBox m_cmbLanguage;
    CComboBox m_cmbModel;
    CButton m_btnOK;
    CButton m_btnCancel;
    int m_nLanguage = 0;
    std::string m_strModel;
    int m_nModelId = 0;

    // The model entries' string ids in list order.
    static const int kModelIds[10];

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void FillModelList();
};

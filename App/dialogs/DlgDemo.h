// The demonstration start: which printer model to imitate and in which language to run.
#pragma once

#include <string>

#include "controls/MyButton.h"
#include "controls/MyCombo.h"
#include "platform/ui/Dialog.h"

class CDlgDemo : public CDialog {
public:
    static constexpr unsigned IDD = 11023;
    static constexpr int IDC_LANGUAGE = 11042;
    static constexpr int IDC_MODEL = 11043;

    explicit CDlgDemo(CWnd* pParent = nullptr);

    CMyCombo m_cmbLanguage;
    CMyCombo m_cmbModel;
    CMyButton m_btnOK;
    CMyButton m_btnCancel;  // the template has only OK
    int m_nLanguage = 0;
    std::string m_strModel;
    int m_nModelId = 0;

    // The model entries' string ids in list order.
    static const int kModelIds[10];

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Empties the model list, adds the ten models with their string ids as item data, selects the first.
    void FillModelList();
};

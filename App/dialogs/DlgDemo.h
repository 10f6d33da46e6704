// The demonstration start: which printer model to imitate and in which language to run.
#pragma once

#include <string>

#include "controls/MyButton.h"
#include "controls/MyCombo.h"
#include "platform/ui/Dialog.h"
#include "res/named_ids.h"

class CDlgDemo : public CDialog {
public:
    static constexpr unsigned IDD = IDD_DEMO;
    static constexpr int IDC_LANGUAGE = IDC_DEMO_LANGUAGE;
    static constexpr int IDC_MODEL = IDC_DEMO_MODEL;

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

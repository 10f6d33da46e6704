// Maintenance after the job: what to do when the printer is no longer used that day, and the
// sheet-mount cleaning, offered while the printer reports it due.
#pragma once

#include <memory>
#include <string>

#include "controls/BmpButton.h"
#include "controls/BmpStatic.h"
#include "controls/ColorStatic.h"
#include "platform/ui/Dialog.h"

class CPanelStatic;

class CDlgJobEndMainte : public CDialog {
public:
    CDlgJobEndMainte();
    ~CDlgJobEndMainte() override;

    void OnBnClickedBtnSheetMountCleaning();
    void OnBnClickedBtnGuidance(int nPdfId);
    void UpdateDueState();

    std::string m_strTitle;
    int m_bControlsEnabled = 0;
    UINT_PTR m_nTimerId = 0;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

    CBmpStatic m_picture;
    std::unique_ptr<CPanelStatic> m_panel;
    CBmpButton m_btnGuidance1;
    CBmpButton m_btnGuidance2;
    CBmpButton m_btnCleaning;
    CColorStatic m_label1;
    CColorStatic m_label2;
};

// Maintenance before the job (XQ -2x models with the job-maintenance function): the printer's
// maintenance menu drawn as its display shows it, the due entries highlighted from the status
// poll, a guidance PDF per entry, and start-of-job maintenance, cleaning and nozzle print.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "controls/BmpButton.h"
#include "controls/ColorStatic.h"
#include "platform/ui/Dialog.h"

class CPanelStatic;

class CDlgJobStartMainte : public CDialog {
public:
    static constexpr int kMenuEntries = 16;

    CDlgJobStartMainte();
    ~CDlgJobStartMainte() override;

    void OnBnClickedBtnStartMainte();
    void OnBnClickedBtnCleaning();
    void OnBnClickedBtnExcNozzlePrint();
    void OnBnClickedBtnGuidance(int nEntry);
    void UpdateDueState();

    std::string m_strTitle;
    int m_bControlsEnabled = 0;
    int m_bSelectHeads = 1;
    int m_bStartMainteEnabled = 1;
    UINT_PTR m_nTimerId = 0;

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

    std::array<std::unique_ptr<CPanelStatic>, kMenuEntries> m_panel;
    CBmpButton m_btnStartMainte;
    CBmpButton m_btnGuidance[kMenuEntries];
    CBmpButton m_btnCleaning;
    CBmpButton m_btnNozzlePrint;
    CColorStatic m_label[18];
};

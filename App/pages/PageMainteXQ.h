// The XQ-family maintenance page (XQ, XQ2, XQ3; templates 12003/13700, 12004/13720, 12006/13778):
// the commands with head choice, the carriage move, the cap cleaning and wiper due marks, the
// diagnosis score, the job-start and job-end maintenance and, on XQ3, the cleaning due mark.
#pragma once

#include <memory>

#include "dialogs/DlgJobEndMainte.h"
#include "dialogs/DlgJobStartMainte.h"
#include "pages/PageMainte.h"
#include "records/InfoPrintArea.h"

class CInfoAdjust;

class CPageMainteXQ : public CPageMainte {
public:
    CPageMainteXQ();
    ~CPageMainteXQ() override;

    void RefreshPage() override;
    void EnableControls(BOOL bEnable) override;
    bool RefreshState() override;
    void SetJobMaintenanceEnabled(bool bEnabled) override;
    void DisplayDiagnosisScore() override;
    void DisplayJobStartMaintenanceDue() override;
    void DisplayJobEndMaintenanceDue() override;

    // The face of a diagnosis score (-1: no score yet, shown as the best).
    static int ScoreFace(int nScore);
    // The request code of a carriage position text, 0 when it is none of the four.
    static uint16_t CarriageCode(const std::string& strText);

    static bool IsXQ3();
    static bool IsNewLayout();

protected:
    // The job-start and job-end guidance of the models without the job dialogs.
    static void ShowPhaseGuidance(int nSet);
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    bool SendMainte(uint16_t wCode, uint16_t wParameter) override;
    bool SendSpecialPrint(uint16_t wCode, uint8_t nParameter) override;
    bool AskHeads(bool bInk, int& nParameter) override;

    void OnBnClickedBtnCarriageMove();
    void DisplayLimit(int nResult, UINT nStatic, bool bDue);

    std::unique_ptr<CInfoAdjust> m_pAdjust;
    CInfoSpecialPrintXQ m_specialPrint;
    CDlgJobStartMainte m_dlgJobStart;
    CDlgJobEndMainte m_dlgJobEnd;
    bool m_bCleanLock = false;
    bool m_bAllHeadsLock = false;
    bool m_bCleaningDue = false;
    bool m_bCleaningRecommended = false;
};

// The ZW maintenance page (templates 12005 detail, 13760 maintenance): the commands with head-group
// choice, the automatic nozzle map, and the time-based view of seven maintenance tasks (history
// dates, day counters and blinking due marks that also mark the page's tab).
#pragma once

#include <array>
#include <string>

#include "dialogs/DlgMainte.h"
#include "dialogs/DlgService.h"
#include "pages/PageMainteXQ.h"
#include "records/InfoAdjustZW.h"
#include "records/InfoOfflinePrintZW.h"
#include "records/InfoPrintArea.h"

class CPageMainteZW : public CPageMainteXQ {
public:
    CPageMainteZW();

    void RefreshPage() override;
    void EnableControls(BOOL bEnable) override;
    bool RefreshState() override;
    bool NeedsAttention() override { return m_bAttention; }
    void DisplayDiagnosisScore() override;
    void DisplayJobStartMaintenanceDue() override {}

    // Reads the revise parameters and redisplays; true when the read did not fail.
    bool UpdatePage();

    // One task of the history: the record field of its elapsed seconds, and its interval.
    struct Task {
        RecordField field;
        int nIntervalShort;  // with the interval bit; 0: no counter
        int nInterval;
    };
    static const Task kTasks[7];
    // Remaining seconds of a counter (negative: due) and its text in whole days, rounded up.
    static int DaysLeft(int nRemaining) { return (nRemaining + 86399) / 86400; }
    const std::array<std::wstring, 7>& GetHistoryTexts() const { return m_aHistory; }

protected:
    BOOL OnInitDialog() override;
    void OnShowWindow(BOOL bShow, UINT nStatus) override;
    bool SendMainte(uint16_t wCode, uint16_t wParameter) override;
    bool SendSpecialPrint(uint16_t wCode, uint8_t nParameter) override;
    bool AskHeads(bool bInk, int& nParameter) override;

private:
    void OnBnClickedBtnAutoNozzleMap();
    void OnBnClickedBtnMainteHistory();
    void DueMark(UINT nStatic, UINT nTextId, COLORREF clrBack);
    void HideMark(UINT nStatic);
    void Counter(int r, UINT nStatic, const char* pszTrace, int nRemaining);

    void OnBnClickedBtnHeadMainte();

    CDlgMainte m_dlgMainte{this};
    CDlgService m_dlgService;
    CDlgServiceMainte m_dlgServiceMainte;
    CInfoSpecialPrintZW m_specialPrintZW;
    CInfoOfflinePrintZW m_offlinePrintZW;
    std::array<std::wstring, 7> m_aHistory;
    bool m_bAttention = false;
    int m_nDateOrder = 0;
    uint8_t m_nIntervalByte = 0;
};

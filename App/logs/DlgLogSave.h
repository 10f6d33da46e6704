// The modal progress dialog of a log save: runs its list of tasks on a worker thread, shows the share
// of their weights done and lets the user cancel; it closes by itself when the worker ends.
#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "controls/MyButton.h"
#include "controls/MyProgressCtrl.h"
#include "controls/MyStatic.h"
#include "logs/LogSaveTask.h"
#include "platform/sys/CriticalSection.h"
#include "platform/ui/Dialog.h"

inline constexpr UINT WM_LOGSAVE_PROGRESS = WM_USER + 105;
// Posted by the worker as it ends, so that the dialog closes without waiting for its timer.
inline constexpr UINT WM_LOGSAVE_ENDED = WM_USER + 106;

class CDlgLogSave : public CDialog {
public:
    explicit CDlgLogSave(CWnd* pParent = nullptr);
    ~CDlgLogSave() override;

    // True when the user cancelled (or the dialog lock could not be taken).
    bool IsCancelled();
    int GetLastPercent() const { return m_nLastPercent; }
    const std::vector<std::unique_ptr<LogSaveTask>>& GetTasks() const { return m_Tasks; }
    // Every percent the dialog showed, in order (what tests look at).
    const std::vector<int>& GetPercentsShown() const { return m_vShown; }

    // The percent the worker reports after each finished task (integer division).
    static int Percent(int nDone, int nTotal) { return nTotal > 0 ? nDone * 100 / nTotal : 100; }
    // The progress text from its format string ("%d" the percent, "%%" a percent sign).
    static std::string ProgressText(const std::string& strFormat, int nPercent);

protected:
    virtual void BuildTasks() = 0;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;
    LRESULT OnProgress(WPARAM wParam);

    static void LogSaveWorker(CDlgLogSave* pDlg);

    CCriticalSection m_cs;
    std::vector<std::unique_ptr<LogSaveTask>> m_Tasks;
    std::unique_ptr<std::thread> m_pThread;
    std::atomic<bool> m_bWorkerEnded{false};
    UINT_PTR m_nTimer = 0;
    uint8_t m_bCancel = 0;
    int m_nLastPercent = 0;
    std::vector<int> m_vShown;
    CMyProgressCtrl m_progress;
    CMyStatic m_text;
    CMyButton m_btnCancel;

private:
    void JoinWorker();
};

// The ZW job: save all logs with the plotter, the menu documents and the trace the printer offers,
// then pack the log folder.
class CDlgLogSaveZK : public CDlgLogSave {
public:
    explicit CDlgLogSaveZK(CLogStringPlotter* pPlotter, CWnd* pParent = nullptr)
        : CDlgLogSave(pParent), m_pPlotter(pPlotter) {}

    void BuildTasks() override;

private:
    CLogStringPlotter* m_pPlotter;
};

// The log-save dialog and its worker.
#include "logs/DlgLogSave.h"

#include "core/OrvnApp.h"
#include "core/UsbIf.h"
#include "platform/res/Resources.h"
#include "records/InfoPrinterZW.h"
#include "res/logs_ids.h"

// The worker only posts messages, so the handlers run on the dialog's own thread. The end message
// reuses the timer's closing path, and the check of m_nTimer keeps it from closing the dialog a
// second time once the timer has done so.
CDlgLogSave::CDlgLogSave(CWnd* pParent) : CDialog(IDD_LOG_SAVE, pParent) {
    MapMessage(WM_LOGSAVE_PROGRESS, [this](WPARAM w, LPARAM) { return OnProgress(w); });
    MapMessage(WM_LOGSAVE_ENDED, [this](WPARAM, LPARAM) {
        if (m_nTimer != 0) OnTimer(1);
        return LRESULT{0};
    });
}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined here
// whatever way the dialog was left.
CDlgLogSave::~CDlgLogSave() { JoinWorker(); }

// May be called repeatedly: the reset makes each later call do nothing until a new worker is
// started.
void CDlgLogSave::JoinWorker() {
    if (m_pThread && m_pThread->joinable()) m_pThread->join();
    m_pThread.reset();
}

bool CDlgLogSave::IsCancelled() {
    if (!m_cs.Lock()) return true;
    const bool b = m_bCancel != 0;
    m_cs.Unlock();
    return b;
}

// Replaces the markers in one pass instead of handing a resource string to printf. With 40, "%d%%"
// becomes "40%"; a percent sign before another character, or at the end, is copied as it stands.
std::string CDlgLogSave::ProgressText(const std::string& strFormat, int nPercent) {
    std::string out;
    for (size_t i = 0; i < strFormat.size(); ++i) {
        if (strFormat[i] == '%' && i + 1 < strFormat.size()) {
            const char c = strFormat[i + 1];
            if (c == 'd') {
                out += std::to_string(nPercent);
                ++i;
                continue;
            }
            if (c == '%') {
                out += '%';
                ++i;
                continue;
            }
        }
        out += strFormat[i];
    }
    return out;
}

// The task list must be complete before the thread starts, because the worker walks it without
// taking the lock. The end flag is also cleared first, since clearing it later could wipe out the
// mark of a worker that finished quickly.
BOOL CDlgLogSave::OnInitDialog() {
    CDialog::OnInitDialog();
    m_progress.Attach(this, IDC_LOG_SAVE_PROGRESS);
    m_text.Attach(this, IDC_LOG_SAVE_TEXT);
    m_btnCancel.Attach(this, IDCANCEL);
    m_bCancel = 0;
    BuildTasks();
    OnProgress(0);
    m_bWorkerEnded = false;
    m_pThread = std::make_unique<std::thread>(&CDlgLogSave::LogSaveWorker, this);
    m_nTimer = SetTimer(1, 500);
    return TRUE;
}

// Runs the tasks in order and reports their share by weight: with weights 3 and 1 it posts 75,
// then 100. A task that returns false, a failed lock or a cancel ends the loop, and the tasks
// after it do not run.
void CDlgLogSave::LogSaveWorker(CDlgLogSave* pDlg) {
    int total = 0;
    for (auto& t : pDlg->m_Tasks) total += t->Weight();
    int done = 0;
    const HWND hWnd = pDlg->GetSafeHwnd();
    for (auto& t : pDlg->m_Tasks) {
        if (!t->Run()) break;
        if (!pDlg->m_cs.Lock()) break;
        const bool cancelled = pDlg->m_bCancel != 0;
        pDlg->m_cs.Unlock();
        if (cancelled) break;
        done += t->Weight();
        ::PostMessage(hWnd, WM_LOGSAVE_PROGRESS, static_cast<WPARAM>(Percent(done, total)), 0);
    }
    // The flag is set before the message is posted, because OnTimer does nothing until it sees the
    // flag.
    pDlg->m_bWorkerEnded = true;
    ::PostMessage(hWnd, WM_LOGSAVE_ENDED, 0, 0);
}

LRESULT CDlgLogSave::OnProgress(WPARAM wParam) {
    const int percent = static_cast<int>(wParam);
    m_nLastPercent = percent;
    m_vShown.push_back(percent);
    m_progress.SetPos(percent);
    // Once cancelled the text keeps saying so.
    if (!m_bCancel) m_text.SetText(ProgressText(res::Resources::LoadString(IDS_LOG_SAVE_PERCENT), percent));
    return 0;
}

// Closes the dialog once the worker has ended, from the 500 ms tick or the end message, whichever
// comes first. The result is IDOK even after a cancel or a failed task; IsCancelled tells a cancel
// apart.
void CDlgLogSave::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != 1 || !m_bWorkerEnded) return;
    JoinWorker();
    KillTimer(1);
    m_nTimer = 0;
    EndDialog(IDOK);
}

// While the worker or the timer lives, this only asks for the stop and returns; OnTimer closes the
// dialog later. The button is disabled so that the request is made once. The direct close below is
// for when neither is left.
void CDlgLogSave::OnCancel() {
    const bool workerAlive = m_pThread && !m_bWorkerEnded;
    if (m_nTimer != 0 || workerAlive) {
        // The running task stops at its next step; the worker's end closes the dialog.
        m_cs.Lock();
        m_bCancel = 1;
        for (auto& t : m_Tasks) t->Cancel();
        m_cs.Unlock();
        m_text.SetText(res::Resources::LoadString(IDS_LOG_SAVE_CANCELLING));
        m_btnCancel.EnableWindow(FALSE);
        return;
    }
    JoinWorker();
    m_cs.Lock();
    m_bCancel = 1;
    m_cs.Unlock();
    EndDialog(IDCANCEL);
}

void CDlgLogSave::OnDestroy() {
    // The tasks outlive the worker only; it has ended before the dialog closes.
    JoinWorker();
    m_Tasks.clear();
    CDialog::OnDestroy();
}

// The order is the order of work: logs first, then the optional documents and trace, and the zip
// last, so that it comes after everything that writes. One time stamp is shared by the saving
// tasks.
void CDlgLogSaveZK::BuildTasks() {
    std::wstring prefix;
    theApp.GetTimeStamp(prefix);
    m_Tasks.clear();
    auto save = std::make_unique<TaskSaveLog>();
    save->m_strFolder = prefix;
    save->m_pPlotter = m_pPlotter;
    m_Tasks.push_back(std::move(save));
    const unsigned level = theApp.Kind().FeatureLevel();
    if (level >= 3) {
        CInfoPrinterZW info;
        CUsbIf usb(theApp.m_nCurDevice);
        const bool ok = usb.GetPrinterInfo(info) >= 0;
        // A failed query leaves no half-read values for the tests below.
        if (!ok) info.Clear();
        if (level >= 4) {
            auto menu = [&](int nLanguage) {
                auto t = std::make_unique<TaskSavePDF_ZK>();
                t->SetParam(nLanguage, prefix, false);
                m_Tasks.push_back(std::move(t));
            };
            // Menu 0 is left out only when the printer answered and byte 31 is 0 or 1; without an
            // answer it is included. Menus 1 and 2 are added regardless.
            if (!ok || (info.GetUInt8(31) != 0 && info.GetUInt8(31) != 1)) menu(0);
            menu(1);
            menu(2);
        }
        // Only the lowest bit counts: a value of 3 adds the trace, a value of 2 does not.
        if (info.GetUInt8(57) & 1) {
            auto t = std::make_unique<TaskSaveTraceZK>();
            t->SetFolder(prefix);
            m_Tasks.push_back(std::move(t));
        }
    }
    m_Tasks.push_back(std::make_unique<TaskZip>());
}

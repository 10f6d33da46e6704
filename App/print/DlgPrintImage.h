// The modal "Data Sending..." dialog of an image print. A worker thread opens the job, streams
// the reader's lines in chunks of 256, waits for the printer to finish and closes the job; copies
// are separate jobs with a countdown between them, or repeats inside one job. The family classes
// differ only in how a job is opened and how lines and status travel.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "controls/MyButton.h"
#include "controls/MyProgressCtrl.h"
#include "controls/MyStatic.h"
#include "core/UsbIf.h"
#include "platform/ui/Dialog.h"
#include "print/ChunkFeeder.h"
#include "print/ImageReader.h"
#include "print/PrintModeBlock.h"

// The job records the dialogs build, in the layouts Tintlink's job opens read.
using PrintJobRecord = JobStartRecord;      // GLN, XQ and XQ2
using PrintJobRecordZK = JobStartRecordZK;  // ZW

class CDlgPrintImage : public CDialog {
public:
    // What the worker sends the dialog to change its controls on the UI thread: a text (wParam the
    // control id, lParam a const std::string*) and the progress position (wParam).
    static constexpr UINT kMsgSetText = 0x8000 + 0x322;
    static constexpr UINT kMsgSetProgress = 0x8000 + 0x323;

    explicit CDlgPrintImage(CWnd* pPage);
    ~CDlgPrintImage() override;

    // Returns after the worker has ended.
    INT_PTR DoModal() override;

    PrintModeBlock m_PrintMode;
    int m_nCopies = 1;
    int m_nInterval = 1;
    int m_nRepeat = 0;
    int m_nTotalLines = 0;
    CWnd* m_pPage = nullptr;
    std::atomic<uint8_t> m_bCancel{0};
    std::atomic<uint8_t> m_bEnded{0};
    int m_nChunkLines = 256;
    int m_nLineBytes = 0;
    CImageReader* m_pReader = nullptr;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    virtual void ShowFailure();
    virtual void Finish();
    virtual bool StartJob(CUsbIf& job) = 0;
    virtual int WriteLines(CUsbIf& job, uint32_t nLines, int32_t nLineBytes, const uint8_t* pData) = 0;
    virtual void AbortJob(CUsbIf& job);
    virtual void CloseJob(CUsbIf& job);
    virtual int GetStatus(CUsbIf& job) = 0;

    // The job description every family record is made of, in the GLN / XQ2 arrangement.
    PrintJobRecord MakeJobRecord() const;
    // A job record value for the current printer with the application's units.
    static CUsbIf MakeJobIf();
    // False when the open failed or (outside demonstration) the status holds a FATAL or COR1 code.
    static bool JobStarted(bool bOpened, const CUsbIf& job);

private:
    void ImagePrintThread();
    // Starts the reader on the next pass (bLast: the pass that ends the job; bJobOpen: the bar may
    // show its lines at once).
    void BeginImagePass(bool bLast, bool bJobOpen);
    // Sends the pass BeginImagePass started.
    bool SendImagePass(CUsbIf& job);
    bool SendChunk(CUsbIf& job, uint32_t nLines, const uint8_t* pData);
    bool WaitPrintEnd(CUsbIf& job);
    void WaitBetweenJobs();
    void LogSendError(CUsbIf& job, int nCode);
    void LogLine(const std::string& strText, bool bSeparated);
    void SendToPage(const std::string& strText, bool bSeparated);
    // Texts travel to the UI thread as sent messages; the bar's position is posted, so that the
    // stream never waits for the screen.
    void SetItemText(UINT nId, const std::string& strText);
    void SetProgress(int nPos);

    CMyStatic m_staticStatus;
    CMyStatic m_staticRemain;
    CMyStatic m_staticCount;
    CMyButton m_btnAbort;
    CMyProgressCtrl m_progress;
    std::thread m_worker;
    // The line chunks: read on their own thread while the previous one is sent.
    CChunkFeeder m_feeder;
    // The bar's position from the lines read, and whether it is shown yet (not before the job is
    // open); under the lock, so that its positions are posted in order.
    std::mutex m_progressLock;
    int m_nReadPercent = -1;
    bool m_bShowProgress = false;
};

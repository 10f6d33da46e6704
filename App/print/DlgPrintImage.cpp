// The image-print worker. Every job that was attempted is closed, after an abort when it was
// interrupted; a band the printer refuses with a FATAL or COR1 code stops the job and is not
// counted as sent; every wait on the printer also ends on Abort.
#include "print/DlgPrintImage.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/FormatText.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "platform/sys/Clock.h"
#include "res/print_ids.h"

namespace {

// Runs an image print on a worker thread while the dialog shows its progress. OnInitDialog starts
// the worker, ImagePrintThread opens the reader and the chunk ring, and for a pass BeginImagePass
// starts reading, StartJob opens the job, SendImagePass drains the ring and WaitPrintEnd polls
// until the printer is idle. The worker changes the controls through messages to WindowProc, and
// m_bCancel is the flag with which OnCancel reaches the reader, the sender and the waits. Finish
// ends the run by closing the dialog.
constexpr UINT WM_PRINT_IMAGE_TEXT = CDlgPrintImage::kMsgSetText;
constexpr UINT WM_PRINT_IMAGE_PROGRESS = CDlgPrintImage::kMsgSetProgress;

// "<prefix> yy/mm/dd hh:mm:ss" in local time: the two-digit year is the log's own format.
std::string LocalTime(const char* pszPrefix) {
    const std::time_t now = static_cast<std::time_t>(GetClock().GetSystemTimeMs() / 1000);
    std::tm tm{};
    // The re-entrant call, since both the UI thread and the worker write such lines.
    localtime_r(&now, &tm);
    char buf[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k"
    std::strftime(buf, sizeof buf, "%y/%m/%d %H:%M:%S", &tm);
#pragma GCC diagnostic pop
    return std::string(pszPrefix) + buf;
}

}  // namespace

CDlgPrintImage::CDlgPrintImage(CWnd* pPage) : CDialog(IDD_PRINT_IMAGE, pPage), m_pPage(pPage) {}

CDlgPrintImage::~CDlgPrintImage() {
    if (m_worker.joinable()) m_worker.join();
}

INT_PTR CDlgPrintImage::DoModal() {
    const INT_PTR nResult = CDialog::DoModal();
    // The worker uses m_pReader and m_PrintMode, so the caller may release the reader only after
    // this join.
    if (m_worker.joinable()) m_worker.join();
    return nResult;
}

BOOL CDlgPrintImage::OnInitDialog() {
    CDialog::OnInitDialog();
    LogLine(LocalTime("Start "), true);
    m_staticStatus.Attach(this, IDC_PRINT_IMAGE_STATUS);
    m_staticRemain.Attach(this, IDC_PRINT_IMAGE_REMAIN);
    m_staticCount.Attach(this, IDC_PRINT_IMAGE_COUNT);
    m_btnAbort.Attach(this, IDCANCEL);
    m_progress.Attach(this, IDC_PRINT_IMAGE_PROGRESS);
    m_progress.SetRange(0, 100);
    // Started last, so that the worker's texts and positions find their controls attached.
    m_worker = std::thread([this] { ImagePrintThread(); });
    return FALSE;
}

// While the worker runs, this only raises the flag; the dialog stays until Finish has set m_bEnded
// and asks for the close again.
void CDlgPrintImage::OnCancel() {
    m_bCancel = 1;
    if (m_bEnded) CDialog::OnCancel();
}

LRESULT CDlgPrintImage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PRINT_IMAGE_TEXT) {
        const auto& text = *reinterpret_cast<const std::string*>(lParam);
        if (wParam == IDC_PRINT_IMAGE_STATUS) m_staticStatus.SetText(text);
        if (wParam == IDC_PRINT_IMAGE_REMAIN) m_staticRemain.SetText(text);
        if (wParam == IDC_PRINT_IMAGE_COUNT) m_staticCount.SetText(text);
        return 0;
    }
    if (message == WM_PRINT_IMAGE_PROGRESS) {
        m_progress.SetPos(static_cast<int>(wParam));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// SendMessage returns after WindowProc has used the pointer, so a temporary string may be passed;
// a posted message would leave it dangling.
void CDlgPrintImage::SetItemText(UINT nId, const std::string& strText) {
    SendMessage(WM_PRINT_IMAGE_TEXT, nId, reinterpret_cast<LPARAM>(&strText));
}

void CDlgPrintImage::SetProgress(int nPos) {
    PostMessage(WM_PRINT_IMAGE_PROGRESS, static_cast<WPARAM>(nPos), 0);
}

void CDlgPrintImage::SendToPage(const std::string& strText, bool bSeparated) {
    if (m_pPage)
        m_pPage->SendMessage(WM_PRINT_LOG_LINE, bSeparated ? 1 : 0,
                             reinterpret_cast<LPARAM>(strText.c_str()));
}

void CDlgPrintImage::LogLine(const std::string& strText, bool bSeparated) {
    SendToPage(strText, bSeparated);
    // Before OnInitDialog attached the status text only the page hears the line.
    if (m_staticStatus.GetSafeHwnd()) SetItemText(IDC_PRINT_IMAGE_STATUS, strText);
}

void CDlgPrintImage::ShowFailure() {
    LogLine(m_bCancel ? "Aborted" : "Error Occurred.", false);
    Sleep(2000);
}

// Called once the reader thread has ended, because it frees the buffers that thread writes.
// m_bEnded must be set before WM_CLOSE is posted, or OnCancel would merely raise the cancel flag
// and the dialog would stay open.
void CDlgPrintImage::Finish() {
    m_feeder.Free();
    LogLine(LocalTime("End "), false);
    Sleep(2000);
    m_bEnded = 1;
    PostMessage(WM_CLOSE);
}

void CDlgPrintImage::AbortJob(CUsbIf& job) {
    if (!theApp.m_bDemo) USBLibAbortPrintJob(job.m_nOpenHandle, &job.m_Status);
}

void CDlgPrintImage::CloseJob(CUsbIf& job) {
    if (!theApp.m_bDemo) USBLibClose(job.m_nOpenHandle);
}

CUsbIf CDlgPrintImage::MakeJobIf() {
    CUsbIf job(theApp.m_nCurDevice);
    job.m_nSizeUnit = theApp.m_nSizeUnit;
    job.m_nTempUnit = theApp.m_nTempUnit;
    job.m_nOpenHandle = -1;
    job.m_Status = {};
    return job;
}

bool CDlgPrintImage::JobStarted(bool bOpened, const CUsbIf& job) {
    if (!bOpened) return false;
    if (theApp.m_bDemo) return true;
    return (job.m_Status.DEVICE_STATUS & (TINTLINK_DS_FATAL_V | TINTLINK_DS_COR1_V)) == 0;
}

PrintJobRecord CDlgPrintImage::MakeJobRecord() const {
    const PrintModeBlock& m = m_PrintMode;
    PrintJobRecord r{};
    r.horizontalDpi = m.xDpi;
    r.verticalDpi = m.yDpi;
    r.width = m_pReader->GetLinePixel();
    // Already multiplied by the repeats, so ImagePrintThread works it out before it opens a job.
    r.totalLines = static_cast<uint32_t>(m_nTotalLines);
    r.valueA = m.leftOffset;
    r.valueB = m.topOffset;
    r.valueC = m.reserved1;
    r.colorMask = m_pReader->m_nColorMask;
    r.byteD = m.direction;
    r.byteE = m.dotLevel;
    r.bitsPerPixel = m.bitsPerPixel;
    r.wordF = m.modeGroup;
    r.wordG = m.modeCode;
    r.wordH = m.density;
    r.wordI = m.smartPass;
    r.wordJ = m.imageWidthScan;
    r.wordK = m.jobFlags;
    r.valueL = m.feedAdjust;
    r.valueM = static_cast<uint32_t>(m.afterHeaterTemp);
    r.valueN = static_cast<uint32_t>(m.printHeaterTemp);
    r.valueO = static_cast<uint32_t>(m.preHeaterTemp);
    r.wordP = m.reserved2;
    return r;
}

void CDlgPrintImage::ImagePrintThread() {
    m_bCancel = 0;
    m_bEnded = 0;
    CImageReader& reader = *m_pReader;
    const uint32_t nHeight = reader.m_nHeight;
    m_nTotalLines = static_cast<int>(std::min<uint32_t>(nHeight, 0x7FFFFFF7));
    if (m_nRepeat != 0) {
        // The product is taken in 64 bits. At 1000000 lines and 5000 repeats it is 5000000000,
        // above the limit of 2147483639, so the repeats drop to 2147. A height of 0 gives 0 and
        // never reaches the division.
        if (static_cast<uint64_t>(static_cast<uint32_t>(m_nRepeat)) * nHeight >= 0x7FFFFFF7u)
            m_nRepeat = static_cast<int>(0x7FFFFFF7u / nHeight);
        m_nTotalLines = static_cast<int>(nHeight * static_cast<uint32_t>(m_nRepeat));
    }
    // Set before Open, because CBinReader sizes its lines from it there.
    reader.m_nBitsPerPixel = m_PrintMode.bitsPerPixel;
    if (!reader.Open()) {
        LogLine("Error open image.", true);
        SendToPage(orvn::ToUtf8(reader.GetMessageText()), true);
        reader.Close();
        ShowFailure();
        Finish();
        return;
    }
    if (!reader.GetMessageText().empty()) SendToPage(orvn::ToUtf8(reader.GetMessageText()), true);

    m_nChunkLines = 256;
    m_nLineBytes = static_cast<int>(reader.GetLineBytes());
    if (!m_feeder.Allocate(static_cast<size_t>(m_nLineBytes), static_cast<uint32_t>(m_nChunkLines))) {
        LogLine("Out of memory.", true);
        reader.Close();
        ShowFailure();
        Finish();
        return;
    }
    // Set only past the early exits above, which return without clearing it.
    theApp.m_bImagePrintActive = 1;

    if (m_nRepeat > 0) {
        SetProgress(0);
        CUsbIf job = MakeJobIf();
        BeginImagePass(m_nRepeat == 1, false);
        if (!StartJob(job)) {
            // The reader thread may be asleep on a full ring; it must be stopped before the image
            // is closed and Finish frees the buffers.
            m_feeder.EndPass();
            LogSendError(job, 0);
            ShowFailure();
            CloseJob(job);
        } else {
            bool bSent = true;
            for (int i = 0; i < m_nRepeat && bSent; ++i) {
                SetItemText(IDC_PRINT_IMAGE_COUNT, FormatCut(128, "%d/%d", i + 1, m_nRepeat));
                // Pass 0 was started before the job opened. Only the last pass hands over a
                // partial chunk, so lines of neighbouring repeats can share one.
                if (i > 0) BeginImagePass(i == m_nRepeat - 1, true);
                if (!SendImagePass(job)) {
                    ShowFailure();
                    AbortJob(job);
                    CloseJob(job);
                    bSent = false;
                }
            }
            // WaitPrintEnd closes the job on both of its ways out, so no CloseJob follows.
            if (bSent) WaitPrintEnd(job);
        }
    } else {
        for (int e = 0; e < m_nCopies; ++e) {
            if (e > 0)
                WaitBetweenJobs();
            else if (m_nInterval != 0)
                Sleep(2000);
            if (m_bCancel) {
                ShowFailure();
                break;
            }
            SetProgress(0);
            SetItemText(IDC_PRINT_IMAGE_COUNT, FormatCut(128, "%d/%d", e + 1, m_nCopies));
            CUsbIf job = MakeJobIf();
            BeginImagePass(true, false);
            if (!StartJob(job)) {
                m_feeder.EndPass();
                LogSendError(job, 0);
                ShowFailure();
                CloseJob(job);
                break;
            }
            if (!SendImagePass(job)) {
                ShowFailure();
                AbortJob(job);
                CloseJob(job);
                break;
            }
            if (!WaitPrintEnd(job)) break;
        }
    }
    theApp.m_bImagePrintActive = 0;
    reader.Close();
    Finish();
}

// The reader starts on a pass before the job opens, so the first chunk is ready when the job is.
// The bar only moves once the job is open: a job the printer refuses or makes wait shows nothing
// read.
void CDlgPrintImage::BeginImagePass(bool bLast, bool bJobOpen) {
    CImageReader& reader = *m_pReader;
    // The previous pass's thread was joined by SendImagePass, so it no longer reads from the
    // image.
    reader.Rewind();
    const uint32_t nHeight = reader.m_nHeight;
    {
        std::lock_guard<std::mutex> lock(m_progressLock);
        m_nReadPercent = -1;
        m_bShowProgress = bJobOpen;
    }
    // The bar moves in whole percents of the lines read; a message per line would cost the stream.
    m_feeder.StartPass(reader, nHeight, bLast, m_bCancel, [this, nHeight](uint32_t i) {
        // In 64 bits because i x 100 passes 32 bits from about 42.9 million lines. For 1000 lines
        // the last index 999 gives 99; SendImagePass sets the 100.
        const int nPercent = static_cast<int>(uint64_t{i} * 100 / nHeight);
        // Read without the lock: during a pass only this thread changes the value.
        if (nPercent == m_nReadPercent) return;
        std::lock_guard<std::mutex> lock(m_progressLock);
        m_nReadPercent = nPercent;
        if (m_bShowProgress) SetProgress(nPercent);
    });
}

bool CDlgPrintImage::SendImagePass(CUsbIf& job) {
    LogLine("Print Start !", true);
    {
        std::lock_guard<std::mutex> lock(m_progressLock);
        // Catches up with the lines read while the job was opening, before the reader thread
        // begins to move the bar itself.
        if (!m_bShowProgress && m_nReadPercent >= 0) SetProgress(m_nReadPercent);
        m_bShowProgress = true;
    }
    const uint8_t* pData = nullptr;
    uint32_t nLines = 0;
    while (m_feeder.Next(pData, nLines)) {
        const bool bSent = SendChunk(job, nLines, pData);
        m_feeder.Release();
        if (!bSent) {
            m_feeder.EndPass();
            return false;
        }
    }
    // Next returning false does not tell success from a read error or a cancel; the reader's end
    // value does.
    switch (m_feeder.EndPass()) {
        case CChunkFeeder::End::Done:
            break;
        case CChunkFeeder::End::Cancelled:
            LogLine("Cancel", true);
            return false;
        default:
            return false;
    }
    SetProgress(100);
    return true;
}

bool CDlgPrintImage::SendChunk(CUsbIf& job, uint32_t nLines, const uint8_t* pData) {
    for (;;) {
        if (m_bCancel) {
            LogLine("Cancel", true);
            return false;
        }
        const int r = WriteLines(job, nLines, m_nLineBytes, pData);
        if (r == 1) return true;
        const int c = job.GetErrorClass();
        if (c == 1 || c == 2) {
            // A band the printer did not take is not sent: stop the job instead of going on.
            LogSendError(job, r);
            return false;
        }
        // A result of 0, or error class 3 with any result but 1, falls through to the wait and
        // sends the same chunk again. Otherwise a negative result fails and a positive one counts
        // as sent.
        if (r != 0 && c != 3) {
            if (r < 0) {
                LogSendError(job, r);
                return false;
            }
            return true;
        }
        Sleep(500);
    }
}

// Polls until the printer is no longer busy. Status 0 means ask again after half a second, 1 that
// the record can be judged, and other values end in failure. The job is closed here whichever way
// it ends, so callers must not close it again.
bool CDlgPrintImage::WaitPrintEnd(CUsbIf& job) {
    for (;;) {
        if (m_bCancel) break;
        int s = GetStatus(job);
        while (s == 0 && !m_bCancel) {
            Sleep(500);
            s = GetStatus(job);
        }
        if (m_bCancel || s != 1) break;
        const int c = job.GetErrorClass();
        if (c == 1 || c == 2) break;
        if (!job.IsBusy()) {
            CloseJob(job);
            return true;
        }
        Sleep(500);
    }
    // Cancel, a bad status and error classes 1 and 2 meet here; the abort needs the open handle,
    // so it comes before the close.
    ShowFailure();
    AbortJob(job);
    CloseJob(job);
    return false;
}

void CDlgPrintImage::WaitBetweenJobs() {
    SetItemText(IDC_PRINT_IMAGE_STATUS, "Waiting...");
    for (int r = m_nInterval; r >= 1; --r) {
        SetItemText(IDC_PRINT_IMAGE_REMAIN, FormatCut(128, "Remain %d[s]", r));
        Sleep(1000);
        // Tested after each second, so Abort takes effect within about one second; an interval of
        // 3 counts 3, 2, 1.
        if (m_bCancel) return;
    }
    SetItemText(IDC_PRINT_IMAGE_REMAIN, "");
}

// Both StartJob failures pass code 0, while SendChunk passes the result of WriteLines; the status
// fields are those the last call left in job.m_Status.
void CDlgPrintImage::LogSendError(CUsbIf& job, int nCode) {
    const UsbStatusRecord& s = job.m_Status;
    LogLine(FormatCut(128, "Send Data Error.(%d)", nCode), true);
    LogLine(FormatCut(128, "State(0x %x)", unsigned{s.DEVICE_STATUS}), true);
    LogLine(FormatCut(128, "Fatal(0x %x)", unsigned{s.FATAL}), true);
    LogLine(FormatCut(128, "Cor1 (0x %x)", unsigned{s.COR1}), true);
    LogLine(FormatCut(128, "Cor2 (0x %x)", unsigned{s.COR2}), true);
    LogLine(FormatCut(128, "Warning(0x %x)", unsigned{s.WARNING}), true);
    LogLine(FormatCut(128, "width(%d)", static_cast<int>(m_pReader->m_nWidth)), true);
    LogLine(FormatCut(128, "height(%d)", static_cast<int>(m_pReader->m_nHeight)), true);
}

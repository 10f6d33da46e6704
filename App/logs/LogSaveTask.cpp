// The log-save steps.
#include "logs/LogSaveTask.h"

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "logs/Log.h"
#include "logs/SaveAllLogs.h"
#include "platform/sys/Clock.h"
#include "records/InfoCurrentZW.h"
#include "records/InfoDocument.h"

// Carries out the single steps of a log save, talking to the current device through CUsbIf and
// writing through g_pfnWriteLogFile. The document step needs SetParam before Run, since that fixes
// the language index. The index selects the file name in this table, the build command 300 to 307
// and the download 16 to 23, so the order here must match both.
const char* const kMenuDocumentNames[8] = {"menu.pdf",    "menu_en.pdf", "menu_ja.pdf", "menu_fr.pdf",
                                           "menu_it.pdf", "menu_de.pdf", "menu_es.pdf", "menu_pt.pdf"};

void LogSaveTask::Cancel() {
    m_cs.Lock();
    m_bCancel = 1;
    m_cs.Unlock();
}

bool LogSaveTask::IsCancelled() {
    // If the lock cannot be taken, the answer is "not cancelled" and the step goes on.
    if (!m_cs.Lock()) return false;
    const bool b = m_bCancel != 0;
    m_cs.Unlock();
    return b;
}

int TaskSaveLog::Run() {
    // Named so that it lives until Run returns; an unnamed temporary would be gone before
    // SaveAllLogs starts.
    const CSaveLogsCancel cancel([this] { return IsCancelled(); });
    return SaveAllLogs(m_strFolder, m_pPlotter) != 1;
}

void TaskSavePDF_ZK::SetParam(int nLanguage, const std::wstring& strFolder, bool bNoGenerate) {
    m_strFolder = strFolder;
    m_nLanguage = nLanguage < 0 || nLanguage > 7 ? 0 : nLanguage;
    m_bGenerate = bNoGenerate ? 0 : 1;
    m_strFileName = kMenuDocumentNames[m_nLanguage];
}

int TaskSavePDF_ZK::Weight() {
    if (!m_bGenerate) return 1000;
    if (m_nLanguage == 2 || (m_nLanguage == 0 && theApp.m_nLaguage == 1)) return 15200;
    return 8500;
}

int TaskSavePDF_ZK::Run() {
    if (theApp.m_bDemo) {
        // A quarter of the weight: 15200 becomes a pause of 3800 ms.
        Sleep(static_cast<uint32_t>(Weight() / 4));
        return 1;
    }
    if (m_bGenerate) {
        uint8_t snap[16];
        theApp.GetUnitStatusZW(snap);
        if (snap[15] && !Generate()) return 0;
    }
    Download();
    return 1;
}

bool TaskSavePDF_ZK::Generate() {
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.ExecMaintenanceZW(static_cast<uint16_t>(300 + m_nLanguage), 0)) return false;
    // Phase 1 waits for the build to be seen running, phase 2 for it to end.
    for (int phase = 0; phase < 2; ++phase) {
        const int limit = phase == 0 ? kStartPolls : kFinishPolls;
        for (int poll = 0;; ++poll) {
            CInfoCurrentZW cur;
            const bool read = usb.GetCurrentInfo(cur) >= 0;
            const bool running = read && cur.GetUInt8(170) != 0;
            // A failed read ends neither phase; in phase 2 it would otherwise pass for a build
            // that has ended.
            if (read && running == (phase == 0)) break;
            // The check comes before the pause, so 120 polls hold 119 pauses: the start is given
            // up after about 60 seconds plus the time of the reads, the end after about 600.
            if (IsCancelled() || poll + 1 >= limit) return false;
            Sleep(500);
        }
    }
    return true;
}

bool TaskSavePDF_ZK::Download() {
    CInfoPDF pdf;
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.GetBulkData(pdf.GetVector(), static_cast<uint16_t>(16 + m_nLanguage))) return false;
    // No separator is added here, so m_strLogFolder and m_strFolder must bring their own.
    const std::string path = orvn::ToUtf8(theApp.m_strLogFolder + m_strFolder) + m_strFileName;
    const auto& v = pdf.GetVector();
    return g_pfnWriteLogFile(path, std::string(v.begin(), v.end()));
}

int TaskSaveTraceZK::Run() {
    CInfoTrace trace;
    CUsbIf usb(theApp.m_nCurDevice);
    if (!usb.GetBulkData(trace.GetVector(), 512)) return 0;
    const auto& v = trace.GetVector();
    const std::string data(v.begin(), v.end());
    const std::string folder = orvn::ToUtf8(theApp.m_strLogFolder);
    // The second copy is tried only once the first is written; if it fails, the first stays in
    // place.
    return g_pfnWriteLogFile(folder + "TRACE.BIN", data) &&
           g_pfnWriteLogFile(folder + orvn::ToUtf8(m_strFolder) + "TRACE.BIN", data);
}

int TaskZip::Run() { return theApp.CompressLog(); }

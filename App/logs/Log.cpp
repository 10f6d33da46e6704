// The shared flow of the log kinds: read, write the working copy, copy it under the prefix.
#include "logs/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "platform/sys/AtomicFile.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "records/InfoErrorLog.h"
#include "records/InfoHead.h"
#include "records/InfoHeadLog.h"
#include "records/InfoInkHis.h"
#include "records/InfoMainteLog.h"
#include "records/InfoPrinter.h"

bool WriteLogFile(const std::string& path, const std::string& data) {
    // Whole or not at all; the rename is atomic for readers, the flush to disk is left to the system
    // (a save writes some twenty files, and an interrupted one is repeated the next day).
    return CAtomicFile::WriteWhole(path, data, nullptr, false);
}

LogFileWriter g_pfnWriteLogFile = &WriteLogFile;

bool ReadLogFile(const std::string& path, void* pData, size_t nSize) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    size_t done = 0;
    auto* p = static_cast<uint8_t*>(pData);
    while (done < nSize) {
        const ssize_t n = ::read(fd, p + done, nSize - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return done == nSize;
}

namespace logs_detail {
int ReadInto(CUsbIf& usb, CInfoErrorLog& r) { return usb.GetErrorLog(r) ? 1 : 0; }
int ReadInto(CUsbIf& usb, CInfoMainteLog& r) { return usb.GetMainteLog(r) ? 1 : 0; }
int ReadInto(CUsbIf& usb, CInfoTotalMainteLog& r) { return usb.GetTotalMainteLog(r) ? 1 : 0; }
int ReadInto(CUsbIf& usb, CInfoHeadLog& r) { return usb.GetHeadLog(r) ? 1 : 0; }
int ReadInto(CUsbIf& usb, CInfoPrinter& r) { return usb.GetPrinterInfo(r) >= 0 ? 1 : 0; }
int ReadInto(CUsbIf& usb, CInfoInkHis& r) { return usb.GetInkHistory(r) >= 0 ? 1 : 0; }
int ReadInto(CUsbIf& usb, CInfoHead& r) { return usb.GetHeadInfo(r) >= 0 ? 1 : 0; }
}  // namespace logs_detail

int CLog::Load() {
    if (!m_def.bLoads) return 1;
    m_record.Clear();
    const std::string path = orvn::ToUtf8(theApp.m_strLogFolder) + m_def.pszBin;
    return ReadLogFile(path, m_record.GetData(), static_cast<size_t>(m_record.GetSize())) ? 1 : 0;
}

int CLog::Read() {
    m_record.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    return ReadRecord(usb);
}

int CLog::WriteTwice(const char* pszName, const std::string& strPrefix, const std::string& data) {
    const std::string folder = orvn::ToUtf8(theApp.m_strLogFolder);
    // The saved copy is made from the same bytes once the working copy is complete.
    if (!g_pfnWriteLogFile(folder + pszName, data)) return 0;
    return g_pfnWriteLogFile(folder + strPrefix + pszName, data) ? 1 : 0;
}

int CLog::SaveBin(std::wstring strPrefix) {
    const std::string data(reinterpret_cast<const char*>(m_record.GetData()),
                           static_cast<size_t>(m_record.GetSize()));
    return WriteTwice(m_def.pszBin, orvn::ToUtf8(strPrefix), data);
}

std::string CLog::FormatCsv() const {
    auto& r = const_cast<CInfoData&>(m_record);
    return FormatLogCsv(m_def.csv, r.GetData(), static_cast<size_t>(r.GetSize()), m_def.nEntries);
}

int CLog::SaveCsv(std::wstring strPrefix) {
    if (!m_def.pszCsv) return 1;
    return WriteTwice(m_def.pszCsv, orvn::ToUtf8(strPrefix), FormatCsv());
}

int CLog::Save(std::wstring strPrefix) {
    // The cursor belongs to the user-interface thread; the log-save worker saves without it.
    std::optional<CWaitCursor> wait;
    if (UiIsUiThread()) wait.emplace();
    return Read() && SaveBin(strPrefix) && SaveCsv(strPrefix) ? 1 : 0;
}

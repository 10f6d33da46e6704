// The save-all procedures: one shared run over each family's log objects.
#include "logs/SaveAllLogs.h"

#include <filesystem>
#include <initializer_list>

#include "core/DatedSet.h"
#include "core/OrvnApp.h"
#include "core/PathText.h"
#include "core/UsbIf.h"
#include "logs/LogKinds.h"
#include "logs/LogStringPlotterGLN.h"
#include "logs/LogStringPlotterXQ.h"
#include "logs/LogStringPlotterZW.h"
#include "logs/PdfMainteLog.h"

// Saves a printer's logs as one set through RunSave, to which each family passes its log objects,
// error entry count and report writer. RunSave reads the error log and printer information first,
// and CountNewerErrors helps decide whether an automatic run is worth saving. Then come the log
// files, the optional report and, last, the remembered firmware and error time. A failure or
// cancellation on the way removes the files already written under the prefix. Cancellation is
// asked through a per-thread chain of CSaveLogsCancel objects.
int CountNewerErrors(const uint8_t* p, int nEntries, uint32_t tStored) {
    int n = 0;
    for (int i = 0; i < nEntries; ++i) {
        // Entry 2, for example, starts at 4 + 88 = byte 92. The block must hold 4 + 44 * nEntries
        // bytes: 45016 for 1023 entries, 64992 for 1477.
        const uint8_t* e = p + 4 + 44 * i;
        const uint32_t t = (uint32_t{e[0]} << 24) | (uint32_t{e[1]} << 16) | (uint32_t{e[2]} << 8) | e[3];
        if (t != 0 && t > tStored) ++n;
    }
    return n;
}

namespace {

using ReportWriter = void (*)(CLogStringPlotter& plotter);

// The family's report of a loaded plotter; a plotter of another family gets none.
template <class Plotter, class Pdf>
void WriteReport(CLogStringPlotter& plotter) {
    // The report's FillPage casts the plotter to this type without a check, so the test has to
    // happen here.
    if (!dynamic_cast<Plotter*>(&plotter)) return;
    Pdf report;
    report.SetPlotter(&plotter);
    WriteMainteLogPdf(report);
}

// The time of the first entry, in the same layout CountNewerErrors reads; RunSave stores it as the
// mark for the next run's comparison.
uint32_t Entry0Time(CInfoData& error) {
    const uint8_t* p = error.GetData() + 4;
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The firmware text of a printer-information record: 16 bytes at 260, up to the first NUL.
std::wstring FirmwareText(CInfoPrinter& info) {
    return CLogStringPlotter::CharsToString(info.GetData() + 260, 16);
}

void RemoveDatedSet(const std::wstring& strPrefix) {
    // An empty prefix would match every name below and delete the whole log folder.
    if (strPrefix.empty()) return;  // no dated set: only the working copies, each whole
    const std::string prefix = orvn::ToUtf8(strPrefix);
    std::error_code ec;
    // With the error code a missing folder gives an empty loop instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(orvn::ToUtf8(theApp.m_strLogFolder), ec)) {
        const std::string name = e.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0 && e.is_regular_file(ec))
            std::filesystem::remove(e.path(), ec);
    }
}

int RunSave(bool bForce, const std::wstring& strPrefix, CLogStringPlotter* pPlotter, CLog& error,
            int nEntries, std::initializer_list<CLog*> others, CInfoPrinter& info, ReportWriter report) {
    if (theApp.m_bDemo && !bForce) return 0;
    // The remembered values are kept per model and serial number, so one printer's state does not
    // make another's save skip.
    const std::wstring identity = L"_" + theApp.m_strCurDevice + L"_" + theApp.m_strCurSerial;
    const std::wstring storedFw = theApp.GetSettingString(L"LastLogFwVersion" + identity);
    // The setting is a signed int; the cast brings back times from 0x80000000 up as the unsigned
    // values they were.
    const auto storedTime = static_cast<uint32_t>(theApp.GetSettingInt(L"LastLogErrorTime" + identity));

    if (CSaveLogsCancel::Requested() || !error.Read()) return 1;
    info.Clear();
    CUsbIf usb(theApp.m_nCurDevice);
    if (CSaveLogsCancel::Requested() || usb.GetPrinterInfo(info) < 0) return 1;
    const std::wstring fw = FirmwareText(info);
    // An automatic run is skipped only with unchanged firmware and fewer than 500 newer errors:
    // 499 returns 3, while 500 or a different firmware text saves.
    if (!bForce && storedFw == fw &&
        CountNewerErrors(error.GetRecord().GetData(), nEntries, storedTime) < kNewErrorThreshold)
        return 3;

    // A save that stops half way (the printer unplugged, the disk full) leaves no part of its dated
    // set: the next archive would take such a part in as if it were a whole save. One that is killed
    // leaves its marker, by which the next start (and the next archive) removes the set.
    CDatedSetMarker marker;
    // The marker has to exist before the first file of the set. Without a prefix there is no dated
    // set and no marker.
    if (!strPrefix.empty() && !marker.Begin(orvn::ToUtf8(theApp.m_strLogFolder), orvn::ToUtf8(strPrefix)))
        return 1;
    auto failed = [&] {
        RemoveDatedSet(strPrefix);
        return 1;
    };
    // The error log was already read for the comparison, so only its two files are written here.
    if (!error.SaveBin(strPrefix) || !error.SaveCsv(strPrefix)) return failed();
    for (CLog* log : others)
        if (CSaveLogsCancel::Requested() || !log->Save(strPrefix)) return failed();

    if (CSaveLogsCancel::Requested()) return failed();
    if (pPlotter) {
        // The prefix also names the PDF and supplies the date in its page header, so it is set
        // before the report is written.
        pPlotter->SetFolder(strPrefix);
        if (!pPlotter->Load()) return failed();
        report(*pPlotter);  // its outcome does not change the result
    }
    marker.Complete();
    if (!theApp.m_bDemo) {
        // Stored only after a complete save. After a failed one the next automatic run still
        // compares with the old values and tries again.
        theApp.SetSettingString(L"LastLogFwVersion" + identity, fw);
        theApp.SetSettingInt(L"LastLogErrorTime" + identity, static_cast<int>(Entry0Time(error.GetRecord())));
    }
    return 0;
}

// Innermost live object of this thread; a save on another thread does not see it.
thread_local CSaveLogsCancel* t_pCancel = nullptr;

}  // namespace

CSaveLogsCancel::CSaveLogsCancel(std::function<bool()> cancelled)
    : m_cancelled(std::move(cancelled)), m_pOuter(t_pCancel) {
    t_pCancel = this;
}

// Puts the enclosing object back, which requires nested objects to end in reverse order of their
// creation.
CSaveLogsCancel::~CSaveLogsCancel() { t_pCancel = m_pOuter; }

bool CSaveLogsCancel::Requested() {
    // Outer objects are asked as well, so a nested one cannot hide an outer cancellation. One
    // without a question is passed over.
    for (CSaveLogsCancel* p = t_pCancel; p; p = p->m_pOuter)
        if (p->m_cancelled && p->m_cancelled()) return true;
    return false;
}

// The objects live on the stack for the run (about 126 KB for the later XQ layout).
int SaveAllLogsGLN(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter) {
    CLogErrorGLN error;
    CLogMainteGLN mainte;
    CLogHeadExchangeGLN headEx;
    CLogPrinterGLN printer;
    CLogInkHisGLN inkHis;
    CLogHeadGLN head;
    CInfoPrinterGLN info;
    return RunSave(bForce, strPrefix, pPlotter, error, 1023, {&mainte, &headEx, &printer, &inkHis, &head},
                   info, &WriteReport<CLogStringPlotterGLN, CPdfMainteLogGLN>);
}

int SaveAllLogsXQ_rev0(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter) {
    CLogErrorXQ_rev0 error;
    CLogMainteXQ_rev0 mainte;
    CLogPrinterXQ printer;
    CLogInkHisXQ inkHis;
    CLogHeadXQ head;
    CInfoPrinterXQ info;
    return RunSave(bForce, strPrefix, pPlotter, error, 1023, {&mainte, &printer, &inkHis, &head}, info,
                   &WriteReport<CLogStringPlotterXQ, CPdfMainteLogXQ>);
}

int SaveAllLogsXQ_rev1(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter) {
    CLogErrorXQ_rev1 error;
    CLogMainteXQ_rev1 mainte;
    CLogPrinterXQ printer;
    CLogInkHisXQ inkHis;
    CLogHeadXQ head;
    CLogHeadExchangeXQ headEx1;
    CLogHeadExchangeXQ_rev2 headEx2;
    CLogTotalMainteXQ total;
    // Level 1 takes the first head-exchange layout, level 2 and above the second. Both objects
    // exist, but only the chosen one is saved.
    CLog* headEx = theApp.Kind().FeatureLevel() < 2 ? static_cast<CLog*>(&headEx1) : &headEx2;
    CInfoPrinterXQ info;
    return RunSave(bForce, strPrefix, pPlotter, error, 1477,
                   {&mainte, &printer, &inkHis, &head, headEx, &total}, info,
                   &WriteReport<CLogStringPlotterXQ, CPdfMainteLogXQ>);
}

int SaveAllLogsXQ(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter) {
    if (theApp.Kind().FeatureLevel() != 0) return SaveAllLogsXQ_rev1(bForce, strPrefix, pPlotter);
    return SaveAllLogsXQ_rev0(bForce, strPrefix, pPlotter);
}

int SaveAllLogsZW(bool bForce, std::wstring strPrefix, CLogStringPlotter* pPlotter) {
    CLogErrorZW error;
    CLogMainteZW mainte;
    CLogHeadExchangeZW headEx;
    CLogPrinterZW printer;
    CLogInkHisZW inkHis;
    CLogHeadZW head;
    CInfoPrinterZW info;
    return RunSave(bForce, strPrefix, pPlotter, error, 1477, {&mainte, &headEx, &printer, &inkHis, &head},
                   info, &WriteReport<CLogStringPlotterZW, CPdfMainteLogZW>);
}

int SaveAllLogs(std::wstring strPrefix, CLogStringPlotter* pPlotter) {
    const PrinterKind kind = theApp.Kind();
    // Forced runs never return 3, and they also save in demonstration mode, where RunSave leaves
    // the remembered values alone.
    if (kind.IsGLN()) return SaveAllLogsGLN(true, strPrefix, pPlotter);
    if (kind.IsFamilyXQ()) return SaveAllLogsXQ(true, strPrefix, pPlotter);
    if (kind.IsZW()) return SaveAllLogsZW(true, strPrefix, pPlotter);
    return 1;
}

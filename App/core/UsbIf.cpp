/*
 * Carries the program's exchanges with the printer: records, logs, commands, bulk objects and
 * print jobs. Record and log transfers hold g_csUsb and run through Attempts and OpenCallClose,
 * which open the printer, require a ready status, transfer and close again; Command does the same
 * for exports that open the printer themselves. Print jobs differ, as their handle stays in
 * m_nOpenHandle for the later write and status calls. The calls leave their status in m_Status,
 * which the test methods at the end read without contacting the printer. In demo mode the methods
 * return fixed answers and no transfer takes place.
 */
#include "core/UsbIf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/OrvnApp.h"
#include "platform/sys/Clock.h"
#include "platform/sys/CodePage.h"
#include "platform/sys/SingleLock.h"
#include "records/InfoAdjust.h"
#include "records/InfoBulkDataBuffer.h"
#include "records/InfoCurrent.h"
#include "records/InfoErrorLog.h"
#include "records/InfoHead.h"
#include "records/InfoHeadLog.h"
#include "records/InfoHeater.h"
#include "records/InfoInk.h"
#include "records/InfoInkHis.h"
#include "records/InfoLargeLogList.h"
#include "records/InfoMainteLog.h"
#include "records/InfoMedia.h"
#include "records/InfoMediaAdj.h"
#include "records/InfoOfflinePrint.h"
#include "records/InfoPrintArea.h"
#include "records/InfoPrinter.h"
#include "records/InfoSensor.h"
#include "records/InfoSetHead.h"

// Held for a whole operation, including the pause between two attempts, so a failing printer
// delays other callers by at least that pause.
CCriticalSection g_csUsb;

namespace {

constexpr uint32_t kRetryPauseMs = 300;
// A bulk object larger than this is not a document the program could use; a printer announcing
// more must not make the program reserve it.
constexpr int32_t kMaxBulkObject = 256 * 1024 * 1024;
// What is reserved up front; a larger object grows the vector as its pages arrive.
constexpr int32_t kMaxBulkReserve = 4 * 1024 * 1024;
// A printer that keeps starting new objects must not hold g_csUsb for ever.
constexpr int kMaxBulkRestarts = 8;

// A transfer counts as successful only if this bit is set as well, whatever the export returned.
bool Ready(const UsbStatusRecord& s) { return (s.DEVICE_STATUS & TINTLINK_DS_READY) != 0; }

void Trace(const char* pszOperation, int nSite, int nValue) {
    char name[64];
    // The prefix takes 8 of the 39 characters that a trace record keeps, which leaves 31 for the
    // operation name.
    std::snprintf(name, sizeof name, "CUsbIf::%s", pszOperation);
    theApp.m_TraceLog.Add(name, nSite, nValue);
}

}  // namespace

CUsbIf::CUsbIf()
    : m_nDevice(-1), m_nSizeUnit(1), m_nTempUnit(1), m_nOpenHandle(-1), m_Status{}, m_nReplyLength(0) {}

// The units are copied from theApp at construction, so a later change there does not by itself
// reach an object that already exists.
CUsbIf::CUsbIf(int nDevice) : CUsbIf() {
    m_nDevice = nDevice;
    m_nSizeUnit = theApp.m_nSizeUnit;
    m_nTempUnit = theApp.m_nTempUnit;
}

// ---- the patterns ----

// Up to two attempts, the second 300 ms after a failed first one, which alone is traced.
template <class Call>
bool CUsbIf::Attempts(const char* pszOperation, int nSite, Call&& attempt) {
    // The callers hold g_csUsb around both attempts. A second failure shows only in the return
    // value, so the trace cannot tell a recovered operation from a failed one.
    for (int n = 1; n <= 2; ++n) {
        if (attempt()) return true;
        if (n == 1) {
            Trace(pszOperation, nSite, 1);
            Sleep(kRetryPauseMs);
        }
    }
    return false;
}

// One attempt of the open / call / close pattern; the printer is closed again on every path.
template <class Call>
bool CUsbIf::OpenCallClose(Call&& call) {
    // The open call fills m_Status, so readiness is known before anything is sent. A printer that
    // opens but is not ready counts as a failed attempt, yet still has to be closed.
    m_nOpenHandle = pcUSB_Open(m_nDevice, &m_Status);
    if (m_nOpenHandle == -1) return false;
    bool bOk = false;
    if (Ready(m_Status)) bOk = call(m_nOpenHandle);
    pcUSB_Close(m_nOpenHandle);
    // Reset so that no later call takes the closed handle for an open one.
    m_nOpenHandle = -1;
    return bOk;
}

// Returns -1 when both attempts fail, otherwise what the record's Check gives. Demo mode only runs
// CheckUntraced on the record and reports 0.
int CUsbIf::ReadRecord(const char* pszOperation, int nSite, CInfoData& record, Getter getter) {
    if (theApp.m_bDemo) {
        record.CheckUntraced();
        return 0;
    }
    CSingleLock lock(&g_csUsb, true);
    int nResult = -1;
    Attempts(pszOperation, nSite, [&] {
        return OpenCallClose([&](int32_t h) {
            // Cleared for each attempt, so a failed one does not leave the length of an earlier
            // reply behind.
            m_nReplyLength = 0;
            if (getter(h, record.GetData(), record.GetSize(), &m_nReplyLength, &m_Status) != 1 ||
                !Ready(m_Status)) {
                return false;
            }
            // The transfer itself worked, so a record that fails its check is not read again; the
            // caller gets the check result instead.
            nResult = record.Check();
            return true;
        });
    });
    return nResult;
}

// Works like ReadRecord but does not check the content: true only means that the transfer
// succeeded. The length received stays in m_nReplyLength.
bool CUsbIf::ReadLog(const char* pszOperation, int nSite, CInfoData& record, Getter getter) {
    if (theApp.m_bDemo) return true;
    CSingleLock lock(&g_csUsb, true);
    return Attempts(pszOperation, nSite, [&] {
        return OpenCallClose([&](int32_t h) {
            m_nReplyLength = 0;
            return getter(h, record.GetData(), record.GetSize(), &m_nReplyLength, &m_Status) == 1 &&
                   Ready(m_Status);
        });
    });
}

// A retry sends the same record again in full, even if the first attempt failed only because the
// status after the transfer was not ready.
bool CUsbIf::WriteRecord(const char* pszOperation, int nSite, CInfoData& record,
                         int32_t (*setter)(int32_t, const void*, int32_t, UsbStatusRecord*)) {
    if (theApp.m_bDemo) return true;
    CSingleLock lock(&g_csUsb, true);
    return Attempts(pszOperation, nSite, [&] {
        return OpenCallClose([&](int32_t h) {
            return setter(h, record.GetData(), record.GetSize(), &m_Status) == 1 && Ready(m_Status);
        });
    });
}

// The command exports open the printer themselves and return its handle or -1.
template <class Call>
bool CUsbIf::Command(const char* pszOperation, int nSite, Call&& call) {
    // Demo mode reports the command as accepted although nothing was sent.
    if (theApp.m_bDemo) return true;
    CSingleLock lock(&g_csUsb, true);
    return Attempts(pszOperation, nSite, [&] {
        // call must pass m_Status to its export, because acceptance is judged from that member
        // below. A command the printer does not accept is issued a second time, so call has to be
        // repeatable.
        const int32_t h = call();
        if (h == -1) return false;
        const bool bAccepted = Ready(m_Status);
        // Closed whether or not the command was accepted, since the export has left the printer
        // open.
        pcUSBLibClose(h);
        m_nOpenHandle = -1;
        return bAccepted;
    });
}

// ---- record reads ----

int CUsbIf::GetCurrentInfo(CInfoCurrent& record) {
    // Demo mode fills this record with sample data before ReadRecord's own demo branch could be
    // reached.
    if (theApp.m_bDemo) {
        record.SetDemoData();
        return 0;
    }
    return ReadRecord("GetCurrentInfo", 817, record, &pcUSB_GetCurrent);
}
// The short wrappers from here on pair a record with its export. The operation name and the site
// number go into the trace when the first attempt fails, so a distinct pair for each wrapper shows
// which transfer it was.
int CUsbIf::GetPrinterInfo(CInfoPrinter& r) {
    return ReadRecord("GetPrinterInfo", 852, r, &pcUSB_GetPrinterInfo);
}
int CUsbIf::GetInkInfo(CInfoInk& r) { return ReadRecord("GetInkInfo", 887, r, &pcUSB_GetInkInfo); }
int CUsbIf::GetHeadInfo(CInfoHead& r) { return ReadRecord("GetHeadInfo", 922, r, &pcUSB_GetHeadInfo); }
int CUsbIf::GetSensorInfo(CInfoSensor& r) { return ReadRecord("GetSensorInfo", 957, r, &pcUSB_GetSensor); }
int CUsbIf::GetMediaInfo(CInfoMedia& r) { return ReadRecord("GetMediaInfo", 993, r, &pcUSB_GetPaperInfo); }
int CUsbIf::GetReviseParameter(CInfoAdjust& r) {
    return ReadRecord("GetReviseParameter", 1028, r, &pcUSB_GetReviseParameter);
}
int CUsbIf::GetMediaRegAdjParameter(CInfoMediaAdj& r) {
    return ReadRecord("GetMediaRegAdjParameter", 1063, r, &pcUSB_GetMediaRegAdjParameter);
}
int CUsbIf::GetInkHistory(CInfoInkHis& r) {
    return ReadRecord("GetInkHistory", 1098, r, &pcUSB_GetUseTotalParameter);
}

// ---- log reads ----

namespace {
// The error-log and maintenance-log reads carry the capability level as their request flag.
int32_t ErrorLogRequest(int32_t h, void* p, int32_t n, int32_t* pOut, UsbStatusRecord* s) {
    // ReadLog passes five arguments and this export takes a sixth, so the adapter adds it. The
    // feature level is masked to 24 bits, so the cast cannot make it negative.
    return pcUSB_GetErrorLog(h, p, n, static_cast<int32_t>(theApp.Kind().FeatureLevel()), pOut, s);
}
int32_t MainteLogRequest(int32_t h, void* p, int32_t n, int32_t* pOut, UsbStatusRecord* s) {
    return pcUSB_GetMainteLog(h, p, n, static_cast<int32_t>(theApp.Kind().FeatureLevel()), pOut, s);
}
int32_t LargeLogListRequest(int32_t h, void* p, int32_t n, int32_t* pOut, UsbStatusRecord* s) {
    // Only the pointer type is adapted; n is passed on as the record's GetSize gave it.
    return pcUSB_GetLargeLogList(h, static_cast<uint16_t*>(p), n, pOut, s);
}
}  // namespace

bool CUsbIf::GetErrorLog(CInfoErrorLog& r) { return ReadLog("GetErrorLog", 1131, r, &ErrorLogRequest); }
bool CUsbIf::GetMainteLog(CInfoMainteLog& r) { return ReadLog("GetMainteLog", 1164, r, &MainteLogRequest); }
bool CUsbIf::GetTotalMainteLog(CInfoTotalMainteLog& r) {
    return ReadLog("GetTotalMainteLog", 1197, r, &pcUSB_GetTotalMainteLog);
}
bool CUsbIf::GetHeadLog(CInfoHeadLog& r) { return ReadLog("GetHeadLog", 1231, r, &pcUSB_GetHeadLog); }
bool CUsbIf::GetLargeLogList(CInfoLargeLogList& r) {
    // In demo mode this log still gets its request set, unlike the other log reads, which leave
    // their record as it is.
    if (theApp.m_bDemo) {
        r.SetRequest();
        return true;
    }
    return ReadLog("GetLargeLogList", 1296, r, &LargeLogListRequest);
}
bool CUsbIf::GetClickChargeJobLog(CInfoClickChargeJobLog& r) {
    return ReadLog("GetClickChargeJobLog", 1328, r, &pcUSB_GetClickChargeJobLog);
}
bool CUsbIf::GetClickChargeTotalLog(CInfoClickChargeTotalLog& r) {
    return ReadLog("GetClickChargeTotalLog", 1360, r, &pcUSB_GetClickChargeTotalLog);
}

// ---- record writes ----

bool CUsbIf::SetHeadInfo(CInfoSetHead& r) { return WriteRecord("SetHeadInfo", 1505, r, &pcUSB_SetHeadInfo); }
bool CUsbIf::SetHeadProduct(CInfoPrductHead& r) {
    return WriteRecord("SetHeadProduct", 1536, r, &pcUSB_SetHeadProduct);
}
bool CUsbIf::SetMediaInfo(CInfoMedia& r) { return WriteRecord("SetMediaInfo", 1567, r, &pcUSB_SetPaperInfo); }
bool CUsbIf::SetReviseParameter(CInfoAdjust& r) {
    return WriteRecord("SetReviseParameter", 1598, r, &pcUSB_SetReviseParameter);
}
bool CUsbIf::SetMediaRegAdjParameter(CInfoMediaAdj& r) {
    return WriteRecord("SetMediaRegAdjParameter", 1630, r, &pcUSB_SetMediaRegAdjParameter);
}

// ---- printer commands ----

namespace {
// The parameter blocks of the command exports, filled from a record image (never read past it).
template <class Params>
Params ParamsFrom(CInfoData& record) {
    // Zeroed first, so a record shorter than the block leaves the remainder 0 and a longer one is
    // cut. A 20-byte record in a 32-byte block gives 20 copied bytes and 12 zeros; a record
    // without data gives a block of zeros.
    Params p{};
    if (const uint8_t* src = record.GetData()) {
        std::memcpy(p.bytes, src, std::min<size_t>(sizeof p.bytes, static_cast<size_t>(record.GetSize())));
    }
    return p;
}
}  // namespace

bool CUsbIf::SetHeaterInfo(CInfoHeater& record) {
    // The block is built once, before Command, so both attempts send the same bytes.
    const HeaterParams params = ParamsFrom<HeaterParams>(record);
    // The smaller of the two sizes, so the zero filling is not announced as data.
    const int32_t nLength = std::min<int32_t>(record.GetSize(), static_cast<int32_t>(sizeof params.bytes));
    return Command("SetHeaterInfo", 1474,
                   [&] { return pcUSBLibHeater(m_nDevice, &params, nLength, &m_Status); });
}
bool CUsbIf::ExecMaintenance(uint16_t wCode) {
    return Command("ExecMaintenance", 1666, [&] { return pcUSBLibMaintenance(m_nDevice, wCode, &m_Status); });
}
bool CUsbIf::ExecMaintenanceXQ(uint16_t wCode, uint16_t wParameter) {
    return Command("ExecMaintenanceXQ", 1698,
                   [&] { return pcUSBLibMaintenanceXQ(m_nDevice, wCode, wParameter, &m_Status); });
}
bool CUsbIf::ExecMaintenanceZW(uint16_t wCode, uint16_t wParameter) {
    return Command("ExecMaintenanceZW", 1730,
                   [&] { return pcUSBLibMaintenanceZK(m_nDevice, wCode, wParameter, &m_Status); });
}
bool CUsbIf::ExecOfflinePrint(CInfoOfflinePrint& record) {
    const OfflinePrintParams params = ParamsFrom<OfflinePrintParams>(record);
    return Command("ExecOfflinePrint", 1761, [&] { return pcUSBLibOffline(m_nDevice, &params, &m_Status); });
}
bool CUsbIf::ExecOfflinePrintZW(CInfoOfflinePrint& record) {
    const OfflinePrintParams params = ParamsFrom<OfflinePrintParams>(record);
    return Command("ExecOfflinePrintZW", 1793,
                   [&] { return pcUSBLibOfflineZK(m_nDevice, &params, &m_Status); });
}
bool CUsbIf::ExecSpecialPrint(CInfoSpecialPrint& record) {
    const SpecialPrintParams params = ParamsFrom<SpecialPrintParams>(record);
    return Command("ExecSpecialPrint", 1825, [&] { return pcUSBLibSpecial(m_nDevice, &params, &m_Status); });
}
bool CUsbIf::ExecInformationPrint() {
    return Command("ExecInformationPrint", 1854,
                   [&] { return pcUSBLibInformation(m_nDevice, 3, &m_Status); });
}
bool CUsbIf::NoticeKeyInfo(uint16_t wKeyCode) {
    return Command("NoticeKeyInfo", 1882, [&] { return pcUSBLibKeyInfo(m_nDevice, wKeyCode, &m_Status); });
}

// ---- bulk data ----

bool CUsbIf::ReadBulkPage(void* pPage, int nPageSize, uint16_t wKind, uint32_t dwOffset) {
    // Takes no lock itself; GetBulkData holds g_csUsb for all pages. The printer is opened and
    // closed again for each page, so only the offset and the sequence number tie the pages of one
    // object together.
    return Attempts("GetBulkData", 1403, [&] {
        return OpenCallClose([&](int32_t h) {
            m_nReplyLength = 0;
            return pcUSB_GetBulkData(h, pPage, nPageSize, wKind, dwOffset, &m_nReplyLength, &m_Status) == 1 &&
                   Ready(m_Status);
        });
    });
}

// Collects an object page by page until its announced size is reached. On failure vData may hold
// the part read so far, so callers must look at the result first. Demo mode returns true and
// leaves vData untouched.
bool CUsbIf::GetBulkData(std::vector<uint8_t>& vData, uint16_t wKind) {
    if (theApp.m_bDemo) return true;
    CSingleLock lock(&g_csUsb, true);
    CInfoBulkDataBuffer page;
    int32_t nSequence = 0;
    int32_t nTotal = 0;
    int nRestarts = 0;
    vData.clear();
    for (;;) {
        page.Clear();
        // The offset is the number of bytes already collected, so each request asks for the next
        // missing byte.
        if (!ReadBulkPage(page.GetData(), page.GetSize(), wKind, static_cast<uint32_t>(vData.size())))
            return false;
        const int32_t nPageTotal = page.GetTotalSize();
        if (nPageTotal <= 0 || nPageTotal > kMaxBulkObject) return false;
        // True for the first page and again after a restart, which is how a new object's sequence
        // number and size replace the old ones.
        if (vData.empty()) {
            nSequence = page.GetSequenceId();
            nTotal = nPageTotal;
            vData.reserve(static_cast<size_t>(std::min(nTotal, kMaxBulkReserve)));
        }
        // The page that reveals the change is thrown away and the object is requested again from
        // its start. Eight restarts are allowed and the ninth ends the read.
        if (page.GetSequenceId() != nSequence) {
            // The printer started a new object: begin again from offset 0, a bounded number of times.
            if (++nRestarts > kMaxBulkRestarts) return false;
            vData.clear();
            continue;
        }
        // Twelve bytes of each reply are not chunk data, so a reply of 1012 bytes can carry at
        // most 1000. Requiring a positive chunk makes each accepted page move the offset forward,
        // without which the loop might not end.
        const int32_t nChunk = page.GetChunkSize();
        // The chunk must lie inside the page and inside what the printer actually sent.
        if (nChunk <= 0 || nChunk > CInfoBulkDataBuffer::kChunkCapacity || nChunk > m_nReplyLength - 12)
            return false;
        // A chunk that would pass the announced size fails the read: with 900 of 1000 bytes
        // collected, 200 more are refused. The sum is made in 64 bits so it cannot overflow.
        if (static_cast<int64_t>(vData.size()) + nChunk > nTotal) return false;
        vData.insert(vData.end(), page.GetChunk(), page.GetChunk() + nChunk);
        if (static_cast<int64_t>(vData.size()) >= nTotal) return true;
    }
}

// ---- print area and USB information ----

int CUsbIf::GetPrintArea(CInfoPrintArea& record) {
    // Demo mode reports success and leaves the record as it is.
    if (theApp.m_bDemo) return 1;
    CSingleLock lock(&g_csUsb, true);
    // This read has its own open and close calls, makes a single attempt and traces nothing. The
    // handle stays local, so m_nOpenHandle is not touched.
    const int32_t h = USB_Open(m_nDevice, &m_Status);
    if (h == -1) return 0;
    int nResult = 0;
    if (Ready(m_Status)) {
        m_nReplyLength = 0;
        if (USB_GetPrintArea(h, record.GetData(), record.GetSize(), &m_nReplyLength, &m_Status) == 1 &&
            Ready(m_Status)) {
            nResult = 1;
        }
    }
    // Reached for a printer that is not ready as well, so each successful open is matched by a
    // close.
    USB_Close(h);
    return nResult;
}

bool CUsbIf::GetUsbInfo(UsbInfo& info) {
    if (theApp.m_bDemo) return false;
    CSingleLock lock(&g_csUsb, true);
    return Attempts("GetUsbInfo", 2551, [&] {
        return OpenCallClose([&](int32_t h) {
            m_nReplyLength = 0;
            bool bAll = true;
            int32_t n = 0;
            // A failed descriptor does not stop the others, so info keeps what could be read. bAll
            // remembers the failure and makes the attempt count as failed.
            auto fixed = [&](Getter getter, uint8_t* p, int32_t size) {
                n = 0;
                if (getter(h, p, size, &n, &m_Status) != 1) bAll = false;
                // The reply length is the sum over all the descriptors here, not the length of the
                // last one.
                m_nReplyLength += n;
            };
            fixed(&pcUSB_GetDeviceDescriptor, info.DeviceDescriptor, 18);
            fixed(&pcUSB_GetConfigurationDescriptor, info.ConfigurationDescriptor, 9);
            fixed(&pcUSB_GetInterfaceDescriptor, info.InterfaceDescriptor, 9);

            // Ask for the size first, then read whole entries only.
            auto list = [&](Getter getter, int32_t unit) -> std::vector<uint8_t> {
                int32_t size = 0;
                if (getter(h, nullptr, 0, &size, &m_Status) != 1 || size < 0) {
                    bAll = false;
                    return {};
                }
                // Rounded down to whole entries: 20 announced bytes with 7-byte entries give a
                // buffer of 14.
                std::vector<uint8_t> buffer(static_cast<size_t>(size / unit * unit));
                n = 0;
                // An empty buffer is passed as null explicitly, since data() of an empty vector
                // need not be null.
                if (getter(h, buffer.empty() ? nullptr : buffer.data(), static_cast<int32_t>(buffer.size()),
                           &n, &m_Status) != 1) {
                    bAll = false;
                    return {};
                }
                m_nReplyLength += n;
                // The second reply may be shorter than announced or report a length outside the
                // buffer. It is clamped and then rounded down: 13 of 14 bytes keep one 7-byte
                // entry.
                buffer.resize(static_cast<size_t>(
                    std::clamp<int32_t>(n, 0, static_cast<int32_t>(buffer.size())) / unit * unit));
                return buffer;
            };
            const std::vector<uint8_t> endpoints = list(&pcUSB_GetEndpointDescriptor, 7);
            for (size_t o = 0; o + 7 <= endpoints.size(); o += 7) {
                std::array<uint8_t, 7> e;
                std::memcpy(e.data(), endpoints.data() + o, 7);
                info.EndpointList.push_back(e);
            }
            const std::vector<uint8_t> strings = list(&pcUSB_GetStringDescriptor, 256);
            for (size_t o = 0; o + 256 <= strings.size(); o += 256) {
                const char* s = reinterpret_cast<const char*>(strings.data() + o);
                // An entry may fill its 256 bytes without a terminator, so the search for the end
                // is bounded.
                info.StringList.push_back(FromUtf8(std::string_view(s, strnlen(s, 256))));
            }
            return bAll;
        });
    });
}

// ---- print jobs ----

bool CUsbIf::OpenJob(int32_t nHandle) {
    // Stored before the test, so false can also mean an open job on a printer that is not ready;
    // m_nOpenHandle is -1 only if the open itself failed. Nothing is closed here because the write
    // and status calls need the handle.
    m_nOpenHandle = nHandle;
    return nHandle != -1 && Ready(m_Status);
}

bool CUsbIf::OpenPrintJobGLN(const JobStartRecord& r) {
    if (theApp.m_bDemo) return true;
    CSingleLock lock(&g_csUsb, true);
    // The export runs before OpenJob's body, so m_Status is already filled when readiness is
    // tested. The lock covers only the opening and is released on return while the job stays open.
    // Opening is not retried.
    return OpenJob(USBLibOpenGLN(m_nDevice, &r, &m_Status));
}
bool CUsbIf::OpenPrintJobXQ(const JobStartRecord& r) {
    if (theApp.m_bDemo) return true;
    CSingleLock lock(&g_csUsb, true);
    return OpenJob(USBLibOpenXQ(m_nDevice, &r, &m_Status));
}
bool CUsbIf::OpenPrintJobXQ2(const JobStartRecord& r) {
    if (theApp.m_bDemo) return true;
    CSingleLock lock(&g_csUsb, true);
    return OpenJob(USBLibOpenXQ2(m_nDevice, &r, &m_Status));
}
bool CUsbIf::OpenPrintJobZK(const JobStartRecordZK& r) {
    if (theApp.m_bDemo) return true;
    CSingleLock lock(&g_csUsb, true);
    return OpenJob(USBLibOpenZK(m_nDevice, &r, &m_Status));
}

int CUsbIf::WritePrintDataZK(uint32_t nLines, int32_t nLineBytes, const uint8_t* pRaster) {
    if (theApp.m_bDemo) return 1;
    // The export takes two ink and media records; zeroed ones are passed and whatever it puts into
    // scratch is dropped. The handle must come from an earlier OpenPrintJobZK, and the export's
    // own result is returned unchanged.
    const InkMediaRecord set{};
    InkMediaRecord scratch{};
    return USBLibWriteZK(m_nOpenHandle, nLines, nLineBytes, pRaster, &set, &m_Status, &scratch);
}

int CUsbIf::GetPrintStatusZK() {
    if (theApp.m_bDemo) return 1;
    const InkMediaRecord set{};
    InkMediaRecord scratch{};
    return USBLibGetStatusZK(m_nOpenHandle, &set, &m_Status, &scratch);
}

// ---- status tests ----

bool CUsbIf::IsStatusReady() const { return Ready(m_Status); }

int CUsbIf::IsBusy() const {
    if (theApp.m_bDemo) return 0;
    // Reads the status left by the last call, so the answer is only as recent as that call.
    return (m_Status.DEVICE_STATUS & TINTLINK_DS_BUSY) ? 1 : 0;
}

bool CUsbIf::HasBusyFlag() const {
    // The BUSY byte is looked at only when the status word marks it with TINTLINK_DS_BUSY_V.
    if (theApp.m_bDemo || !(m_Status.DEVICE_STATUS & TINTLINK_DS_BUSY_V)) return false;
    // The bit depends on the model: a BUSY value of 0x04 gives true on ZW and the XQ family but
    // false on GLN.
    if (theApp.IsModelGLN()) return (m_Status.BUSY & 0x08) != 0;
    if (theApp.IsFamilyXQ() || theApp.Kind().IsZW()) return (m_Status.BUSY & 0x04) != 0;
    return false;
}

int CUsbIf::GetErrorClass() const {
    if (theApp.m_bDemo) return 0;
    const uint16_t ds = m_Status.DEVICE_STATUS;
    // Several bits can be set at once and the first match wins, so the order ranks them: fatal
    // together with warning gives 1, and 4 is returned only for a warning alone.
    if (ds & TINTLINK_DS_FATAL_V) return 1;
    if (ds & TINTLINK_DS_COR1_V) return 2;
    if (ds & TINTLINK_DS_COR2_V) return 3;
    if (ds & TINTLINK_DS_WARN_V) return 4;
    return 0;
}

bool CUsbIf::HasCapability2000() const {
    if (theApp.m_bDemo) return true;
    // The model is tested along with the bit, so other printers give false whatever WARNING holds.
    // Demo mode answers true for any model.
    return (theApp.Kind().IsZW() || theApp.IsFamilyXQ()) && (m_Status.WARNING & 0x2000);
}

bool CUsbIf::HasCapability4000() const {
    if (theApp.m_bDemo) return true;
    return (theApp.Kind().IsZW() || theApp.IsFamilyXQ()) && (m_Status.WARNING & 0x4000);
}

bool CUsbIf::IsZWBusyFlag() const {
    if (theApp.m_bDemo) return true;
    // Limited to ZW, unlike the two tests above, which also accept the XQ family.
    return theApp.Kind().IsZW() && (m_Status.WARNING & 0x0004);
}

// ---- temperatures ----

double CUsbIf::ToDisplayTemperature(int nValue) const {
    // The value counts ninths of a degree Celsius, so a fifth of it is the Fahrenheit difference
    // from 32. 225 gives 25.0 in Celsius and 45 + 32 + 0.5 = 77.5 in Fahrenheit.
    if (m_nTempUnit) return nValue / 9.0;
    return nValue / 5.0 + 32.0 + 0.5;
}

std::wstring CUsbIf::FormatTemperature(int nValue) const {
    wchar_t text[32];
    // Integer division drops the fraction, so 230 shows as 25 in Celsius, while
    // ToDisplayTemperature gives about 25.56. In Fahrenheit 230 shows as 46 + 32 = 78.
    if (m_nTempUnit) {
        std::swprintf(text, 32, L"%lc%d \u00B0C", L' ', nValue / 9);
    } else {
        std::swprintf(text, 32, L"%lc%d \u00B0F", L' ', nValue / 5 + 32);
    }
    return text;
}

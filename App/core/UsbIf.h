// The only road from the program to the printer. A caller builds a CUsbIf value for the current
// printer, calls one operation and reads the result and the last status from the value afterwards.
// Every operation answers at once in demonstration mode; otherwise it holds g_csUsb for its whole
// open / call / close sequence and retries a failed attempt once after 300 ms, with one trace record
// "CUsbIf::<operation>" (site number, attempt 1).
//
// Results: record reads 0 (read and valid), a positive count (read; that many fields were out of
// range and have been corrected) or -1 (no reply after two attempts); log reads, record writes and
// printer commands true when read or accepted.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/CriticalSection.h"
#include "tintlink.h"

class CInfoData;
class CInfoCurrent;
class CInfoPrinter;
class CInfoInk;
class CInfoHead;
class CInfoSensor;
class CInfoMedia;
class CInfoAdjust;
class CInfoMediaAdj;
class CInfoInkHis;
class CInfoErrorLog;
class CInfoMainteLog;
class CInfoTotalMainteLog;
class CInfoHeadLog;
class CInfoLargeLogList;
class CInfoClickChargeJobLog;
class CInfoClickChargeTotalLog;
class CInfoSetHead;
class CInfoPrductHead;
class CInfoHeater;
class CInfoOfflinePrint;
class CInfoSpecialPrint;
class CInfoPrintArea;
struct SharedPrinterEntry;

// Serialises every Tintlink call of every thread of this program instance.
extern CCriticalSection g_csUsb;

// The USB descriptors of the printer, filled by CUsbIf::GetUsbInfo.
struct UsbInfo {
    uint8_t DeviceDescriptor[18] = {};
    uint8_t ConfigurationDescriptor[9] = {};
    uint8_t InterfaceDescriptor[9] = {};
    std::vector<std::array<uint8_t, 7>> EndpointList;
    std::vector<std::wstring> StringList;  // one text per string-descriptor slot
};
using UsbInfoRecord = UsbInfo;  // the test print page's name for it

class CUsbIf {
public:
    // No printer: device index -1, units 1, closed, status zero.
    CUsbIf();
    // The printer with this Tintlink device index, with the application's current unit flags.
    explicit CUsbIf(int nDevice);

    // ---- record reads (0, corrections, or -1) ----
    int GetCurrentInfo(CInfoCurrent& record);
    int GetPrinterInfo(CInfoPrinter& record);
    int GetInkInfo(CInfoInk& record);
    int GetHeadInfo(CInfoHead& record);
    int GetSensorInfo(CInfoSensor& record);
    int GetMediaInfo(CInfoMedia& record);
    int GetReviseParameter(CInfoAdjust& record);
    int GetMediaRegAdjParameter(CInfoMediaAdj& record);
    int GetInkHistory(CInfoInkHis& record);

    // ---- log reads ----
    bool GetErrorLog(CInfoErrorLog& record);
    bool GetMainteLog(CInfoMainteLog& record);
    bool GetTotalMainteLog(CInfoTotalMainteLog& record);
    bool GetHeadLog(CInfoHeadLog& record);
    bool GetLargeLogList(CInfoLargeLogList& record);
    bool GetClickChargeJobLog(CInfoClickChargeJobLog& record);
    bool GetClickChargeTotalLog(CInfoClickChargeTotalLog& record);

    // ---- record writes ----
    bool SetHeadInfo(CInfoSetHead& record);
    bool SetHeadProduct(CInfoPrductHead& record);
    bool SetMediaInfo(CInfoMedia& record);
    bool SetReviseParameter(CInfoAdjust& record);
    bool SetMediaRegAdjParameter(CInfoMediaAdj& record);

    // ---- printer commands ----
    bool SetHeaterInfo(CInfoHeater& record);
    bool ExecMaintenance(uint16_t wCode);
    bool ExecMaintenanceXQ(uint16_t wCode, uint16_t wParameter);
    bool ExecMaintenanceZW(uint16_t wCode, uint16_t wParameter);
    bool ExecOfflinePrint(CInfoOfflinePrint& record);    // GLN or XQ record
    bool ExecOfflinePrintZW(CInfoOfflinePrint& record);  // ZW record
    bool ExecSpecialPrint(CInfoSpecialPrint& record);
    bool ExecInformationPrint();
    bool NoticeKeyInfo(uint16_t wKeyCode);  // key code + 0x8000 on key down, plain on key up

    // ---- outside the four patterns ----
    // Downloads a ZW bulk object page by page; true when the whole object is in vData (after a
    // failure it may hold part of it). A printer that sends inconsistent pages ends the download.
    bool GetBulkData(std::vector<uint8_t>& vData, uint16_t wKind);
    // One attempt, no trace: 1 read, 0 not read.
    int GetPrintArea(CInfoPrintArea& record);
    bool GetUsbInfo(UsbInfo& info);
    // Open a print job and keep its handle in the value (the image-print code writes, polls and
    // closes it through Tintlink directly). True when a job is open.
    bool OpenPrintJobGLN(const JobStartRecord& record);
    bool OpenPrintJobXQ(const JobStartRecord& record);
    bool OpenPrintJobXQ2(const JobStartRecord& record);
    bool OpenPrintJobZK(const JobStartRecordZK& record);
    // On the job's open handle, without g_csUsb (the image-print worker owns the job).
    int WritePrintDataZK(uint32_t nLines, int32_t nLineBytes, const uint8_t* pRaster);
    int GetPrintStatusZK();

    // ---- discovery (start-up, UI thread, no g_csUsb) ----
    // Fills up to 16 entries with the supported printers attached; returns how many.
    int GetConnectPrinterList(SharedPrinterEntry* pEntries);
    bool ProbePrinter(const char* pszProduct, SharedPrinterEntry& entry, int nDevice);
    bool ProbeGLN(SharedPrinterEntry& entry, const char* pszProduct, int nDevice);
    bool ProbeXQ(SharedPrinterEntry& entry, const char* pszProduct, int nDevice);
    bool ProbeZW(SharedPrinterEntry& entry, const char* pszProduct, int nDevice);
    // The plain-protocol printer information of a KT-4100 / KT-4300 carries a capability word.
    bool HasCapabilityWordXQ();

    // ---- tests on the status of the last call ----
    bool IsStatusReady() const;
    int IsBusy() const;
    bool HasBusyFlag() const;
    int GetErrorClass() const;  // 1 FATAL, 2 COR1, 3 COR2, 4 WARNING, 0 none
    bool HasCapability2000() const;
    bool HasCapability4000() const;
    bool IsZWBusyFlag() const;

    // ---- printer temperatures (ninths of a degree Celsius) ----
    double ToDisplayTemperature(int nValue) const;
    std::wstring FormatTemperature(int nValue) const;

    int m_nDevice;
    int m_nSizeUnit;
    int m_nTempUnit;
    int m_nOpenHandle;
    UsbStatusRecord m_Status;
    int m_nReplyLength;

private:
    using Getter = int32_t (*)(int32_t, void*, int32_t, int32_t*, UsbStatusRecord*);
    template <class Call>
    bool Attempts(const char* pszOperation, int nSite, Call&& attempt);
    template <class Call>
    bool OpenCallClose(Call&& call);
    int ReadRecord(const char* pszOperation, int nSite, CInfoData& record, Getter getter);
    bool ReadLog(const char* pszOperation, int nSite, CInfoData& record, Getter getter);
    bool WriteRecord(const char* pszOperation, int nSite, CInfoData& record,
                     int32_t (*setter)(int32_t, const void*, int32_t, UsbStatusRecord*));
    template <class Call>
    bool Command(const char* pszOperation, int nSite, Call&& call);
    bool ReadBulkPage(void* pPage, int nPageSize, uint16_t wKind, uint32_t dwOffset);
    bool ProbeFamily(SharedPrinterEntry& entry, const char* pszProduct, int nDevice, char cFamily);
    bool OpenJob(int32_t nHandle);
};

// The application object: program-wide state that every subsystem reads and writes directly,
// the boot and shutdown, the settings accessors, the shared printer list and the small services.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#if __has_include("tintlink.h")
#include "tintlink.h"
#else
// Until the interface library's header is in the tree: the same twelve bytes.
struct UsbStatusRecord {
    uint16_t DEVICE_STATUS, BUSY, FATAL, COR1, COR2, WARNING;
};
#endif

#if __has_include("core/TraceLog.h")
#include "core/TraceLog.h"
#define ORVANT_CORE_HAVE_TRACELOG 1
#endif

class COrvnView;
class CUsbIf;

// Selected bytes of the XQ current-status record image; readers address it by byte position.
struct PrinterInfoCache {
    uint8_t bytes[96];
};
static_assert(sizeof(PrinterInfoCache) == 96);

// ZW status snapshot, read and written whole under m_csUnitStatus.
struct UnitStatusZW {
    uint8_t bytes[16];
};
static_assert(sizeof(UnitStatusZW) == 16);

// One entry of the list of attached printers in the shared memory "OrvnShared".
#pragma pack(push, 1)
struct SharedPrinterEntry {
    uint32_t owner;        // UI thread identifier of the instance that uses the printer, 0 = free
    int32_t deviceIndex;   // Tintlink device index
    int32_t language;      // printer language
    int32_t sizeUnit;
    int32_t tempUnit;
    int32_t inkColors;
    int32_t colorVariant;
    int32_t dateFormat;
    char model[33];        // ANSI, NUL-terminated
    char serial[9];        // ANSI, NUL-terminated
    uint8_t reserved[2];
    uint32_t capability;
};
struct SharedPrinterList {
    int32_t count;  // 0 to 16
    SharedPrinterEntry entries[16];
};
#pragma pack(pop)
static_assert(sizeof(SharedPrinterEntry) == 80);
static_assert(offsetof(SharedPrinterEntry, model) == 32);
static_assert(offsetof(SharedPrinterEntry, serial) == 65);
static_assert(offsetof(SharedPrinterEntry, capability) == 76);
static_assert(sizeof(SharedPrinterList) == 1284);

class COrvnApp {
public:
    COrvnApp();
    ~COrvnApp();
    COrvnApp(const COrvnApp&) = delete;
    COrvnApp& operator=(const COrvnApp&) = delete;

    int m_bDemo = 0;
    COrvnView* m_pView = nullptr;
    int m_nViewMode = 0;
    int m_bPrintingSeen = 0;
    int m_bImagePrintActive = 0;
    int m_bPrinterBusy = 0;
    int m_bBusyCode = 0;
    int m_bServiceMode = 0;
    int TrafficSignModeUnlocked = 0;
    int TrafficSignModeOn = 0;
    int ReflectiveSheetModeOn = 0;
    std::wstring m_strModulePath;
    std::wstring m_strModuleFolder;
    std::wstring m_strDllFolder;
    std::wstring m_strPdfFolder;
    std::wstring m_strSoundFolder;
    std::wstring m_strLogFolder;
    std::wstring m_strMediaFolder;
    std::wstring m_strModelLogFolder;
    std::wstring m_strIniFolder;
    UsbStatusRecord m_LastPollStatus{};
    PrinterInfoCache m_PrinterInfoCache{};
    UnitStatusZW m_UnitStatusZW{};
    std::wstring m_strResourceDll;

    // Settings block (read by LoadSettings).
    std::wstring m_strDataPath;
    int m_nDebug = 0;
    int m_bIsBackColor = 1;
    uint32_t m_clrBackColor = 0;
    uint32_t m_clrTransparentColor = 0xFF00FF;
    int m_nTraceLogCnt = 1000;
    int m_nAcceptZK = 0;
    int m_nAcceptXR = 0;
    int m_nAcceptXQ3 = 0;
    int m_nAcceptGL = 0;
    std::wstring m_strZKVersion;
    std::wstring m_strXRVersion;
    std::wstring m_strXQ3Version;
    std::wstring m_strGLVersion;
    std::wstring m_strLastConnDevice;
    std::wstring m_strLastConnSerial;
    int m_nLastDemoModel = 0;
    int m_nLastDemoLang = 0;
    int m_nFrameShow = 0;
    int m_rcFrame[4] = {100, 100, 1240, 800};  // left, top, right, bottom

#ifdef ORVANT_CORE_HAVE_TRACELOG
    CTraceLog m_TraceLog;
#endif
    uintptr_t m_dwGdiplusToken = 0;
    int m_nCurDevice = -1;
    std::wstring m_strCurDevice;
    std::wstring m_strCurSerial;
    int m_nLaguage = 0;
    int m_nSizeUnit = 1;
    int m_nTempUnit = 1;
    int m_nInkSlots = 0;
    int m_nInkColors = 0;
    int m_nColorVariant = 0;
    int m_nPrinterDateFormat = 0;
    uint32_t m_dwCapability = 0;
    int m_bOperationLock = 0;
    std::wstring m_strServicePassword;
    int m_nDemoModelChoice = 0;
    int m_nDemoLangChoice = 0;
    int m_bAskBeforeClose = 1;
    uint8_t m_bHandOverRunning = 0;
    void* m_pPrinterCombo = nullptr;
    int m_nCurPrnIdx = -1;
    void* m_pSharedMutex = nullptr;
    void* m_hSharedMapping = nullptr;
    SharedPrinterList* m_pSharedList = nullptr;
    void* m_hKeySetting = nullptr;
    void* m_hKeyCurrent = nullptr;
    std::recursive_mutex m_csRegistry;
    std::recursive_mutex m_csUnitStatus;

    // --- Settings store and data folders. Every accessor holds m_csRegistry. ---
    int GetSettingInt(const std::wstring& strName);
    void SetSettingInt(const std::wstring& strName, int nValue);
    std::wstring GetSettingString(const std::wstring& strName);
    void SetSettingString(const std::wstring& strName, const std::wstring& strValue);
    // Passwords and tokens: stored only in protected form; empty text on any failure.
    std::wstring GetProtectedString(const std::wstring& strName);
    void SetProtectedString(const std::wstring& strValue, const std::wstring& strName);
    // The "HeaterTimerSetting" bytes; null and nSize 0 when missing, empty or not binary.
    std::unique_ptr<uint8_t[]> GetHeaterTimerSetting(int& nSize);
    void SetHeaterTimerSetting(const uint8_t* pTable16);
    // "%d,%d,%d" as red, green, blue (red in the low byte); missing or empty gives the default.
    uint32_t GetSettingColor(const std::wstring& strName, uint32_t clrDefault);
    // left, top, right, bottom of the setting "FrameRect"; 100, 100, 1240, 800 when empty.
    void GetFrameRect(int rc[4]);
    void LoadSettings();
    void SaveCurrent();
    // Nickname of the current printer from "DeviceInfo.ini" (at most 15 characters).
    int GetNickname(wchar_t szName[16]);
    bool SetNickname(const std::wstring& strName);
    std::wstring ReadNickname(const std::wstring& strModel, const std::wstring& strSerial);
    bool CreateAllDirectory(const std::wstring& strPath);
    bool CreateDataPath(const std::wstring& strRoot);
    void ResetDataPath(const std::wstring& strRoot);

    // --- Application services. ---
    void GetTimeStamp(std::wstring& strOut) const;
    int GetDateFormat();
    void FormatLocalDate(int nOrder, uint32_t tTime, std::wstring& strOut) const;
    void FormatLocalDateTime(int nOrder, uint32_t tTime, std::wstring& strOut) const;
    void FormatDate(int nOrder, uint32_t tTime, std::wstring& strOut) const;
    void FormatDateTime(int nOrder, uint32_t tTime, bool bSeconds, std::wstring& strOut) const;
    void FormatYearMonth(int nFlag, uint32_t tTime, std::wstring& strOut) const;

    // Models and families of the current printer (exact comparison of m_strCurDevice).
    bool IsModelGLN() const;
    bool IsModelXQ() const;
    bool IsModelXQ2() const;
    bool IsModelXQ3() const;
    bool IsFamilyXQ() const;
    // The family component serving this model is installed (acceptance setting on, version 4.2.0.0).
    bool IsAddInInstalled(const std::wstring& strModel, uint32_t dwCapability) const;
    bool IsAddInInstalledForEntry(int nIndex);
    // 0 (best) to 6 for a supported model, 255 otherwise.
    int GetModelPriority(const std::wstring& strModel) const;

    // Copies the byte ranges of the XQ current-status image (at least 256 bytes) into m_PrinterInfoCache.
    void SetPrinterInfoCache(const uint8_t* pImage);
    // Fills m_UnitStatusZW from the ZW current-status image and the poll's status record.
    void UpdateUnitStatusZW(const uint8_t* pImage, const UsbStatusRecord& status);
    void GetUnitStatusZW(uint8_t* pOut16);
    void SetUnitStatusZW(const uint8_t* pIn16);

    // --- Log archives. ---
    // Packs the current printer's log folder into "<model>-<serial>-<time>.zip" beside it. 1 / 0.
    int CompressLog();
    // The ZW usage-log archive in strFolder: the log folder and the two usage records.
    bool SaveClickChargeLog(const std::wstring& strFolder, const void* pJobLog, size_t nJobLog,
        const void* pTotalLog, size_t nTotalLog);

    // The current printer's model and serial number as safe folder / section / file name parts.
    std::wstring SafeModel() const;
    std::wstring SafeSerial() const;

private:
    static std::wstring AddInVersionText();
    bool IsComponentInstalled(int nAccept, const std::wstring& strVersion) const;
};

extern COrvnApp theApp;

// The application object: program-wide state that every subsystem reads and writes directly,
// the boot and shutdown, the settings accessors, the shared printer list and the small services.
#pragma once

#include <cstddef>
#include <cstdint>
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

    // Models and families of the current printer (exact comparison of m_strCurDevice).
    bool IsModelGLN() const;
    bool IsModelXQ() const;
    bool IsModelXQ2() const;
    bool IsModelXQ3() const;
    bool IsFamilyXQ() const;
};

extern COrvnApp theApp;
